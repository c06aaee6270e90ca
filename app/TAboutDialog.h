// TAboutDialog: the icon and the identity line in a sunken frame, with OK below.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDialog(QWidget* owner = nullptr);

    QPushButton* OkButton = nullptr;
    QLabel* MessageImage = nullptr;
    QLabel* MessageLabel = nullptr;
    QFrame* MessageBevel = nullptr;

    void FormShow();
};
