// TAboutDialog: who made the game and which version it is.
#include "dialogs/TAboutDialog.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "display/AppIcon.h"
#include "display/TranslatedText.h"
#include "resources/GameTexts.h"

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

TAboutDialog::TAboutDialog(QWidget* owner, double screenScale)
    : DialogBase(owner, Translated(text::AboutCaption), DesignedClientSize, DesignedFontHeight, screenScale) {
}

void TAboutDialog::MakeControls() {
    // Created bottom first: the frame lies under the text and the picture.
    MessageBevel.Made(new QFrame(this));
    Place(MessageBevel, QRect(8, 8, 320, 152));
    MessageBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    MessageLabel.Made(new QLabel(this));
    Place(MessageLabel, QRect(80, 24, 240, 120));
    QFont messageFont = DesktopFont(DesignedMessageFontHeight, scale);
    messageFont.setBold(true);
    MessageLabel->setFont(messageFont);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    MessageImage.Made(new QLabel(this));
    const QPixmap picture = applicationIconPicture();
    MessageImage->setPixmap(picture);
    // The picture keeps its own size; only its place follows the screen.
    // The picture holds device pixels; on a dense screen it has more of them than the place it fills.
    const QSize shown = picture.deviceIndependentSize().toSize();
    MessageImage->setGeometry(Scaled(24, scale), Scaled(64, scale), shown.width(), shown.height());

    OkButton.Made(new QPushButton(Translated(text::AboutOk), this));
    Place(OkButton, QRect(120, 170, 96, 32));
    OkButton->setDefault(true);
    connect(OkButton.Get(), &QPushButton::clicked, this, &QDialog::accept);

    MessageLabel->setText(QString::fromStdString(AboutLine(TranslatedUtf8)));
}

void TAboutDialog::FormShow() {
    // Enter or Space closes the box at once.
    OkButton->setFocus(Qt::OtherFocusReason);
}
