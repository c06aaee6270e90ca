// AppIcon: the application icon drawn from its table in resources/.
#include "display/AppIcon.h"

#include "display/CharacterImages.h"
#include "resources/Pictures.h"

QImage ApplicationIconImage(int unitPixels) {
    QImage icon(IconUnits * unitPixels, IconUnits * unitPixels, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (const IconPart& part : IconDesign) {
        FillSpans(icon, part.cells, part.colour, unitPixels);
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
