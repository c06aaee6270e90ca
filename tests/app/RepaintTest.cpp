// Whatever one event changes reaches the window in one repaint, for every way into the rules.
#include <gtest/gtest.h>

#include <QAction>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>

#include "support/GameFixture.h"

namespace {

// Counts the paints the client area gets.
class PaintCount : public QObject {
public:
    int paints = 0;
    // Gathers the region of each paint, so the coverage check at the end holds against their union
    // even when the count is wrong.
    QRegion painted;

protected:
    // Returning false passes the event on, so the client area still paints itself and the copies
    // under test still happen.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

enum class Before { Title, Ready, Playing };

// `name` becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct EntryPoint {
    const char* name;
    Before state;
    std::function<void(TSys&)> event;
};

class Repaints : public GameFixture, public ::testing::WithParamInterface<EntryPoint> {};

TEST_P(Repaints, OneEventChangesTheWindowInOneRepaint) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    if (GetParam().state != Before::Title) {
        form->FormKeyDown(0x20); // Space deals
    }
    if (GetParam().state == Before::Playing) {
        form->FormKeyDown(0x27); // Right starts the run
    }
    QCoreApplication::processEvents();
    // Setting up has painted too. Its events are processed first, then its copies are dropped and
    // the filter goes in, so only the tested event is measured.
    copies.clear();
    PaintCount count;
    form->client->installEventFilter(&count);

    GetParam().event(*form);
    // Qt delivers requested updates from the event loop and merges those still pending; without
    // this call no such paint would have been counted yet.
    QCoreApplication::processEvents();

    ASSERT_FALSE(copies.empty()) << "the event changed nothing to show";
    EXPECT_EQ(count.paints, 1);
    QRegion copied;
    for (const QRect& rect : copies) {
        copied += rect;
    }
    // The check goes one way: the repaint may cover more than was copied, but a copy outside it
    // leaves a rest and fails.
    EXPECT_TRUE((copied - count.painted).isEmpty()) << "every copy is in the one repaint";
}

// A tick as the timer delivers it.
void tick(TSys& form) {
    ASSERT_TRUE(form.Timer->isActive());
    QTimerEvent event(form.Timer->timerId());
    // Sent straight to the timer object, the tick is handled before this returns, with no wait for
    // the interval.
    QCoreApplication::sendEvent(form.Timer, &event);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayIn, Repaints,
    ::testing::Values(
        EntryPoint{"SpaceKey", Before::Title, [](TSys& f) { QTest::keyClick(&f, Qt::Key_Space); }},
        EntryPoint{"ArrowKeyStartsARun", Before::Ready, [](TSys& f) { QTest::keyClick(&f, Qt::Key_Left); }},
        EntryPoint{"Click", Before::Title, [](TSys& f) { QTest::mouseClick(f.client, Qt::LeftButton); }},
        EntryPoint{"Tick", Before::Playing, tick},
        EntryPoint{"MenuStart", Before::Title, [](TSys& f) { f.MainMenu_Game_Start->trigger(); }},
        EntryPoint{"PopUpStart", Before::Playing, [](TSys& f) { f.PopupMenu_Start->trigger(); }},
        // What the window's state change calls when the window is minimised.
        EntryPoint{"Minimising", Before::Playing, [](TSys& f) { f.ApplicationMinimize(); }}),
    [](const ::testing::TestParamInfo<EntryPoint>& entry) { return std::string(entry.param.name); });

} // namespace
