// DialogControl: one control of a dialog that makes its controls when one of them is first used, such as
// when the dialog is first shown. A dialog the player never opens then costs the start nothing but
// itself. It reads like a pointer to the control.
#pragma once

template <class Widget, class Dialog> class DialogControl {
public:
    explicit DialogControl(Dialog& dialog) : owner(dialog) {}
    DialogControl(const DialogControl&) = delete;
    DialogControl& operator=(const DialogControl&) = delete;

    Widget* get() const {
        owner.CreateControls();
        return widget;
    }
    Widget* operator->() const { return get(); }
    operator Widget*() const { return get(); }

    // For the dialog's CreateControls, which makes each control once.
    void made(Widget* control) { widget = control; }

private:
    Dialog& owner;
    Widget* widget = nullptr;
};
