// TAboutDialog: the icon and the identity line in a sunken frame, with OK below.
#pragma once

#include <QDialog>

#include "platform/FormScaling.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutDialog : public QDialog {
    Q_OBJECT

public:
    // `scale` is this screen's pixels per designed pixel; the layout is drawn up at 120 pixels per inch.
    explicit TAboutDialog(QWidget* owner = nullptr, double scale = ScreenScale());

    QPushButton* OkButton = nullptr;
    QLabel* MessageImage = nullptr;
    QLabel* MessageLabel = nullptr;
    QFrame* MessageBevel = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};
