// TAboutDialog: the icon and the identity line in a sunken frame, with OK below.
#pragma once

#include "dialogs/DialogBase.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutDialog : public DialogBase {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel.
    explicit TAboutDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    Control<QPushButton> OkButton{*this};
    Control<QLabel> MessageImage{*this};
    Control<QLabel> MessageLabel{*this};
    Control<QFrame> MessageBevel{*this};

    void FormShow() override;

protected:
    void MakeControls() override;
};
