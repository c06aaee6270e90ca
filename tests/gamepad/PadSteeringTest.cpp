// The pads' buttons and stick as keys: what steers, what deals, and what a resting or drifting stick does
// (nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/VirtualKeys.h"
#include "gamepad/PadSteering.h"

namespace {

PadEvent Pressed(PadControl control, std::int32_t pad = 1) {
    return {PadPressed, control, 0, pad};
}

PadEvent Moved(PadControl axis, int value, std::int32_t pad = 1) {
    return {PadMoved, axis, static_cast<std::int16_t>(value), pad};
}

// The keys a sequence of stick positions gives on one pad. As a pad reports them, each position comes as
// the axes that changed, the horizontal one first.
std::vector<std::uint16_t> KeysOfStick(const std::vector<std::pair<int, int>>& path) {
    PadSteering steering;
    steering.take({PadAdded, PadSouth, 0, 1});
    std::vector<std::uint16_t> keys;
    int lastX = 0;
    int lastY = 0;
    const auto move = [&](PadControl axis, int value, int& last) {
        if (value != last) {
            last = value;
            if (const std::uint16_t key = steering.take(Moved(axis, value))) {
                keys.push_back(key);
            }
        }
    };
    for (const auto& [x, y] : path) {
        move(PadStickX, x, lastX);
        move(PadStickY, y, lastY);
    }
    return keys;
}

} // namespace

TEST(PadSteering, EachButtonStandsForItsKey) {
    const struct {
        PadControl control;
        std::uint16_t key;
    } cases[] = {
        {PadUp, vk::Up},       {PadDown, vk::Down},   {PadLeft, vk::Left},
        {PadRight, vk::Right}, {PadSouth, vk::Space}, {PadStart, vk::Space},
    };
    PadSteering steering;
    for (const auto& [control, key] : cases) {
        SCOPED_TRACE(control);
        EXPECT_EQ(steering.take(Pressed(control)), key);
        EXPECT_EQ(steering.take(Pressed(control)), key) << "every press counts, as every key press does";
    }
}

TEST(PadSteering, TheStickSteersByItsStrongerAxisOncePastHalfWay) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> path;
        std::vector<std::uint16_t> keys;
    } cases[] = {
        {"left", {{-32768, 0}}, {vk::Left}},
        {"right", {{32767, 0}}, {vk::Right}},
        {"up", {{0, -32768}}, {vk::Up}},
        {"down", {{0, 32767}}, {vk::Down}},
        {"just past half way", {{16384, 0}}, {vk::Right}},
        {"a diagonal leaning up", {{15000, 0}, {15000, -25000}}, {vk::Up}},
        {"a diagonal leaning left", {{0, 15000}, {-26000, 15000}}, {vk::Left}},
        // Dead zone: a resting stick, a worn one, and one pushed not quite half way.
        {"resting", {{0, 0}, {120, -80}}, {}},
        {"drifting", {{3000, 2000}, {-4000, 5000}, {6000, -6000}}, {}},
        {"short of half way", {{16383, 0}, {0, -16383}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeysOfStick(c.path), c.keys);
    }
}

TEST(PadSteering, AHeldStickTurnsOnceAndLetsGoOnlyNearTheMiddle) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> path;
        std::vector<std::uint16_t> keys;
    } cases[] = {
        {"held, moving about in its direction", {{-30000, 0}, {-20000, 3000}, {-32768, -2000}}, {vk::Left}},
        // Hysteresis: back under half way but not under a third is still held.
        {"wavering at the threshold",
         {{-17000, 0}, {-15000, 0}, {-17000, 0}, {-12000, 0}, {-18000, 0}},
         {vk::Left}},
        {"let go and pushed again", {{-17000, 0}, {-10000, 0}, {-17000, 0}}, {vk::Left, vk::Left}},
        {"back at exactly a third is still held", {{-17000, 0}, {-10923, 0}, {-17000, 0}}, {vk::Left}},
        {"one under a third lets go", {{-17000, 0}, {-10922, 0}, {-17000, 0}}, {vk::Left, vk::Left}},
        {"released through the middle", {{0, -30000}, {0, 0}, {0, 30000}}, {vk::Up, vk::Down}},
        {"flicked across without a stop", {{-30000, 0}, {30000, 0}}, {vk::Left, vk::Right}},
        // Rolled from one direction into the next: the new axis must lead clearly.
        {"rolled a quarter turn",
         {{-30000, 0}, {-25000, -20000}, {-20000, -25000}, {-5000, -30000}},
         {vk::Left, vk::Up}},
        {"held on the diagonal, wobbling",
         {{-24000, -23000}, {-23000, -24000}, {-24500, -22500}, {-22000, -25000}},
         {vk::Left}},
        {"turning needs half way too", {{-17000, 0}, {-11000, -15500}}, {vk::Left}},
        // Up is held when the stick lands on the down-right diagonal: the tie goes to the horizontal axis.
        {"flicked from up onto a diagonal", {{0, -30000}, {20000, 20000}}, {vk::Up, vk::Right}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeysOfStick(c.path), c.keys);
    }
}

TEST(PadSteering, EachPadHasAStickOfItsOwnAndARemovedPadStartsAfresh) {
    PadSteering steering;
    steering.take({PadAdded, PadSouth, 0, 1});
    steering.take({PadAdded, PadSouth, 0, 2});
    EXPECT_EQ(steering.padCount(), 2u);
    EXPECT_EQ(steering.take(Moved(PadStickX, -30000, 1)), vk::Left);
    EXPECT_EQ(steering.take(Moved(PadStickX, -30000, 2)), vk::Left) << "held on pad 1 only";
    EXPECT_EQ(steering.take(Moved(PadStickY, 30000, 2)), 0) << "pad 2 holds left, down does not lead";
    EXPECT_EQ(steering.take(Moved(PadStickX, 0, 2)), vk::Down);

    steering.take({PadRemoved, PadSouth, 0, 1});
    EXPECT_EQ(steering.padCount(), 1u);
    steering.take({PadAdded, PadSouth, 0, 1});
    EXPECT_EQ(steering.take(Moved(PadStickX, -30000, 1)), vk::Left) << "the old pad's held stick is gone";
}
