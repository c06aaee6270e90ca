// CharacterImages: the cell pictures drawn from the tables in resources/.
#include "display/CharacterImages.h"

#include <cstring>

#include "resources/Pictures.h"

void FillSpans(QImage& image, std::span<const Span> spans, std::uint32_t colour, int unitPixels) {
    const QRgb pixel = 0xFF000000u | colour;
    for (const Span& s : spans) {
        for (int row = s.firstRow * unitPixels; row < (s.lastRow + 1) * unitPixels; ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int column = s.firstColumn * unitPixels; column < (s.lastColumn + 1) * unitPixels;
                 ++column) {
                line[column] = pixel;
            }
        }
    }
}

CharacterImages::CharacterImages(int unitPixels) : side(PictureSize * unitPixels) {
    for (int k = 0; k < PictureCount; ++k) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(0xFF000000u | FloorColour));
        FillSpans(picture, CharacterPictures[k].figure, CharacterPictures[k].colour, unitPixels);
        pictures[k] = picture;
    }
}

void CharacterImages::Draw(QImage& canvas, int x, int y, int index) const {
    const QImage& picture = pictures[index];
    // Both are RGB32 and the picture lies inside the board, so rows copy straight across.
    for (int row = 0; row < side; ++row) {
        std::memcpy(canvas.scanLine(y + row) + x * 4, picture.constScanLine(row),
                    static_cast<size_t>(side) * 4);
    }
}
