// TOptionDialog: the speed box and four check boxes over one options record.
#include "dialogs/TOptionDialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "display/TranslatedText.h"
#include "session/OptionFields.h"

namespace {

constexpr QSize DesignedClientSize{432, 232};
constexpr int DesignedFontHeight = 20;

// A caption's margin inside its button, both sides together.
constexpr int ButtonTextMargin = 12;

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
    Ok_Button->setDefault(true);
    Cancel_Button.Made(new QPushButton(Translated(text::OptionCancel), this));
    Default_Button.Made(new QPushButton(Translated(text::OptionDefault), this));

    // What the words need, in design units.
    const auto units = [this](int pixels) { return static_cast<int>(std::ceil(pixels / scale)); };
    int buttonsNeeded = 0;
    for (const QPushButton* button : {Ok_Button.Get(), Cancel_Button.Get(), Default_Button.Get()}) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        buttonsNeeded = std::max(buttonsNeeded, units(button->fontMetrics().horizontalAdvance(caption) +
                                                      Scaled(ButtonTextMargin, scale)));
    }

    Speed_Label1.Made(new QLabel(Translated(text::OptionSpeed), this));
    Speed_Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Speed_Label2.Made(new QLabel(Translated(text::OptionSpeedUnit), this));
    Speed_Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Speed_Label2->setTextFormat(Qt::PlainText);
    Speed_Edit.Made(new QLineEdit(this));
    // With its buddy the label shows its key underlined instead of the "&": measured after.
    Speed_Label1->setBuddy(Speed_Edit);
    const OptionPlaces places = PlaceOptionControls(buttonsNeeded, units(Speed_Label1->sizeHint().width()));
    const auto placeAt = [this](QWidget* control, const DesignPlace& at) {
        Place(control, QRect(at.left, at.top, at.width, at.height));
    };
    placeAt(Ok_Button, places.ok);
    placeAt(Cancel_Button, places.cancel);
    placeAt(Default_Button, places.defaults);
    placeAt(Speed_Label1, places.speedLabel);
    placeAt(Speed_Edit, places.speedEdit);
    placeAt(Speed_Label2, places.speedUnit);

    Sound_ChkBox.Made(new QCheckBox(Translated(text::OptionSound), this));
    place(Sound_ChkBox, 24, 56, 281, 33);
    Characters_ChkBox.Made(new QCheckBox(Translated(text::OptionCharacters), this));
    place(Characters_ChkBox, 24, 96, 281, 33);
    Highscore_ChkBox.Made(new QCheckBox(Translated(text::OptionHighscore), this));
    place(Highscore_ChkBox, 24, 136, 281, 33);
    WindowPosition_ChkBox.Made(new QCheckBox(Translated(text::OptionWindowPosition), this));
    place(WindowPosition_ChkBox, 24, 176, 281, 33);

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
