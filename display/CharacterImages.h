// CharacterImages: the five 18 x 18 cell pictures, and the application icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

class CharacterImages {
public:
    // Builds the pictures from their tables, each design pixel a unitPixels x unitPixels block.
    explicit CharacterImages(int unitPixels = 1);

    // Copies picture `index` (0..4) into `canvas` with its top-left corner at device pixel (x, y); every
    // pixel is opaque.
    void Draw(QImage& canvas, int x, int y, int index) const;
    const QImage& Picture(int index) const { return pictures[index]; }

private:
    std::array<QImage, 5> pictures;
    int side; // in device pixels
};

// The icon design at `unitPixels` pixels a unit (1 gives 16 x 16, 2 gives 32 x 32), outer ring transparent.
QImage ApplicationIconImage(int unitPixels);
// The application icon at 16, 32, 48 and 64 pixels, so title bars stay crisp at twice the size and more.
QIcon ApplicationIcon();
