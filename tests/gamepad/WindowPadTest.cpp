// A pad playing the real window: its keys enter through FormKeyDown, so the rules hold for it as for the
// keyboard, and only while the window is active.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "VirtualPads.h"
#include "support/GameFixture.h"

namespace {

class WindowPad : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        form->pads->places = devices.places();
        form->Timer->setInterval(100000); // no step may end a run meanwhile
        // Counts what the pads hand on, whether the window takes it or not.
        const auto forward = form->pads->onKey;
        form->pads->onKey = [this, forward](std::uint16_t key) {
            ++handed;
            forward(key);
        };
        // As the first frame would, but before it, so that the scratch folder is the one watched.
        form->pads->start();
        form->show();
        activate(form.get());
    }

    static void activate(QWidget* window) {
        for (int attempt = 0; attempt < 5 && !window->isActiveWindow(); ++attempt) {
            window->activateWindow();
            (void)QTest::qWaitForWindowActive(window); // tried again below when it did not
        }
        ASSERT_TRUE(window->isActiveWindow());
    }

    std::int32_t plug() {
        const std::size_t before = form->pads->padCount();
        const std::int32_t id = devices.plug(*form->pads);
        EXPECT_TRUE(WaitFor([&] { return form->pads->padCount() == before + 1; }));
        return id;
    }

    // Presses a button and waits until the pads have handed its key on.
    void press(std::int32_t id, int button) {
        const int before = handed;
        VirtualPads::hold(*form->pads, id, button, true);
        EXPECT_TRUE(WaitFor([&] { return handed > before; }));
        VirtualPads::hold(*form->pads, id, button, false);
    }

    VirtualPads devices;
    int handed = 0;
};

} // namespace

TEST_F(WindowPad, APadDealsStartsARunAndSteersItAsTheKeysDo) {
    const std::int32_t pad = plug();
    ASSERT_EQ(form->game->state, gsTitle);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(form->game->state, gsReady);
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(form->game->state, gsPlaying) << "a direction on a ready board starts the run";
    EXPECT_EQ(form->game->player.dy, 1);

    const int before = handed;
    VirtualPads::tilt(*form->pads, pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    ASSERT_TRUE(WaitFor([&] { return handed > before; }));
    EXPECT_EQ(form->game->player.dx, -1) << "the last direction wins";
    EXPECT_EQ(form->game->player.dy, 0);
}

TEST_F(WindowPad, APadIsIgnoredWhileTheWindowIsInactive) {
    const std::int32_t pad = plug();
    QWidget other;
    other.show();
    activate(&other);
    press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(form->game->state, gsTitle);

    activate(form.get());
    press(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(form->game->state, gsReady);
}

TEST_F(WindowPad, PadsPluggedInAndOutDuringARunJustSteerOrStop) {
    const std::int32_t first = plug();
    press(first, SDL_CONTROLLER_BUTTON_A);
    press(first, SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(form->game->state, gsPlaying);

    const std::int32_t second = plug();
    press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(form->game->player.dx, 1);

    devices.unplug(*form->pads, first);
    ASSERT_TRUE(WaitFor([&] { return form->pads->padCount() == 1; }));
    EXPECT_EQ(form->game->state, gsPlaying) << "an unplugged pad only stops steering";
    EXPECT_EQ(form->game->player.dx, 1);
    press(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(form->game->player.dy, 1);
    devices.unplug(*form->pads, second);
}
