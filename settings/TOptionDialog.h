// TOptionDialog: converts between an options record and the dialog's controls.
#pragma once

#include "game/AppSystemOption.h"
#include "platform/DialogControl.h"
#include "platform/FormScaling.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOptionDialog : public ControlledDialog {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel; the layout is drawn up at 120 pixels per inch.
    explicit TOptionDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    DialogControl<QPushButton> Ok_Button{*this};
    DialogControl<QPushButton> Cancel_Button{*this};
    DialogControl<QPushButton> Default_Button{*this};
    DialogControl<QLabel> Speed_Label1{*this};
    DialogControl<QLabel> Speed_Label2{*this};
    DialogControl<QLineEdit> Speed_Edit{*this};
    DialogControl<QCheckBox> Sound_ChkBox{*this};
    DialogControl<QCheckBox> WindowPosition_ChkBox{*this};
    DialogControl<QCheckBox> Highscore_ChkBox{*this};
    DialogControl<QCheckBox> Characters_ChkBox{*this};

    void SetOptions(const AppSystemOption& o);
    AppSystemOption GetOptions() const; // the speed comes back within 30..600
    void FormShow();
    void Default_ButtonClick();

private:
    void makeControls() override;

    double scale;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
