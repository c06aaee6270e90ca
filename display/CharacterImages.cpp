// CharacterImages: the cell pictures and the icon drawn from the tables in resources/.
#include "display/CharacterImages.h"

#include <cstring>
#include <span>

namespace {

// Paints the design cells `spans` in `colour` into `image`, each a unitPixels x unitPixels block.
void fillSpans(PixelImage& image, std::span<const Span> spans, std::uint32_t pixel, int unitPixels) {
    for (const Span& s : spans) {
        image.Fill({s.firstColumn, s.firstRow, s.lastColumn - s.firstColumn + 1, s.lastRow - s.firstRow + 1},
                   pixel, unitPixels);
    }
}

} // namespace

CharacterImages::CharacterImages(int unitPixels, PixelOrder order) : side(PictureSize * unitPixels) {
    for (int k = 0; k < PictureCount; ++k) {
        PixelImage picture(side, side, DevicePixel(FloorColour, order));
        fillSpans(picture, CharacterPictures[k].figure, DevicePixel(CharacterPictures[k].colour, order),
                  unitPixels);
        pictures[k] = std::move(picture);
    }
}

void CharacterImages::Draw(PixelImage& canvas, int x, int y, int index) const {
    const PixelImage& picture = pictures[index];
    for (int row = 0; row < side; ++row) {
        std::memcpy(canvas.Row(y + row) + x, picture.Row(row), static_cast<std::size_t>(side) * 4);
    }
}

PixelImage IconImage(int unitPixels, PixelOrder order) {
    PixelImage icon(IconUnits * unitPixels, IconUnits * unitPixels, 0);
    for (const IconPart& part : IconDesign) {
        fillSpans(icon, part.cells, DevicePixel(part.colour, order), unitPixels);
    }
    return icon;
}
