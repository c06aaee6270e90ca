// A pad playing the real window: its keys enter through FormKeyDown, so the rules hold for it as for the
// keyboard, and only while the window is active.
#include <gtest/gtest.h>

#include <QDir>
#include <QTimer>
#include <QWidget>
#include <fstream>

#include "VirtualPads.h"
#include "support/GameFixture.h"

namespace {

class WindowPad : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The player's mapping file stays the one the window chose.
        form->pads->places = devices.places(form->pads->places.mappingFile);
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

// The window reads the player's mappings from their configuration folder, as the settings' own folder.
class WindowPadMapping : public WindowPad {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // The stick's GUID, as SDL names it in a mapping.
        char guid[64] = {};
        {
            Gamepads probe(devices.places());
            ASSERT_TRUE(probe.load());
            const std::int32_t stick = probe.api()->attachVirtual(false);
            ASSERT_TRUE(probe.api()->virtualGuid(stick, guid, sizeof guid));
        }
        ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("vornidel")));
        std::ofstream(config.filePath(QStringLiteral("vornidel/gamecontrollerdb.txt")).toStdString())
            << guid << ",Test stick,a:b2,dpup:b0,platform:Linux,\n";
        WindowPad::SetUp();
    }

    void TearDown() override {
        WindowPad::TearDown();
        qunsetenv("XDG_CONFIG_HOME");
    }

    QTemporaryDir config;
};

TEST_F(WindowPadMapping, AStickMappedInThePlayersFileDealsAndSteers) {
    const std::size_t before = form->pads->padCount();
    const std::int32_t stick = devices.plug(*form->pads, false);
    ASSERT_TRUE(WaitFor([&] { return form->pads->padCount() == before + 1; }))
        << "the mapping makes it a pad";
    press(stick, 2);
    EXPECT_EQ(form->game->state, gsReady);
    press(stick, 0);
    EXPECT_EQ(form->game->state, gsPlaying);
    EXPECT_EQ(form->game->player.dy, -1);
}
