// TOptionDialog: the speed box and four check boxes over one options record.
#include "dialogs/TOptionDialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>

#include "display/TranslatedText.h"
#include "session/OptionFields.h"

namespace {

constexpr QSize DesignedClientSize{432, 232};
constexpr int DesignedFontHeight = 20;
// The least room between two controls, or between a control and the dialog's edge, when one grows.
constexpr int ControlGap = 8;

// The letter after a single "&" in a caption, as a key code; 0 when the caption has none.
int accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            continue;
        }
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return caption[i + 1].toUpper().unicode(); // Qt's letter keys are their capital letters
    }
    return 0;
}

} // namespace

TOptionDialog::TOptionDialog(QWidget* owner, double screenScale)
    : DialogBase(owner, Translated(text::OptionCaption), DesignedClientSize, DesignedFontHeight,
                 screenScale) {}

void TOptionDialog::MakeControls() {
    const auto place = [this](QWidget* control, int left, int top, int width, int height) {
        Place(control, QRect(left, top, width, height));
    };

    Ok_Button.Made(new QPushButton(Translated(text::OptionOk), this));
    place(Ok_Button, 320, 18, 97, 31);
    Ok_Button->setDefault(true);
    Cancel_Button.Made(new QPushButton(Translated(text::OptionCancel), this));
    place(Cancel_Button, 320, 56, 97, 33);
    Default_Button.Made(new QPushButton(Translated(text::OptionDefault), this));
    place(Default_Button, 320, 104, 97, 33);

    Speed_Label1.Made(new QLabel(Translated(text::OptionSpeed), this));
    place(Speed_Label1, 26, 16, 87, 33);
    Speed_Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Speed_Label2.Made(new QLabel(Translated(text::OptionSpeedUnit), this));
    place(Speed_Label2, 210, 16, 95, 33);
    Speed_Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Speed_Label2->setTextFormat(Qt::PlainText);
    Speed_Edit.Made(new QLineEdit(this));
    place(Speed_Edit, 120, 16, 81, 28);
    Speed_Label1->setBuddy(Speed_Edit);

    Sound_ChkBox.Made(new QCheckBox(Translated(text::OptionSound), this));
    place(Sound_ChkBox, 24, 56, 281, 33);
    Characters_ChkBox.Made(new QCheckBox(Translated(text::OptionCharacters), this));
    place(Characters_ChkBox, 24, 96, 281, 33);
    Highscore_ChkBox.Made(new QCheckBox(Translated(text::OptionHighscore), this));
    place(Highscore_ChkBox, 24, 136, 281, 33);
    WindowPosition_ChkBox.Made(new QCheckBox(Translated(text::OptionWindowPosition), this));
    place(WindowPosition_ChkBox, 24, 176, 281, 33);

    GrowToFit();

    setTabOrder(Ok_Button, Cancel_Button);
    setTabOrder(Cancel_Button, Default_Button);
    setTabOrder(Default_Button, Speed_Edit);
    setTabOrder(Speed_Edit, Sound_ChkBox);
    setTabOrder(Sound_ChkBox, Characters_ChkBox);
    setTabOrder(Characters_ChkBox, Highscore_ChkBox);
    setTabOrder(Highscore_ChkBox, WindowPosition_ChkBox);

    connect(Ok_Button.Get(), &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Button.Get(), &QPushButton::clicked, this, &QDialog::reject);
    connect(Default_Button.Get(), &QPushButton::clicked, this, &TOptionDialog::Default_ButtonClick);
}

void TOptionDialog::GrowToFit() {
    // A word wider than its designed control makes the control grow into the room the design leaves
    // beside it, never further: the buttons' column to the left up to the check boxes' edge and then to
    // the right up to the dialog's margin; the speed's caption to the right, moving the box and its unit
    // along. A language whose words fit keeps the design's places to the pixel.
    const int gap = Scaled(ControlGap, scale);
    // A caption that leaves the button no room at all grows it, to the caption and the style's margins.
    const QRect column = Ok_Button->geometry();
    bool buttonsCut = false;
    int buttonsNeed = 0;
    for (QPushButton* button : {Ok_Button.Get(), Cancel_Button.Get(), Default_Button.Get()}) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        const int advance = button->fontMetrics().horizontalAdvance(caption);
        const int margins = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        buttonsCut = buttonsCut || advance >= column.width();
        buttonsNeed = std::max(buttonsNeed, advance + margins);
    }
    if (buttonsCut) {
        const int leftmost = Sound_ChkBox->geometry().right() + 1 + gap;
        const int rightmost = width() - gap;
        const int left = std::max(leftmost, column.right() + 1 - buttonsNeed);
        const int right = std::min(rightmost, left + buttonsNeed);
        for (QPushButton* button : {Ok_Button.Get(), Cancel_Button.Get(), Default_Button.Get()}) {
            const QRect place = button->geometry();
            button->setGeometry(left, place.top(), right - left, place.height());
        }
    }

    const int speedNeed = Speed_Label1->sizeHint().width();
    const int speedExtra = speedNeed - Speed_Label1->width();
    if (speedExtra > 0) {
        // The unit keeps its right edge and gives up what it can spare.
        const int spare = Speed_Label2->width() - Speed_Label2->sizeHint().width();
        const int shift = std::min(speedExtra, std::max(0, spare));
        Speed_Label1->resize(Speed_Label1->width() + shift, Speed_Label1->height());
        Speed_Edit->move(Speed_Edit->x() + shift, Speed_Edit->y());
        const QRect unit = Speed_Label2->geometry();
        Speed_Label2->setGeometry(unit.left() + shift, unit.top(), unit.width() - shift, unit.height());
    }
}

void TOptionDialog::SetOptions(const AppSystemOption& o) {
    const OptionFields fields = FieldsFromOptions(o, TranslatedUtf8(text::Digits));
    Speed_Edit->setText(QString::fromStdString(fields.speed));
    Sound_ChkBox->setChecked(fields.sound);
    Characters_ChkBox->setChecked(fields.characters);
    Highscore_ChkBox->setChecked(fields.highscore);
    WindowPosition_ChkBox->setChecked(fields.windowPosition);
}

AppSystemOption TOptionDialog::GetOptions() const {
    return OptionsFromFields({Speed_Edit->text().toStdString(), Sound_ChkBox->isChecked(),
                              Characters_ChkBox->isChecked(), Highscore_ChkBox->isChecked(),
                              WindowPosition_ChkBox->isChecked()},
                             TranslatedUtf8(text::Digits));
}

void TOptionDialog::FormShow() {
    // Enter at once confirms the options as they were filled in.
    Ok_Button->setFocus(Qt::OtherFocusReason);
}

void TOptionDialog::Default_ButtonClick() {
    SetOptions(AppSystemOption());
}

void TOptionDialog::keyPressEvent(QKeyEvent* event) {
    // A control's letter works without Alt too, as long as the focus is not in the speed box: the box
    // takes letters as text, so they never reach the dialog from there. Alt with the letter is Qt's own.
    const Qt::KeyboardModifiers chording = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event->modifiers() & chording) == 0) {
        const std::array<std::pair<QString, QWidget*>, 5> accessKeys{{
            {Speed_Label1->text(), Speed_Edit},
            {Sound_ChkBox->text(), Sound_ChkBox},
            {Characters_ChkBox->text(), Characters_ChkBox},
            {Highscore_ChkBox->text(), Highscore_ChkBox},
            {WindowPosition_ChkBox->text(), WindowPosition_ChkBox},
        }};
        for (const auto& [caption, target] : accessKeys) {
            if (accessKey(caption) != event->key()) {
                continue;
            }
            if (auto* box = qobject_cast<QCheckBox*>(target)) {
                box->animateClick(); // focuses and toggles it, as Alt with the letter does
            } else {
                target->setFocus(Qt::ShortcutFocusReason);
            }
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
