// Application: event delivery that keeps going after a platform failure.
#include "app/Application.h"

#include <QMessageBox>

#include "resources/AppInfo.h"
#include "settings/IniFileError.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Qt lets no exception through its event loop, so ours are caught where Qt delivers events.
    try {
        return QApplication::notify(receiver, event);
    } catch (const IniFileError& error) {
        ShowException(error);
        return false;
    }
}

void ShowException(const IniFileError& error) {
    QMessageBox box(QMessageBox::Critical, AppInfo.title, QString::fromStdString(error.what()),
                    QMessageBox::Ok);
    box.exec();
}
