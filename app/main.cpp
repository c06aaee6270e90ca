// The main routine: create the three forms, run the loop, always return 0.
#include <QFile>
#include <QGuiApplication>

#include "app/Application.h"
#include "app/ProgramPaths.h"
#include "app/StartUp.h"
#include "app/TSys.h"
#include "app/Translations.h"
#include "dialogs/TAboutDialog.h"
#include "dialogs/TOptionDialog.h"
#include "display/AppIcon.h"
#include "platform/DisplaySession.h"
#include "platform/FileSystem.h"
#include "platform/TerminationSignals.h"
#include "settings/IniFileError.h"

int main(int argc, char** argv) {
    ChooseSessionPlatform();
    // A screen at 150 % is drawn at twice the density rather than one and a half: every design pixel of
    // the playfield stays a whole block of device pixels, never smeared across a fractional one.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    InitProgramPaths(QFile::decodeName(RunningExecutableFolder().c_str()));

    // The window's menu bar belongs to it, as laid out, also where the desktop could take menus into a
    // global bar; and the start does not wait for asking the session bus whether it could.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    StartUp start; // its thread runs while the application connects to the display
    Application application(argc, argv);
    start.ApplicationMade();
    ForgetSessionPlatform();
    Application::setDesktopFileName(QStringLiteral("io.github.vornidel.Vornidel"));
    Application::setWindowIcon(ApplicationIcon());
    UseHelpLanguage(InstallTranslations(TranslationsFolder));
    try {
        Sys = new TSys;
        Sys->FormCreate();
        new TerminationSignals(Sys); // a logout or a kill closes the window, so the settings are saved
        OptionDialog = new TOptionDialog(Sys);
        start.DialogMade(*OptionDialog);
        AboutDialog = new TAboutDialog(Sys);
        start.DialogMade(*AboutDialog);
        Sys->show();
        Application::exec();
    } catch (const IniFileError& error) {
        ShowException(error);
    }
    if (Sys != nullptr) {
        Sys->FormDestroy();
        delete Sys; // the dialogs go with it
        Sys = nullptr;
        OptionDialog = nullptr;
        AboutDialog = nullptr;
    }
    return 0;
}
