// ProgramPaths: the paths beside the executable, fixed once at start.
#pragma once

#include <QString>

#include "settings/SettingsLocation.h"

// The running executable's real folder, with a trailing "/"; never the working directory.
extern QString ProgramFolder;
extern QString SettingsPath; // the settings file written: beside the executable or the player's own
extern SettingsLocation SettingsFiles;
extern QString HelpPath;
extern QString SoundFolder; // the effects' folder beside the executable, with a trailing "/"

// Fixes ProgramFolder, SettingsFiles, SettingsPath, HelpPath and SoundFolder from a folder (with or
// without a trailing "/") and the environment.
void InitProgramPaths(const QString& folder);
