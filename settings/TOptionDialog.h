// TOptionDialog: converts between an options record and the dialog's controls.
#pragma once

#include <QDialog>

#include "game/AppSystemOption.h"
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

    QPushButton* Ok_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Default_Button = nullptr;
    QLabel* Speed_Label1 = nullptr;
    QLabel* Speed_Label2 = nullptr;
    QLineEdit* Speed_Edit = nullptr;
    QCheckBox* Sound_ChkBox = nullptr;
    QCheckBox* WindowPosition_ChkBox = nullptr;
    QCheckBox* Highscore_ChkBox = nullptr;
    QCheckBox* Characters_ChkBox = nullptr;

    void SetOptions(const AppSystemOption& o);
    AppSystemOption GetOptions() const; // the speed comes back within 30..600
    void FormShow();
    void Default_ButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
