// The application's default handler: our platform's exceptions are shown and the loop goes on.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include "app/Application.h"
#include "resources/AppInfo.h"
#include "settings/IniFileError.h"

namespace {

class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            throw IniFileError("The disk is full.");
        }
        return QObject::event(e);
    }
};

} // namespace

TEST(Application, AnIniFileErrorFromAHandlerIsShownWithTheTitleAndTheLoopGoesOn) {
    int argc = 1;
    char name[] = "application_tests";
    char* argv[] = {name, nullptr};
    Application application(argc, argv);
    // No main window here: closing the box must not end the loop by itself.
    Application::setQuitOnLastWindowClosed(false);

    QString caption;
    QString text;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    watch.start();

    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    bool loopWentOn = false;
    QTimer::singleShot(300, [&] {
        loopWentOn = true;
        QCoreApplication::quit();
    });
    Application::exec();

    EXPECT_EQ(caption, AppInfo.title);
    EXPECT_EQ(text, QStringLiteral("The disk is full."));
    EXPECT_TRUE(loopWentOn);
}
