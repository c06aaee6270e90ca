// Golden replays: inputs played through the real rules, every board and status line compared with files
// worked out from the rules' description by tests/game/replays/expected.py.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/AppGame.h"
#include "game/Random.h"
#include "support/RecordingFrontEnd.h"

namespace {

// Reads a replay file into a seed and a list of steps, plays the steps through AppGame and
// compares the whole board and the status line after each one. One game runs through the file, so
// every step depends on those before it.
struct Step {
    std::string command;
    std::vector<std::string> expected; // sixteen board rows, then "status ..."
};

struct Replay {
    unsigned seed = 0;
    std::vector<Step> steps;
};

// "seed 42" sets the seed, "> key 20" opens a step, and any other line belongs to the step opened
// last; before the first step it is dropped. A file that cannot be opened gives no steps, which
// the size check in the test catches.
Replay ReadReplay(const std::string& path) {
    Replay replay;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("seed ", 0) == 0) {
            replay.seed = static_cast<unsigned>(std::stoul(line.substr(5)));
        } else if (line.rfind("> ", 0) == 0) {
            replay.steps.push_back(Step{line.substr(2), {}});
        } else if (!replay.steps.empty()) {
            replay.steps.back().expected.push_back(line);
        }
    }
    return replay;
}

// One string per row, top to bottom. The cell's value picks its letter, so the letters must keep
// the order of the kinds.
std::vector<std::string> Picture(const AppGame& game, const std::string& status) {
    static const char Kinds[] = {'.', '#', 'T', 'X', 'A'};
    std::vector<std::string> rows;
    for (int y = 0; y < BoardSize; ++y) {
        std::string row;
        for (int x = 0; x < BoardSize; ++x) {
            row += Kinds[game.board.GetCell(x, y)];
        }
        rows.push_back(row);
    }
    rows.push_back("status " + status);
    return rows;
}

} // namespace

class Replays : public ::testing::TestWithParam<const char*> {};

TEST_P(Replays, EveryStepMatchesTheRulesWorkedByHand) {
    const Replay replay = ReadReplay(std::string(VORNIDEL_REPLAY_FOLDER) + "/" + GetParam() + ".replay");
    ASSERT_GT(replay.steps.size(), 100u) << "replay file missing or cut short";

    RecordingFrontEnd frontEnd;
    AppGame game(frontEnd);
    frontEnd.board = &game.board;
    // Seeding must precede the first command, as deals draw from this generator.
    SeedRandom(replay.seed);
    for (std::size_t i = 0; i < replay.steps.size(); ++i) {
        const std::string& command = replay.steps[i].command;
        if (command == "title") {
            game.ChangeState(gsTitle);
        } else if (command == "tick") {
            game.TimerTimer();
        } else if (command.rfind("key ", 0) == 0) {
            // Key codes are hexadecimal: "key 20" sends 0x20, the space bar.
            game.FormKeyDown(static_cast<std::uint16_t>(std::stoul(command.substr(4), nullptr, 16)));
        } else {
            FAIL() << "unknown command '" << command << "'";
        }
        // Stops at the first difference, since later boards would only repeat it.
        ASSERT_EQ(Picture(game, frontEnd.status), replay.steps[i].expected)
            << "after step " << i << " (" << command << ")";
        frontEnd.Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Replays, ::testing::Values("first-deals", "long-run"), [](const auto& param) {
    std::string name = param.param;
    std::erase(name, '-');
    return name;
});
