// FormScaling: designed pixels to this screen's pixels, and the first placement of a dialog.
#include "platform/FormScaling.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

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

QRect Scaled(const QRect& designed, double scale) {
    const int left = Scaled(designed.left(), scale);
    const int top = Scaled(designed.top(), scale);
    const int right = Scaled(designed.left() + designed.width(), scale);
    const int bottom = Scaled(designed.top() + designed.height(), scale);
    return {left, top, right - left, bottom - top};
}

QFont DesktopFont(int designedHeight, double scale) {
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, Scaled(designedHeight, scale)));
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void CentreOnScreenOnce(QWidget& window) {
    // Qt marks a window that was moved on purpose; such a window stays where it was last.
    if (window.testAttribute(Qt::WA_Moved)) {
        return;
    }
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    // Before its first showing the window has no frame yet; the owner's frame is the best guess of it.
    QSize outer = window.size();
    if (const QWidget* owner = window.parentWidget(); owner != nullptr && owner->window()->isVisible()) {
        const QWidget* ownerWindow = owner->window();
        outer += ownerWindow->frameGeometry().size() - ownerWindow->geometry().size();
    }
    const QRect area = screen->geometry();
    const int left = area.left() + std::max(0, (area.width() - outer.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - outer.height()) / 2);
    window.move(left, top);
}
