// TerminationSignals: the end of a desktop session, a plain kill or Ctrl+C closes the main window the
// way its close button does, so the game shuts down as usual and keeps its settings.
#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;
class QWidget;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Catches SIGTERM, SIGHUP and SIGINT from now on, until destroyed. A child of the window, so it
    // lives through the window's shutdown. Catches nothing while another instance exists or when the
    // system refuses the pipe.
    explicit TerminationSignals(QWidget* window);
    ~TerminationSignals() override;

private:
    void closeWindows();

    QWidget* closing;
    QSocketNotifier* notifier = nullptr;
    int readEnd = -1;
    struct sigaction previous[3]{};
};
