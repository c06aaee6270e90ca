// DialogBase: what the options dialog and the about box share. A fixed-size box with a title and a close
// button, laid out at the design's resolution and scaled to the screen's, centred on its screen when first
// shown, that makes its controls when one of them is first used or when it is first shown: a dialog the
// player never opens costs the start nothing but itself.
#pragma once

#include <QDialog>

#include "dialogs/DesignScale.h"

class DialogBase : public QDialog {
public:
    // `scale` is this screen's pixels per designed pixel.
    DialogBase(QWidget* owner, const QString& caption, QSize designedClientSize, int designedFontHeight,
               double scale);

    // Makes the controls, once; any use of one of them, and showing the dialog, does it first.
    void CreateControls();
    // The designed show handler: runs on every showing, after the dialog is placed.
    virtual void FormShow() = 0;

    void setVisible(bool visible) override;

    // One control of such a dialog; it reads like a pointer to the control.
    template <class Widget> class Control {
    public:
        explicit Control(DialogBase& dialog) : owner(dialog) {}
        Control(const Control&) = delete;
        Control& operator=(const Control&) = delete;

        Widget* Get() const {
            owner.CreateControls();
            return widget;
        }
        Widget* operator->() const { return Get(); }
        operator Widget*() const { return Get(); }

        // For the dialog's MakeControls, which makes each control once.
        void Made(Widget* control) { widget = control; }

    private:
        DialogBase& owner;
        Widget* widget = nullptr;
    };

protected:
    virtual void MakeControls() = 0;
    // Places a control at its designed rectangle.
    void Place(QWidget* control, const QRect& designed) const;
    void showEvent(QShowEvent* event) override;

    const double scale;

private:
    bool controlsCreated = false;
};
