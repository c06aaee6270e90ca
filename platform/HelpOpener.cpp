// HelpOpener: xdg-open, started detached with one argument.
#include "platform/HelpOpener.h"

#include <QFileInfo>
#include <QProcess>

namespace {

DocumentLauncher& launcherOverride() {
    static DocumentLauncher launcher;
    return launcher;
}

} // namespace

bool OpenDocument(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    if (launcherOverride()) {
        return launcherOverride()(path);
    }
    // An argument list, never a command line: no character of the path can change what runs.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

void SetDocumentLauncher(DocumentLauncher launcher) {
    launcherOverride() = std::move(launcher);
}
