// How copies reach the window: all of one event together, once the event is done.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <vector>

#include "display/ClientArea.h"

namespace {

// Records the region of every paint the area gets.
class PaintLog : public QObject {
public:
    // One entry for each paint event, in order of arrival: the length counts the paints and each
    // region tells what was repainted.
    std::vector<QRegion> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast is valid only because the type was checked just above.
            paints.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        // False lets the event travel on, so the area still paints itself while it is being
        // watched.
        return false;
    }
};

class ClientAreaCopies : public ::testing::Test {
protected:
    void SetUp() override {
        area.onPaint = [](QPainter& painter) { painter.fillRect(0, 0, 304, 332, Qt::darkGreen); };
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        // Showing the window causes paints of its own. They are drained before the filter goes in,
        // so the log starts empty and the tests can count from zero.
        QCoreApplication::processEvents();
        area.installEventFilter(&log);
    }

    ClientArea area;
    PaintLog log;
    // Two cells and the status strip, none touching another, so their union stays distinct from
    // the box around them.
    const QRect cells[3] = {QRect(8, 8, 19, 19), QRect(46, 27, 19, 19), QRect(0, 296, 304, 36)};
};

TEST_F(ClientAreaCopies, CopiesWaitForTheEventsEndAndArePaintedTogether) {
    std::vector<QRect> observed;
    area.copyObserver = [&](const QRect& rect) { observed.push_back(rect); };
    for (const QRect& cell : cells) {
        area.CopyRect(cell);
    }
    EXPECT_TRUE(log.paints.empty()) << "nothing is painted while the event is still being handled";
    // Every copy is still reported as it is made.
    EXPECT_EQ(observed, (std::vector<QRect>{cells[0], cells[1], cells[2]}));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.paints.size(), 1u);
    // The region must be exactly these three rectangles. Repainting their bounding box would also
    // be a single paint, but would fail here.
    EXPECT_EQ(log.paints[0], QRegion(cells[0]) + cells[1] + cells[2]);

    // Nothing waits from one event to the next, and an event without copies paints nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.paints.size(), 1u);
    area.CopyRect(cells[0]);
    QCoreApplication::processEvents();
    ASSERT_EQ(log.paints.size(), 2u);
    EXPECT_EQ(log.paints.back(), QRegion(cells[0]));
}

TEST(ClientAreaFirstPaint, RunsWhatWaitsForItOnceAfterTheFirstPaint) {
    ClientArea area;
    area.onPaint = [](QPainter& painter) { painter.fillRect(0, 0, 304, 332, Qt::darkGreen); };
    int before = 0;
    int after = 0;
    area.AfterFirstPaint([&] { ++before; });
    QCoreApplication::processEvents();
    EXPECT_EQ(before, 0) << "nothing is painted before the area is shown";
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QTRY_COMPARE(before, 1);
    // Registered after the first paint has already happened, this must still be run, with no
    // further paint to wait for.
    area.AfterFirstPaint([&] { ++after; });
    EXPECT_EQ(after, 0) << "run from the event loop, not from inside the call";
    QTRY_COMPARE(after, 1);
    // A later paint must not run either callback again, so both counts have to stay at one.
    area.CopyRect(QRect(0, 0, 19, 19));
    QCoreApplication::processEvents();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

} // namespace
