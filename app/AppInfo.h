// Program-wide values: the identity strings and the paths beside the executable.
#pragma once

#include <QString>

#include "settings/SettingsLocation.h"

struct AppInfoStrings {
    QString title;
    QString platform;
    QString version;
    QString notice;
    QString lineBreak;
};

extern const AppInfoStrings AppInfo;

// The running executable's real folder, with a trailing "/"; never the working directory.
extern QString ProgramFolder;
extern QString SettingsPath; // the settings file written: beside the executable or the player's own
extern SettingsLocation SettingsFiles;
extern QString HelpPath;
extern QString SoundFolder; // the effects' folder beside the executable, with a trailing "/"

// Fixes ProgramFolder, SettingsFiles, SettingsPath, HelpPath and SoundFolder from a folder (with or
// without a trailing "/") and the environment.
void InitProgramPaths(const QString& folder);
// The folder of /proc/self/exe, links resolved, with a trailing "/".
QString RunningExecutableFolder();
