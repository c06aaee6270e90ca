// BackBuffer: the off-screen picture of the client area as Qt sees it, with the font its text is written in.
#pragma once

#include <QFont>
#include <QImage>

class BackBuffer {
public:
    QImage image; // RGB32 over the playfield's own pixels, the size of the client area at its scale
    QFont font;   // set once when the buffer is sized; the status text's face
};
