// TAboutDialog: the icon and the identity line in a sunken frame, with OK below.
#pragma once

#include "platform/DialogControl.h"
#include "platform/FormScaling.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutDialog : public ControlledDialog {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel; the layout is drawn up at 120 pixels per inch.
    explicit TAboutDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    DialogControl<QPushButton> OkButton{*this};
    DialogControl<QLabel> MessageImage{*this};
    DialogControl<QLabel> MessageLabel{*this};
    DialogControl<QFrame> MessageBevel{*this};

    void FormShow();

private:
    void makeControls() override;

    double scale;

protected:
    void showEvent(QShowEvent* event) override;
};
