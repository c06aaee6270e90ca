// CharacterImages: the five 18 x 18 cell pictures, and the application icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

class CharacterImages {
public:
    CharacterImages(); // builds the pictures from their tables, once

    // Copies picture `index` (0..4) into `canvas` with its top-left corner at (x, y); every pixel is opaque.
    void Draw(QImage& canvas, int x, int y, int index) const;
    const QImage& Picture(int index) const { return pictures[index]; }

private:
    std::array<QImage, 5> pictures;
};

// The icon design at `unitPixels` pixels a unit (1 gives 16 x 16, 2 gives 32 x 32), outer ring transparent.
QImage ApplicationIconImage(int unitPixels);
// The application icon with its 16 x 16 and 32 x 32 images.
QIcon ApplicationIcon();
