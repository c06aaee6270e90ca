// DialogControl: a dialog that makes its controls when one of them is first used, or when it is first
// shown, and one such control. A dialog the player never opens then costs the start nothing but itself.
#pragma once

#include <QDialog>

class ControlledDialog : public QDialog {
public:
    using QDialog::QDialog;

    // Makes the controls, once; any use of one of them, and showing the dialog, does it first.
    void CreateControls() {
        if (!controlsCreated) {
            controlsCreated = true;
            makeControls();
        }
    }

    void setVisible(bool visible) override {
        if (visible) {
            CreateControls();
        }
        QDialog::setVisible(visible);
    }

protected:
    virtual void makeControls() = 0;

private:
    bool controlsCreated = false;
};

// One control of such a dialog; it reads like a pointer to the control.
template <class Widget> class DialogControl {
public:
    explicit DialogControl(ControlledDialog& dialog) : owner(dialog) {}
    DialogControl(const DialogControl&) = delete;
    DialogControl& operator=(const DialogControl&) = delete;

    Widget* get() const {
        owner.CreateControls();
        return widget;
    }
    Widget* operator->() const { return get(); }
    operator Widget*() const { return get(); }

    // For the dialog's makeControls, which makes each control once.
    void made(Widget* control) { widget = control; }

private:
    ControlledDialog& owner;
    Widget* widget = nullptr;
};
