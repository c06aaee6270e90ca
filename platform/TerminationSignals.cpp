// TerminationSignals: signals reach the event loop through a socket pair, since a signal handler may
// do little more than write a byte.
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int CaughtSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t signalWriteEnd = -1;

void onTerminationSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    // A full socket already holds a wake-up, so a failed write loses nothing.
    if (::write(signalWriteEnd, &byte, 1) < 0) {
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QWidget* window) : QObject(window), closing(window) {
    int ends[2];
    if (signalWriteEnd >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    readEnd = ends[0];
    signalWriteEnd = ends[1];
    notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[64];
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        closeWindows();
    });

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(CaughtSignals); ++i) {
        ::sigaction(CaughtSignals[i], &action, &previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (readEnd < 0) {
        return;
    }
    for (std::size_t i = 0; i < std::size(CaughtSignals); ++i) {
        ::sigaction(CaughtSignals[i], &previous[i], nullptr);
    }
    delete notifier;
    ::close(readEnd);
    ::close(signalWriteEnd);
    signalWriteEnd = -1;
}

void TerminationSignals::closeWindows() {
    // An open dialog would keep the loop waiting for the player, so it goes first, as Escape would
    // close it; one that refuses to close ends the attempt.
    for (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != closing;
         modal = QApplication::activeModalWidget()) {
        if (!modal->close()) {
            break;
        }
    }
    closing->close();
}
