// CharacterImages: the five 18 x 18 cell pictures as plain device pixels, drawn once from their tables, and
// the application icon drawn the same way.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "display/Pixels.h"
#include "resources/Pictures.h"

class CharacterImages {
public:
    // Builds the pictures, each design pixel a unitPixels x unitPixels block.
    explicit CharacterImages(int unitPixels = 1, PixelOrder order = PixelOrder::Argb);

    // Copies picture `index` (0..4) into `canvas` with its top-left corner at device pixel (x, y); every
    // pixel is opaque, so nothing of the cell stays. The picture must lie inside the canvas.
    void Draw(PixelImage& canvas, int x, int y, int index) const;
    // Picture `index`, Side() x Side() device pixels row by row.
    const PixelImage& Picture(int index) const { return pictures[index]; }
    int Side() const { return side; }

private:
    std::array<PixelImage, PictureCount> pictures;
    int side;
};

// The icon design at `unitPixels` pixels a unit (1 gives 16 x 16, 2 gives 32 x 32), its outer ring
// transparent (all bits 0).
PixelImage IconImage(int unitPixels, PixelOrder order = PixelOrder::Argb);
