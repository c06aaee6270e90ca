// CharacterImages: pictures and icon drawn from the tables in resources/.
#include "display/CharacterImages.h"

#include <cstring>

#include "resources/Pictures.h"

namespace {

void fillSpans(QImage& image, std::span<const Span> spans, std::uint32_t colour, int unitPixels) {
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

} // namespace

CharacterImages::CharacterImages(int unitPixels) : side(PictureSize * unitPixels) {
    for (int k = 0; k < PictureCount; ++k) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(QColor::fromRgb(0xFF000000u | FloorColour));
        fillSpans(picture, CharacterPictures[k].figure, CharacterPictures[k].colour, unitPixels);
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

QImage ApplicationIconImage(int unitPixels) {
    QImage icon(IconUnits * unitPixels, IconUnits * unitPixels, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (const IconPart& part : IconDesign) {
        fillSpans(icon, part.cells, part.colour, unitPixels);
    }
    return icon;
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int unitPixels = 1; unitPixels <= 4; ++unitPixels) {
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(unitPixels)));
    }
    return icon;
}
