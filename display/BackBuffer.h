// BackBuffer: the off-screen picture of the client area, with the font its text is written in.
#pragma once

#include <QFont>
#include <QImage>

class BackBuffer {
public:
    QImage image; // RGB32, the size of the client area once FormCreate has sized it
    QFont font;   // set once when the buffer is sized; the status text's face
};
