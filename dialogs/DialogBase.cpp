// DialogBase: the dialogs' shared frame, scaling, first placement and controls made on first need.
#include "dialogs/DialogBase.h"

#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace {

// Centres a window on its screen, never past the screen's top-left corner, unless it was placed before:
// later showings keep wherever the window was last.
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

} // namespace

DialogBase::DialogBase(QWidget* owner, const QString& caption, QSize designedClientSize,
                       int designedFontHeight, double screenScale)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      scale(screenScale) {
    setWindowTitle(caption);
    setFont(DesktopFont(designedFontHeight, scale));
    setFixedSize(Scaled(designedClientSize, scale));
}

void DialogBase::CreateControls() {
    if (!controlsCreated) {
        controlsCreated = true;
        MakeControls();
        // The design is laid out left to right; a language written right to left reads it mirrored, as
        // the desktop mirrors its own dialogs.
        if (layoutDirection() == Qt::RightToLeft) {
            for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect place = control->geometry();
                control->move(width() - place.right() - 1, place.top());
            }
        }
    }
}

void DialogBase::setVisible(bool visible) {
    if (visible) {
        CreateControls();
    }
    QDialog::setVisible(visible);
}

void DialogBase::Place(QWidget* control, const QRect& designed) const {
    control->setGeometry(Scaled(designed, scale));
}

void DialogBase::showEvent(QShowEvent* event) {
    // Placed before the base class's handler, which would otherwise centre the dialog over its owner.
    if (!event->spontaneous()) {
        CentreOnScreenOnce(*this);
        FormShow();
    }
    QDialog::showEvent(event);
}
