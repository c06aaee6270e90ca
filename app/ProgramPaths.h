// ProgramPaths: the paths beside the executable, fixed once at start.
#pragma once

#include <QString>

#include "settings/SettingsLocation.h"

// The running executable's real folder, with a trailing "/"; never the working directory.
extern QString ProgramFolder;
extern QString SettingsPath; // the settings file written: beside the executable or the player's own
extern SettingsLocation SettingsFiles;
extern QString HelpPath;
extern QString SoundFolder;        // the effects' folder beside the executable, with a trailing "/"
extern QString TranslationsFolder; // the game's translations beside the executable, with a trailing "/"

// Fixes ProgramFolder, SettingsFiles, SettingsPath, HelpPath, SoundFolder and TranslationsFolder from a
// folder (with or without a trailing "/") and the environment.
void InitProgramPaths(const QString& folder);

// Points HelpPath at the help page in a language ("de": help/de/index.html) when the game has one;
// English ("") and a language without a page keep help/index.html.
void UseHelpLanguage(const QString& language);
