// The pads from the device folder's notifications through SDL to keys: SDL loaded only for a pad, pads
// coming and going, and the player's own mappings.
#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "VirtualPads.h"
#include "game/VirtualKeys.h"

namespace {

class PadFeature : public ::testing::Test {
protected:
    void start(const std::string& mappingFile = {}) {
        pads = std::make_unique<Gamepads>(devices.places(mappingFile));
        pads->onKey = [this](std::uint16_t key) { keys.push_back(key); };
        pads->start();
    }

    // Presses and lets go of a button; the keys that came for it. A press that should give none is given
    // a moment; a key it gave late would show in the next press's keys.
    std::vector<std::uint16_t> press(std::int32_t id, int button, bool givesKey = true) {
        const std::size_t before = keys.size();
        VirtualPads::hold(*pads, id, button, true);
        WaitFor([&] { return keys.size() > before; }, givesKey ? 5000 : 300);
        VirtualPads::hold(*pads, id, button, false);
        return {keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end()};
    }

    // Pushes the stick to (x, y) and back to the middle; the keys that came for it.
    std::vector<std::uint16_t> push(std::int32_t id, int x, int y, bool givesKey = true) {
        const std::size_t before = keys.size();
        VirtualPads::tilt(*pads, id, SDL_CONTROLLER_AXIS_LEFTX, x);
        VirtualPads::tilt(*pads, id, SDL_CONTROLLER_AXIS_LEFTY, y);
        WaitFor([&] { return keys.size() > before; }, givesKey ? 5000 : 300);
        VirtualPads::tilt(*pads, id, SDL_CONTROLLER_AXIS_LEFTX, 0);
        VirtualPads::tilt(*pads, id, SDL_CONTROLLER_AXIS_LEFTY, 0);
        return {keys.begin() + static_cast<std::ptrdiff_t>(before), keys.end()};
    }

    using Keys = std::vector<std::uint16_t>;

    void makeNode(const char* name) {
        QDir().mkpath(QString::fromStdString(devices.folder()));
        QFile node(QString::fromStdString(devices.folder() + "/" + name));
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }

    VirtualPads devices;
    std::unique_ptr<Gamepads> pads;
    std::vector<std::uint16_t> keys;
};

} // namespace

TEST_F(PadFeature, SdlIsLoadedOnlyOnceANodeThatMayBeAPadAppears) {
    start(); // the device folder does not exist yet, as /dev/input before the first input device
    QTest::qWait(50);
    makeNode("mouse0");
    QTest::qWait(200);
    EXPECT_FALSE(pads->loaded()) << "a device that is no pad leaves SDL alone";
    makeNode("event3");
    EXPECT_TRUE(WaitFor([&] { return pads->loaded(); }));
}

TEST_F(PadFeature, ANodeAlreadyThereLoadsSdlAtTheStartAndAVirtualPadIsFound) {
    makeNode("event0");
    qputenv("VORNIDEL_VIRTUAL_PAD", "1");
    start();
    qunsetenv("VORNIDEL_VIRTUAL_PAD");
    EXPECT_TRUE(pads->loaded());
    EXPECT_EQ(pads->padCount(), 1u) << "the measurements' pad, attached at the start";
}

// Without the folder's notifications (inotify's per-user limits, which busy desktops reach) the pads already
// there are still found, SDL still stays out without one, and the player is told in one line.
TEST_F(PadFeature, WithoutNotificationsThePadsAlreadyThereAreFoundAndThePlayerIsTold) {
    const struct {
        const char* what;
        bool startFails; // else every watch fails
        int error;
        const char* node;
        bool loads;
    } cases[] = {
        {"no notifications", true, EMFILE, "event0", true},
        {"no watch", false, ENOSPC, "event0", true},
        {"no watch and no pad", false, ENOSPC, "mouse0", false},
    };
    for (const auto& [what, startFails, error, node, loads] : cases) {
        SCOPED_TRACE(what);
        const VirtualPads scratch;
        QDir().mkpath(QString::fromStdString(scratch.folder()));
        QFile file(QString::fromStdString(scratch.folder() + "/" + node));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Gamepads::Places places = scratch.places();
        const auto refuse = [error] {
            errno = error;
            return -1;
        };
        if (startFails) {
            places.startNotifications = refuse;
        } else {
            places.addWatch = [refuse](int, const std::string&, std::uint32_t) { return refuse(); };
        }
        pads = std::make_unique<Gamepads>(std::move(places));
        testing::internal::CaptureStderr();
        pads->start();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(pads->loaded(), loads);
        EXPECT_EQ(said, std::string("vornidel: gamepads plugged in later are not seen: ") +
                            std::strerror(error) + "\n");
        pads.reset();
    }
}

TEST_F(PadFeature, EachButtonAndStickDirectionReachesTheGameAsItsKey) {
    start();
    const std::int32_t pad = devices.plug(*pads);
    ASSERT_GE(pad, 0);
    ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 1; })) << "the node's notification finds it";

    const struct {
        const char* what;
        int button;
        std::uint16_t key;
    } buttons[] = {
        {"south", SDL_CONTROLLER_BUTTON_A, vk::Space},
        {"start", SDL_CONTROLLER_BUTTON_START, vk::Space},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP, vk::Up},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, vk::Down},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, vk::Left},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vk::Right},
        {"east", SDL_CONTROLLER_BUTTON_B, 0},
        {"back", SDL_CONTROLLER_BUTTON_BACK, 0},
    };
    for (const auto& [what, button, key] : buttons) {
        SCOPED_TRACE(what);
        EXPECT_EQ(press(pad, button, key != 0), key != 0 ? Keys{key} : Keys{});
    }

    const struct {
        const char* what;
        int x;
        int y;
        std::uint16_t key;
    } sticks[] = {
        {"left", -32768, 0, vk::Left}, {"right", 32767, 0, vk::Right},           {"up", 0, -32768, vk::Up},
        {"down", 0, 32767, vk::Down},  {"inside the dead zone", 9000, -9000, 0},
    };
    for (const auto& [what, x, y, key] : sticks) {
        SCOPED_TRACE(what);
        EXPECT_EQ(push(pad, x, y, key != 0), key != 0 ? Keys{key} : Keys{});
    }
    // The right stick and the triggers steer nothing: the next press comes alone.
    VirtualPads::tilt(*pads, pad, SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    VirtualPads::tilt(*pads, pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_EQ(press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP), Keys{vk::Up});
}

TEST_F(PadFeature, PadsPluggedInAndOutComeAndGoAndEachSteers) {
    start();
    const std::int32_t first = devices.plug(*pads);
    ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 1; }));
    const std::int32_t second = devices.plug(*pads);
    ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 2; }));
    EXPECT_EQ(press(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT), Keys{vk::Left});
    EXPECT_EQ(press(second, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Keys{vk::Right});

    devices.unplug(*pads, first);
    ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 1; }));
    EXPECT_EQ(press(second, SDL_CONTROLLER_BUTTON_DPAD_UP), Keys{vk::Up}) << "the other pad steers on";

    const std::int32_t third = devices.plug(*pads);
    ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 2; }));
    EXPECT_EQ(push(third, 0, 32767), Keys{vk::Down});
    devices.unplug(*pads, second);
    devices.unplug(*pads, third);
    EXPECT_TRUE(WaitFor([&] { return pads->padCount() == 0; }));
}

// A joystick that SDL does not know as a pad becomes one through a mapping: from the player's file in
// their configuration folder, or from SDL_GAMECONTROLLERCONFIG, which wins over the file.
TEST_F(PadFeature, APlayersMappingMakesAJoystickAPad) {
    start();
    const std::int32_t plain = devices.plug(*pads, false);
    ASSERT_GE(plain, 0);
    char guid[64] = {};
    ASSERT_TRUE(pads->api()->virtualGuid(plain, guid, sizeof guid));
    EXPECT_EQ(press(plain, 0, false), Keys{});
    EXPECT_EQ(pads->padCount(), 0u) << "unmapped, it is no pad";
    pads.reset();

    QTemporaryDir config;
    const std::string file = config.filePath(QStringLiteral("gamecontrollerdb.txt")).toStdString();
    std::ofstream(file) << "# the player's own\n"
                        << guid << ",Test stick,a:b2,start:b3,leftx:a0,lefty:a1,platform:Linux,\n";
    const struct {
        const char* what;
        const char* environment;
        int dealing; // the button that deals
        int unmapped;
    } cases[] = {
        {"the file", nullptr, 2, 1},
        {"the environment over the file", ",Test stick,a:b1,start:b3,leftx:a0,lefty:a1,platform:Linux,", 1,
         2},
    };
    for (const auto& [what, environment, dealing, unmapped] : cases) {
        SCOPED_TRACE(what);
        if (environment != nullptr) {
            qputenv("SDL_GAMECONTROLLERCONFIG", QByteArray(guid) + environment);
        }
        start(file);
        const std::int32_t stick = devices.plug(*pads, false);
        ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 1; }));
        EXPECT_EQ(press(stick, dealing), Keys{vk::Space});
        EXPECT_EQ(press(stick, unmapped, false), Keys{});
        EXPECT_EQ(press(stick, 3), Keys{vk::Space}) << "start";
        EXPECT_EQ(push(stick, -30000, 0), Keys{vk::Left});
        pads.reset();
        qunsetenv("SDL_GAMECONTROLLERCONFIG");
    }
}

// A mapping file that is no small regular file is skipped with one line, and never holds the game up: a
// FIFO without a writer would block the reader for ever, a huge file would be read whole.
TEST_F(PadFeature, AMappingFileThatCannotBeUsedIsSkippedWithoutWaiting) {
    QTemporaryDir config;
    const std::string fifo = config.filePath(QStringLiteral("fifo")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = config.filePath(QStringLiteral("huge")).toStdString();
    {
        std::ofstream file(huge);
        file << "# " << std::string(1024 * 1024, 'x') << "\n";
    }
    const struct {
        const char* what;
        std::string path;
        const char* said; // empty: nothing
    } cases[] = {
        {"a FIFO", fifo, "not a regular file"},
        {"a folder", config.path().toStdString(), "not a regular file"},
        {"over 1 MiB", huge, "larger than 1 MiB"},
        {"missing", config.filePath(QStringLiteral("none")).toStdString(), ""},
        {"under a file", huge + "/gamecontrollerdb.txt", ""},
    };
    for (const auto& [what, path, said] : cases) {
        SCOPED_TRACE(what);
        testing::internal::CaptureStderr();
        start(path);
        ASSERT_TRUE(pads->load());
        const std::string told = testing::internal::GetCapturedStderr();
        if (*said == '\0') {
            EXPECT_EQ(told, "");
        } else {
            EXPECT_EQ(told, "vornidel: gamepad mappings not read: " + path + ": " + said + "\n");
        }
        pads.reset();
    }
}
