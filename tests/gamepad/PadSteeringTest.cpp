// The pads' buttons and stick as keys: what steers, what deals, and what a resting or drifting stick does
// (nothing). The cases are the table in steering.txt, which the browser's pad tests read too.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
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

const std::map<std::string, std::uint16_t> Keys = {
    {"Up", vk::Up}, {"Down", vk::Down}, {"Left", vk::Left}, {"Right", vk::Right}, {"Space", vk::Space},
};

const std::map<std::string, PadControl> Controls = {
    {"Up", PadUp},       {"Down", PadDown},   {"Left", PadLeft},
    {"Right", PadRight}, {"South", PadSouth}, {"Start", PadStart},
};

// The lines of one section of the table, without comments and blank lines.
std::vector<std::string> Section(const std::string& name) {
    std::ifstream in(VORNIDEL_STEERING_CASES);
    std::vector<std::string> lines;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            inside = line == "[" + name + "]";
        } else if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::uint16_t KeyNamed(const std::string& name) {
    const auto key = Keys.find(name);
    return key == Keys.end() ? 0 : key->second;
}

struct StickCase {
    std::string what;
    std::vector<std::pair<int, int>> path;
    std::vector<std::uint16_t> keys;
};

// "name: x,y x,y -> keys"; a line that does not read so gives a case without a path, which fails.
StickCase ReadStickCase(const std::string& line) {
    StickCase c{line, {}, {}};
    const auto colon = line.find(": ");
    const auto arrow = line.find(" ->");
    if (colon == std::string::npos || arrow == std::string::npos || arrow < colon) {
        return c;
    }
    c.what = line.substr(0, colon);
    std::istringstream positions(line.substr(colon + 2, arrow - colon - 2));
    std::string position;
    while (positions >> position) {
        std::istringstream pair(position);
        int x = 0;
        int y = 0;
        char comma = 0;
        if (!(pair >> x >> comma >> y) || comma != ',' || !pair.eof()) {
            c.path.clear();
            return c;
        }
        c.path.emplace_back(x, y);
    }
    std::istringstream keys(line.substr(arrow + 3));
    std::string key;
    while (keys >> key) {
        c.keys.push_back(KeyNamed(key));
    }
    return c;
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

// Every case of a section of the table, through one pad's steering.
void ExpectStickCases(const std::string& section) {
    const std::vector<std::string> lines = Section(section);
    ASSERT_FALSE(lines.empty()) << "no [" << section << "] in " VORNIDEL_STEERING_CASES;
    for (const std::string& line : lines) {
        const StickCase c = ReadStickCase(line);
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.path.empty()) << "a case reads \"name: x,y x,y -> keys\"";
        EXPECT_EQ(KeysOfStick(c.path), c.keys);
    }
}

} // namespace

TEST(PadSteering, EachButtonStandsForItsKey) {
    const std::vector<std::string> lines = Section("buttons");
    ASSERT_EQ(lines.size(), Controls.size()) << "every control has its line in " VORNIDEL_STEERING_CASES;
    PadSteering steering;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        std::istringstream fields(line);
        std::string control;
        std::string key;
        fields >> control >> key;
        ASSERT_EQ(Controls.count(control), 1u);
        ASSERT_NE(KeyNamed(key), 0);
        EXPECT_EQ(steering.take(Pressed(Controls.at(control))), KeyNamed(key));
        EXPECT_EQ(steering.take(Pressed(Controls.at(control))), KeyNamed(key))
            << "every press counts, as every key press does";
    }
}

TEST(PadSteering, TheStickSteersByItsStrongerAxisOncePastHalfWay) {
    ExpectStickCases("pushed past half way");
}

TEST(PadSteering, AHeldStickTurnsOnceAndLetsGoOnlyNearTheMiddle) {
    ExpectStickCases("held");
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
