// Modal results and the application's message box.
#pragma once

#include <QString>
#include <cstdint>

class QDialog;
class QWidget;

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// Message box flags: buttons in the low nibble, icon in the next.
inline constexpr std::uint32_t MB_OK = 0x00;
inline constexpr std::uint32_t MB_OKCANCEL = 0x01;
inline constexpr std::uint32_t MB_ICONQUESTION = 0x20;
inline constexpr std::uint32_t MB_ICONWARNING = 0x30;

// Shows a dialog modally: mrOk when it was accepted, mrCancel otherwise. A dialog or box whose owner
// window has closed is not shown, and counts as cancelled.
int ShowModal(QDialog& dialog);

// A modal message box with the buttons and icon the flags name; the first button is the default.
// Returns the number of the button chosen: 1 for OK, 2 for Cancel (also Esc and the close box).
int MessageBox(QWidget* parent, const QString& text, const QString& caption, std::uint32_t flags);
