// Termination signals close the main window the way its close button does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "platform/MessageBox.h"
#include "platform/TerminationSignals.h"

namespace {

class Window : public QWidget {
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        QWidget::closeEvent(event);
    }
};

class TerminationSignalsTest : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(true); }
};

TEST_F(TerminationSignalsTest, EachSignalClosesTheWindowThroughItsCloseEvent) {
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        Window window;
        window.show();
        new TerminationSignals(&window);
        ASSERT_EQ(::raise(number), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000)) << number;
        EXPECT_EQ(window.closeEvents, 1) << number;
    }
}

TEST_F(TerminationSignalsTest, AnOpenDialogIsClosedFirst) {
    Window window;
    window.show();
    new TerminationSignals(&window);
    QDialog dialog(&window);
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

// The signal handled in the events a command lets through before its dialog opens: the window has
// closed, and neither the command's dialog nor a message box opens over nothing.
TEST_F(TerminationSignalsTest, NoDialogOpensOnceTheWindowHasClosed) {
    Window window;
    window.show();
    new TerminationSignals(&window);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
    // A box that opens anyway is closed from here, so that the fault fails the test instead of hanging it.
    int opened = 0;
    QTimer sweeper;
    QObject::connect(&sweeper, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    });
    sweeper.start(100);
    QDialog dialog(&window);
    EXPECT_EQ(ShowModal(dialog), mrCancel);
    EXPECT_EQ(MessageBox(&window, QStringLiteral("Sure?"), QStringLiteral("Help"), MB_OKCANCEL), 2);
    EXPECT_EQ(opened, 0);
}

void markerHandler(int) {}

TEST_F(TerminationSignalsTest, TheHandlersBeforeComeBackWhenItEnds) {
    struct sigaction marker {};
    marker.sa_handler = markerHandler;
    sigemptyset(&marker.sa_mask);
    struct sigaction saved[3]{};
    const int numbers[] = {SIGTERM, SIGHUP, SIGINT};
    for (int i = 0; i < 3; ++i) {
        ::sigaction(numbers[i], &marker, &saved[i]);
    }
    {
        Window window;
        new TerminationSignals(&window);
        struct sigaction during {};
        ::sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, markerHandler);
    }
    for (int i = 0; i < 3; ++i) {
        struct sigaction after {};
        ::sigaction(numbers[i], &saved[i], &after);
        EXPECT_EQ(after.sa_handler, markerHandler) << numbers[i];
    }
}

} // namespace
