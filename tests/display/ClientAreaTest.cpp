// How copies reach the window: each at once, or all together when a hold ends.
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
    std::vector<QRegion> paints;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            paints.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

class ClientAreaCopies : public ::testing::Test {
protected:
    void SetUp() override {
        area.onPaint = [](QPainter& painter) { painter.fillRect(0, 0, 304, 332, Qt::darkGreen); };
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        QCoreApplication::processEvents();
        area.installEventFilter(&log);
    }

    ClientArea area;
    PaintLog log;
    const QRect cells[3] = {QRect(8, 8, 19, 19), QRect(46, 27, 19, 19), QRect(0, 296, 304, 36)};
};

TEST_F(ClientAreaCopies, WithoutAHoldEachCopyIsPaintedAtOnce) {
    for (const QRect& cell : cells) {
        area.CopyRect(cell);
        ASSERT_FALSE(log.paints.empty());
        EXPECT_EQ(log.paints.back(), QRegion(cell));
    }
    EXPECT_EQ(log.paints.size(), 3u);
}

TEST_F(ClientAreaCopies, HeldCopiesArePaintedTogetherWhenTheLastHoldEnds) {
    std::vector<QRect> observed;
    area.copyObserver = [&](const QRect& rect) { observed.push_back(rect); };
    {
        const ClientArea::Hold outer(area);
        area.CopyRect(cells[0]);
        {
            const ClientArea::Hold inner(area);
            area.CopyRect(cells[1]);
        }
        EXPECT_TRUE(log.paints.empty()) << "an inner hold's end paints nothing yet";
        area.CopyRect(cells[2]);
        EXPECT_TRUE(log.paints.empty());
    }
    ASSERT_EQ(log.paints.size(), 1u);
    EXPECT_EQ(log.paints[0], QRegion(cells[0]) + cells[1] + cells[2]);
    // Every copy is still reported as it is made.
    EXPECT_EQ(observed, (std::vector<QRect>{cells[0], cells[1], cells[2]}));

    // Nothing waits from one hold to the next, and a hold without copies paints nothing.
    { const ClientArea::Hold empty(area); }
    EXPECT_EQ(log.paints.size(), 1u);
    area.CopyRect(cells[0]);
    EXPECT_EQ(log.paints.size(), 2u);
    EXPECT_EQ(log.paints.back(), QRegion(cells[0]));
}

} // namespace
