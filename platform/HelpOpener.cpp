// HelpOpener: xdg-open as a child process whose exit is watched from the event loop.
#include "platform/HelpOpener.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// xdg-open reports a missing handler within a moment; a browser it starts itself runs far longer.
constexpr std::chrono::milliseconds DefaultGrace{5000};

struct Opener {
    QString program = QStringLiteral("xdg-open");
    QStringList arguments;
    std::chrono::milliseconds grace = DefaultGrace;
};

Opener& opener() {
    static Opener current;
    return current;
}

// Every opener still running. Destroying a QProcess kills its program, and the browser must outlive
// the game: so an opener's object goes only when its program has ended, and at the game's end the
// ones still running are left alone (the list is never freed, so they are not leaks either).
std::vector<QProcess*>& running() {
    static auto* list = new std::vector<QProcess*>;
    return *list;
}

void forget(QProcess* process) {
    auto& list = running();
    list.erase(std::remove(list.begin(), list.end(), process), list.end());
    process->deleteLater();
}

// The opener as it would be started: a bare name is looked up on PATH, as the start would look it up.
bool OpenerExists(const QString& program) {
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace

void OpenDocument(const QString& path, QObject* context, std::function<void(bool opened)> decided) {
    if (!QFileInfo(path).isFile() || !OpenerExists(opener().program)) {
        decided(false);
        return;
    }
    auto* process = new QProcess;
    running().push_back(process);
    process->setProgram(opener().program);
    // An argument list, never a command line: no character of the path can change what runs.
    process->setArguments(opener().arguments + QStringList{path});
    // The browser talks to the game's terminal, as a program started from it would; a pipe nobody
    // reads would stall it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    // The first verdict counts: an exit, a failure to start, or the grace period running out.
    auto done = std::make_shared<bool>(false);
    const auto verdict = [done, decided, guard = QPointer<QObject>(context)](bool ok) {
        if (*done) {
            return;
        }
        *done = true;
        if (guard) {
            // Queued, so a box opens from the event loop and not inside the process's signal.
            QMetaObject::invokeMethod(
                guard.data(), [decided, ok] { decided(ok); }, Qt::QueuedConnection);
        }
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, verdict](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             verdict(false);
                             forget(process);
                         }
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, verdict](int code, QProcess::ExitStatus status) {
                         verdict(status == QProcess::NormalExit && code == 0);
                         forget(process);
                     });
    QTimer::singleShot(opener().grace, process, [verdict] { verdict(true); });
    process->start();
}

void SetDocumentOpener(const QString& program, const QStringList& arguments,
                       std::chrono::milliseconds grace) {
    opener() = Opener{program, arguments, grace};
}

void RestoreDocumentOpener() {
    opener() = Opener{};
}
