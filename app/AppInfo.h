// Program-wide values: the identity strings, the playfield rectangles and the paths beside the executable.
#pragma once

#include <QRect>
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

// Rectangles of the client area (QRect takes left, top, width, height).
inline constexpr int ClientWidth = 304;
inline constexpr int ClientHeight = 332;
inline constexpr int StatusTop = 296;
inline constexpr QRect StatusRect{0, StatusTop, ClientWidth, ClientHeight - StatusTop};
inline constexpr QRect WholeRect{0, 0, ClientWidth, ClientHeight};

// The running executable's real folder, with a trailing "/"; never the working directory.
extern QString ProgramFolder;
extern QString SettingsPath; // the settings file written: beside the executable or the player's own
extern SettingsLocation SettingsFiles;
extern QString HelpPath;

// Fixes ProgramFolder, SettingsFiles, SettingsPath and HelpPath from a folder (with or without a trailing
// "/") and the environment.
void InitProgramPaths(const QString& folder);
// The folder of /proc/self/exe, links resolved, with a trailing "/".
QString RunningExecutableFolder();
