// CharacterImages: the five 18 x 18 cell pictures.
#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <span>

struct Span;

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

// Paints the design cells `spans` in `colour` (0xRRGGBB, opaque) into `image`, each cell a unitPixels x
// unitPixels block.
void FillSpans(QImage& image, std::span<const Span> spans, std::uint32_t colour, int unitPixels);
