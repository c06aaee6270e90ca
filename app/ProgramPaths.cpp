// ProgramPaths: the settings, help and sound paths from the executable's folder.
#include "app/ProgramPaths.h"

#include <QFile>

// Derives the paths from one folder, after which UseHelpLanguage may redirect HelpPath; it builds
// on ProgramFolder, so InitProgramPaths must come first, and running that again puts the default
// help page back.
QString ProgramFolder;
QString SettingsPath;
SettingsLocation SettingsFiles;
QString HelpPath;
QString SoundFolder;
QString TranslationsFolder;

void InitProgramPaths(const QString& folder) {
    ProgramFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    SettingsFiles = ChooseSettingsLocation(QFile::encodeName(ProgramFolder).toStdString());
    SettingsPath = QFile::decodeName(SettingsFiles.path.c_str());
    HelpPath = ProgramFolder + QStringLiteral("help/index.html");
    SoundFolder = ProgramFolder + QStringLiteral("sound/");
    TranslationsFolder = ProgramFolder + QStringLiteral("translations/");
}

void UseHelpLanguage(const QString& language) {
    // Reset first, so that changing from a language with a page to one without does not keep the
    // earlier page.
    HelpPath = ProgramFolder + QStringLiteral("help/index.html");
    const QString translated =
        ProgramFolder + QStringLiteral("help/") + language + QStringLiteral("/index.html");
    if (!language.isEmpty() && QFile::exists(translated)) {
        HelpPath = translated;
    }
}
