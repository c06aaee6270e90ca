// ShowModal and MessageBox over Qt's dialogs.
#include "platform/MessageBox.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include "display/TranslatedText.h"

namespace {

// A window that closed while a command was on its way (a logout's signal handled in the events the
// command lets through) opens nothing more: a box over no window would keep the game from ending.
bool ownerClosed(const QWidget* owner) {
    // Hidden after it was shown; a window not shown yet still has its dialogs.
    return owner != nullptr && owner->isHidden() && owner->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

int ShowModal(QDialog& dialog) {
    if (ownerClosed(dialog.parentWidget())) {
        return mrCancel;
    }
    return dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, std::uint32_t flags) {
    if (ownerClosed(parent)) {
        return 2;
    }
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    // Our texts break lines with "\r\n"; a lone "\r" would show as a stray glyph.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    box.setTextFormat(Qt::PlainText);
    switch (flags & 0xF0) {
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // The buttons say the dialogs' words, as the browser's boxes do: Qt's own translations leave some
    // of the game's languages (Swedish) with English buttons.
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(Translated(text::OptionOk));
    box.setDefaultButton(ok);
    if ((flags & 0x0F) == MB_OKCANCEL) {
        box.addButton(QMessageBox::Cancel)->setText(Translated(text::OptionCancel));
    }
    box.setEscapeButton(box.buttons().size() > 1 ? box.button(QMessageBox::Cancel) : ok);
    box.exec();
    return box.clickedButton() == ok ? 1 : 2;
}
