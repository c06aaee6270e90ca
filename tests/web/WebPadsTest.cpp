// The browser's pad states as the desktop's pad events: a button counts as it goes down, the stick as it
// moves, and a pad the page never announced steers nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/VirtualKeys.h"
#include "web/WebPads.h"

namespace {

// Wraps one WebPads so that each report returns the keys it caused, in the order they came. The
// object lives through a whole test, so each expectation depends on the reports before it.
struct Pads {
    std::vector<std::uint16_t> state(int pad, unsigned buttons, double x = 0, double y = 0) {
        std::vector<std::uint16_t> keys;
        // The callback fills a local by reference, so only keys sent before State returns are
        // seen.
        pads.State(pad, buttons, x, y, [&](std::uint16_t key) { keys.push_back(key); });
        return keys;
    }
    WebPads pads;
};

using Keys = std::vector<std::uint16_t>;

} // namespace

TEST(WebPads, AButtonCountsWhenItGoesDownAndNotWhileItIsHeld) {
    Pads p;
    p.pads.Connected(0);
    EXPECT_EQ(p.state(0, WebPads::Held(PadLeft)), Keys{vk::Left});
    EXPECT_EQ(p.state(0, WebPads::Held(PadLeft)), Keys{}) << "held, not pressed again";
    EXPECT_EQ(p.state(0, WebPads::Held(PadLeft) | WebPads::Held(PadSouth)), Keys{vk::Space});
    EXPECT_EQ(p.state(0, 0), Keys{});
    EXPECT_EQ(p.state(0, WebPads::Held(PadLeft)), Keys{vk::Left}) << "pressed again";
    // Start gives Space. The comparison is ordered: Space comes before Up, however the mask is
    // written.
    EXPECT_EQ(p.state(0, WebPads::Held(PadUp) | WebPads::Held(PadStart)), (Keys{vk::Space, vk::Up}));
}

TEST(WebPads, TheStickSteersAsTheDesktopsWithTheBrowsersScale) {
    Pads p;
    p.pads.Connected(3);
    // 0.4 is over a third, where a held direction lets go, yet it doesn't start one from rest.
    EXPECT_EQ(p.state(3, 0, -0.4, 0.1), Keys{}) << "short of half way";
    EXPECT_EQ(p.state(3, 0, -1.0, 0.0), Keys{vk::Left});
    EXPECT_EQ(p.state(3, 0, -10923.0 / 32767, 0.0), Keys{}) << "a third still holds";
    EXPECT_EQ(p.state(3, 0, -10922.0 / 32767, 0.0), Keys{}) << "under a third lets go";
    // Left can come again only because the stick let go in the reports before.
    EXPECT_EQ(p.state(3, 0, -0.9, 0.0), Keys{vk::Left}) << "and a new push turns again";
    EXPECT_EQ(p.state(3, 0, 0.0, 1.0), Keys{vk::Down}) << "flicked through the middle";

    // A second pad starts from rest, whatever pad 3 still holds.
    p.pads.Connected(4);
    EXPECT_EQ(p.state(4, 0, 1e300, 0.0), Keys{vk::Right}) << "beyond the range counts as its end";
    EXPECT_EQ(p.state(4, 0, std::nan(""), 0.0), Keys{}) << "no number is the middle";
    EXPECT_EQ(p.state(4, 0, 1.0, 0.0), Keys{vk::Right}) << "so the next push turns again";
}

TEST(WebPads, OnlyAnnouncedPadsSteerAndAGoneOneStartsAfresh) {
    Pads p;
    EXPECT_EQ(p.state(1, WebPads::Held(PadRight), 1.0, 0.0), Keys{}) << "never announced";
    p.pads.Connected(1);
    // The push ignored before the announcement left nothing held, so the same position now counts
    // as new.
    EXPECT_EQ(p.state(1, 0, 1.0, 0.0), Keys{vk::Right});
    p.pads.Disconnected(1);
    EXPECT_EQ(p.state(1, 0, -1.0, 0.0), Keys{}) << "gone";
    p.pads.Connected(1);
    // Right was held when the pad went; it counts again here, after the button's key.
    EXPECT_EQ(p.state(1, WebPads::Held(PadDown), 1.0, 0.0), (Keys{vk::Down, vk::Right}))
        << "a pad that comes again holds nothing";
}
