// TOptionDialog: converts between an options record and the dialog's controls.
#pragma once

#include <QDialog>

#include "game/AppSystemOption.h"
#include "platform/DialogControl.h"
#include "platform/FormScaling.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOptionDialog : public QDialog {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel; the layout is drawn up at 120 pixels per inch.
    explicit TOptionDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    template <class Widget> using Control = DialogControl<Widget, TOptionDialog>;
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

    // Makes the controls, once; any use of one of them, and showing the dialog, does it first.
    void CreateControls();
    void setVisible(bool visible) override;

    void SetOptions(const AppSystemOption& o);
    AppSystemOption GetOptions() const; // the speed comes back within 30..600
    void FormShow();
    void Default_ButtonClick();

private:
    double scale;
    bool controlsCreated = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
