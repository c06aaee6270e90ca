// TOptionDialog: converts between an options record and the dialog's controls.
#pragma once

#include "dialogs/DialogBase.h"
#include "game/AppSystemOption.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOptionDialog : public DialogBase {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel.
    explicit TOptionDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    Control<QPushButton> Ok_Button{*this};
    Control<QPushButton> Cancel_Button{*this};
    Control<QPushButton> Default_Button{*this};
    Control<QLabel> Speed_Label1{*this};
    Control<QLabel> Speed_Label2{*this};
    Control<QLineEdit> Speed_Edit{*this};
    Control<QCheckBox> Sound_ChkBox{*this};
    Control<QCheckBox> WindowPosition_ChkBox{*this};
    Control<QCheckBox> Highscore_ChkBox{*this};
    Control<QCheckBox> Characters_ChkBox{*this};

    void SetOptions(const AppSystemOption& o);
    AppSystemOption GetOptions() const; // the speed comes back within 30..600
    void FormShow() override;
    void Default_ButtonClick();

protected:
    void MakeControls() override;
    void keyPressEvent(QKeyEvent* event) override;
};
