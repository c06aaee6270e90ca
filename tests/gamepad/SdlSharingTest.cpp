// The sound's thread and the pads share one SDL: they start and end its subsystems and set its hints one
// at a time, and the pads still steer after the output has opened and closed around their own start and
// end; and neither edits the environment, which the other threads may be reading. Runs with the call log
// preloaded, which counts overlapping calls and environment edits and makes each start and end slow.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "VirtualPads.h"
#include "game/VirtualKeys.h"
#include "sound/WaveFiles.h"
#include "sound/WavePlayer.h"

namespace {

// A count the preloaded call log keeps; -1 without it.
int CallLogCount(const char* name) {
    const auto count = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, name));
    return count != nullptr ? count() : -1;
}

// The sound's thread is inside a start or an end of SDL's.
bool SoundThreadChangesSdl() {
    return CallLogCount("VornidelSdlChangingAside") > 0;
}

TEST(SdlSharing, TheSoundAndThePadsTakeTurnsAndThePadStillSteers) {
    ASSERT_EQ(CallLogCount("VornidelSdlOverlaps"), 0) << "run with the call log preloaded";
    const int environmentEdits = CallLogCount("VornidelEnvironmentEdits");
    VirtualPads devices;
    WavePlayer player(std::chrono::milliseconds(50));
    const std::string image = wave::Image(wave::Pattern(480, 100, 50));
    const auto sound = WavePlayer::Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    ASSERT_NE(sound, nullptr);
    std::vector<std::uint16_t> keys;
    std::unique_ptr<Gamepads> pads;
    const auto startPads = [&] {
        pads = std::make_unique<Gamepads>(devices.places());
        pads->onKey = [&keys](std::uint16_t key) { keys.push_back(key); };
        pads->start();
        return pads->load();
    };

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The pads start while the output opens ...
        player.Play(sound.get());
        ASSERT_TRUE(WaitFor(SoundThreadChangesSdl)) << "the sound's thread starts SDL's audio";
        ASSERT_TRUE(startPads());
        ASSERT_TRUE(WaitFor([&] { return player.IsOpen(); }));
        // ... and end and start again while it closes after its quiet spell.
        ASSERT_TRUE(WaitFor(SoundThreadChangesSdl)) << "the sound's thread ends SDL's audio";
        pads.reset();
        ASSERT_TRUE(startPads());
        ASSERT_TRUE(WaitFor([&] { return !player.IsOpen(); }));
    }
    EXPECT_EQ(CallLogCount("VornidelSdlOverlaps"), 0) << "SDL's state changed by two threads at once";
    EXPECT_EQ(CallLogCount("VornidelEnvironmentEdits"), environmentEdits);

    const std::int32_t pad = devices.plug(*pads);
    ASSERT_GE(pad, 0);
    ASSERT_TRUE(WaitFor([&] { return pads->padCount() == 1; }));
    VirtualPads::hold(*pads, pad, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(WaitFor([&] { return !keys.empty(); }));
    VirtualPads::hold(*pads, pad, SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(keys, std::vector<std::uint16_t>{vk::Space});
}

} // namespace
