// The menu commands: Start, Option, Exit, Help and About.
#include <QAction>
#include <QCoreApplication>

#include "app/ProgramPaths.h"
#include "app/TSys.h"
#include "dialogs/TAboutDialog.h"
#include "dialogs/TOptionDialog.h"
#include "display/TranslatedText.h"
#include "platform/HelpOpener.h"
#include "platform/MessageBox.h"
#include "resources/AppInfo.h"

void TSys::MainMenu_GameClick(QObject* sender) {
    if (sender == MainMenu_Game_Start) {
        session->Start();
    } else if (sender == MainMenu_Game_Option) {
        session->LeaveRun();
        OptionDialog->SetOptions(game->options);
        QCoreApplication::processEvents();
        if (ShowModal(*OptionDialog) == mrOk) {
            session->OptionsConfirmed(OptionDialog->GetOptions());
        }
    } else if (sender == MainMenu_Game_Exit) {
        close();
    }
}

void TSys::MainMenu_HelpClick(QObject* sender) {
    if (sender == MainMenu_Help_Help) {
        session->LeaveRun();
        const QString question = Translated(text::HelpQuestion) + AppInfo.lineBreak + AppInfo.lineBreak +
                                 Translated(text::HelpSure);
        QCoreApplication::processEvents();
        if (MessageBox(this, question, Translated(text::HelpCaption), MB_OKCANCEL | MB_ICONQUESTION) != 1) {
            return;
        }
        QCoreApplication::processEvents();
        // The opener's verdict comes later, from the event loop, unless the page or the opener is missing.
        ++helpPending;
        OpenDocument(HelpPath, this, [this](bool opened) {
            if (--helpPending == 0) {
                unsetCursor();
            }
            if (!opened) {
                HelpFailed();
            }
        });
        if (helpPending > 0) {
            setCursor(Qt::BusyCursor);
        }
    } else if (sender == MainMenu_Help_About) {
        session->LeaveRun();
        QCoreApplication::processEvents();
        ShowModal(*AboutDialog);
    }
}

// The error box never replaces a run the player started while the opener worked: it waits until that
// run is over (SwitchTimer), as a modal box may not open over a running game.
void TSys::HelpFailed() {
    if (game == nullptr || game->state == gsClosing) {
        return;
    }
    if (game->state == gsPlaying) {
        helpFailureHeld = true;
        return;
    }
    const QString error = Translated(text::HelpFailed) + AppInfo.lineBreak + AppInfo.lineBreak +
                          QLatin1Char('`') + HelpPath + QLatin1Char('`');
    QCoreApplication::processEvents();
    MessageBox(this, error, Translated(text::ErrorCaption), MB_ICONWARNING);
}

void TSys::PopupMenuClick(QObject* sender) {
    if (sender == PopupMenu_Start) {
        MainMenu_GameClick(MainMenu_Game_Start);
    } else if (sender == PopupMenu_Option) {
        MainMenu_GameClick(MainMenu_Game_Option);
    }
}
