// TAboutDialog: the icon and the identity line in a sunken frame, with OK below.
#pragma once

#include <QDialog>

#include "platform/DialogControl.h"
#include "platform/FormScaling.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutDialog : public QDialog {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel; the layout is drawn up at 120 pixels per inch.
    explicit TAboutDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    template <class Widget> using Control = DialogControl<Widget, TAboutDialog>;
    Control<QPushButton> OkButton{*this};
    Control<QLabel> MessageImage{*this};
    Control<QLabel> MessageLabel{*this};
    Control<QFrame> MessageBevel{*this};

    void FormShow();
    // Makes the controls and sets their text and picture, once; any use of one of them, and showing
    // the box, does it first.
    void CreateControls();
    void setVisible(bool visible) override;

private:
    double scale;
    bool controlsCreated = false;

protected:
    void showEvent(QShowEvent* event) override;
};
