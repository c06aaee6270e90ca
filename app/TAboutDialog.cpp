// TAboutDialog: who made the game and which version it is.
#include "app/TAboutDialog.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "app/AppInfo.h"
#include "display/CharacterImages.h"

namespace {

constexpr QSize DesignedClientSize{336, 210};
constexpr int DesignedFontHeight = 18;
constexpr int DesignedMessageFontHeight = 20;
// The icon is shown at the desktop's standard icon size, whatever the screen's resolution.
constexpr int StandardIconSize = 32;

QPixmap applicationIconPicture() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        icon = ApplicationIcon();
    }
    return icon.pixmap(StandardIconSize, StandardIconSize);
}

} // namespace

TAboutDialog::TAboutDialog(QWidget* owner, double scale_)
    : ControlledDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      scale(scale_) {
    setWindowTitle(QStringLiteral("About"));
    setFont(DesktopFont(DesignedFontHeight, scale));
    setFixedSize(Scaled(DesignedClientSize, scale));
}

void TAboutDialog::makeControls() {
    // Created bottom first: the frame lies under the text and the picture.
    MessageBevel.made(new QFrame(this));
    MessageBevel->setGeometry(Scaled(QRect(8, 8, 320, 152), scale));
    MessageBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    MessageLabel.made(new QLabel(this));
    MessageLabel->setGeometry(Scaled(QRect(80, 24, 240, 120), scale));
    QFont messageFont = DesktopFont(DesignedMessageFontHeight, scale);
    messageFont.setBold(true);
    MessageLabel->setFont(messageFont);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    MessageImage.made(new QLabel(this));
    const QPixmap picture = applicationIconPicture();
    MessageImage->setPixmap(picture);
    // The picture keeps its own size; only its place follows the screen.
    // The picture holds device pixels; on a dense screen it has more of them than the place it fills.
    const QSize shown = picture.deviceIndependentSize().toSize();
    MessageImage->setGeometry(Scaled(24, scale), Scaled(64, scale), shown.width(), shown.height());

    OkButton.made(new QPushButton(QStringLiteral("OK"), this));
    OkButton->setGeometry(Scaled(QRect(120, 170, 96, 32), scale));
    OkButton->setDefault(true);
    connect(OkButton.get(), &QPushButton::clicked, this, &QDialog::accept);

    MessageLabel->setText(AppInfo.title + QLatin1Char(' ') + AppInfo.platform + QLatin1Char(' ') +
                          AppInfo.version + QStringLiteral(". ") + AppInfo.notice);
}

void TAboutDialog::FormShow() {
    // Enter or Space closes the box at once.
    OkButton->setFocus(Qt::OtherFocusReason);
}

void TAboutDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOnScreenOnce(*this);
        FormShow();
    }
    QDialog::showEvent(event);
}
