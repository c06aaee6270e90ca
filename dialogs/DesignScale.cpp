// DesignScale: designed pixels to this screen's pixels.
#include "dialogs/DesignScale.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

// Turns sizes designed at DesignPixelsPerInch into pixels of the primary screen: the ratio found
// here is passed as the scale to the Scaled overloads and DesktopFont. Without a usable screen,
// designed sizes stay as they are.
double ScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->logicalDotsPerInchY() <= 0) {
        return 1.0;
    }
    return screen->logicalDotsPerInchY() / DesignPixelsPerInch;
}

int Scaled(int designed, double scale) {
    return static_cast<int>(std::lround(designed * scale));
}

QSize Scaled(QSize designed, double scale) {
    return {Scaled(designed.width(), scale), Scaled(designed.height(), scale)};
}

// Edges are scaled, not the width, so rectangles that touch still touch: at 1.5, left 3 and width
// 3 give edges 5 and 9, hence width 4.
QRect Scaled(const QRect& designed, double scale) {
    const int left = Scaled(designed.left(), scale);
    const int top = Scaled(designed.top(), scale);
    const int right = Scaled(designed.left() + designed.width(), scale);
    const int bottom = Scaled(designed.top() + designed.height(), scale);
    return {left, top, right - left, bottom - top};
}

QFont DesktopFont(int designedHeight, double scale) {
    QFont font = QApplication::font();
    // Qt needs a pixel size above zero.
    font.setPixelSize(std::max(1, Scaled(designedHeight, scale)));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}
