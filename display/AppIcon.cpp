// AppIcon: the application icon drawn from its table in resources/.
#include "display/AppIcon.h"

#include "display/CharacterImages.h"

// Wraps the drawn pixels in a QImage that only borrows them, then takes a deep copy, because the
// local picture's memory goes when the function returns; the icon gathers four such images.
QImage ApplicationIconImage(int unitPixels) {
    const PixelImage pixels = IconImage(unitPixels, PixelOrder::Argb);
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.Width()) * 4, QImage::Format_ARGB32)
        .copy();
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int unitPixels = 1; unitPixels <= 4; ++unitPixels) {
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(unitPixels)));
    }
    return icon;
}
