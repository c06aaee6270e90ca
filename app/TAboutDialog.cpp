// PLACEHOLDER until the about box lands.
#include "app/TAboutDialog.h"
TAboutDialog::TAboutDialog(QWidget* owner) : QDialog(owner) {}
void TAboutDialog::FormShow() {}
