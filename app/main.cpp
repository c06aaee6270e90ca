// The main routine: create the three forms, run the loop, always return 0.
#include <QGuiApplication>

#include <optional>

#include "app/AppInfo.h"
#include "app/Application.h"
#include "app/TAboutDialog.h"
#include "app/TSys.h"
#include "display/CharacterImages.h"
#include "platform/DeferredIconStyle.h"
#include "platform/DisplaySession.h"
#include "platform/FontWarmUp.h"
#include "platform/PlatformError.h"
#include "platform/ProcessMemory.h"
#include "platform/TerminationSignals.h"
#include "settings/TOptionDialog.h"
#include "sound/AppSound.h"

int main(int argc, char** argv) {
    UseOneHeap(); // for the helper threads below too
    ChooseSessionPlatform();
    // A screen at 150 % is drawn at twice the density rather than one and a half: every design pixel of
    // the playfield stays a whole block of device pixels, never smeared across a fractional one.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    InitProgramPaths(RunningExecutableFolder());

    // The window's menu bar belongs to it, as laid out, also where the desktop could take menus into a
    // global bar; and the start does not wait for asking the session bus whether it could.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    std::optional<FontWarmUp> fonts(std::in_place); // alongside the connection to the display
    AppSound::ReadAhead(SoundFolder);               // and the effects meanwhile
    Application application(argc, argv);
    fonts.reset();
    Application::setStyle(new DeferredIconStyle);
    ForgetSessionPlatform();
    Application::setDesktopFileName(QStringLiteral("io.github.vornidel.Vornidel"));
    Application::setWindowIcon(ApplicationIcon());
    try {
        Sys = new TSys;
        Sys->FormCreate();
        new TerminationSignals(Sys); // a logout or a kill closes the window, so the settings are saved
        OptionDialog = new TOptionDialog(Sys);
        AboutDialog = new TAboutDialog(Sys);
        Sys->show();
        Application::exec();
    } catch (const PlatformError& error) {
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
