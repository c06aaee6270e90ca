// Termination signals close the main window the way its close button does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>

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
