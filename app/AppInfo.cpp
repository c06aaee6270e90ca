// AppInfo: the identity strings and the paths that are fixed once at start.
#include "app/AppInfo.h"

#include <QFile>
#include <QFileInfo>

// Keeps the identity strings as constants and derives the paths from one folder, so
// InitProgramPaths must run before any path is read; they are empty until then.
const AppInfoStrings AppInfo{
    QStringLiteral("Vornidel"),      QStringLiteral("for Win 32"),
    QStringLiteral("version 1.0.1"), QStringLiteral("© 2026 the Vornidel developers."),
    QStringLiteral("\r\n"),
};

QString ProgramFolder;
QString SettingsPath;
SettingsLocation SettingsFiles;
QString HelpPath;
QString SoundFolder;

void InitProgramPaths(const QString& folder) {
    // "/opt/game" and "/opt/game/" both become "/opt/game/", so the names below are appended
    // without a separator.
    ProgramFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    SettingsFiles = ChooseSettingsLocation(QFile::encodeName(ProgramFolder).toStdString());
    SettingsPath = QFile::decodeName(SettingsFiles.path.c_str());
    HelpPath = ProgramFolder + QStringLiteral("help/index.html");
    SoundFolder = ProgramFolder + QStringLiteral("sound/");
}

QString RunningExecutableFolder() {
    // This is a link; canonicalFilePath follows it to the binary itself.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe.canonicalFilePath()).absolutePath() + QLatin1Char('/');
}
