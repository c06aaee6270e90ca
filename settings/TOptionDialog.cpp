// PLACEHOLDER until the options dialog lands.
#include "settings/TOptionDialog.h"
TOptionDialog::TOptionDialog(QWidget* owner) : QDialog(owner) {}
void TOptionDialog::SetOptions(const AppSystemOption&) {}
// The record is value-initialized, so the caller gets AppSystemOption's own defaults, whatever
// SetOptions was given.
AppSystemOption TOptionDialog::GetOptions() const { return {}; }
void TOptionDialog::FormShow() {}
void TOptionDialog::Default_ButtonClick() {}
