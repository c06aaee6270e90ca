// The game's rules alone, with a recording front end: no window, no sound, no files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "game/AppGame.h"
#include "game/Random.h"
#include "game/VirtualKeys.h"
#include "support/RecordingFrontEnd.h"

// Every deal in these tests comes from this seed, set after the board has seeded the generator with the
// time: no test depends on the time of day.
inline constexpr unsigned CoreSeed = 1;

class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        SeedRandom(CoreSeed);
        frontEnd.board = &game.board;
        game.ChangeState(gsTitle);
        frontEnd.Clear();
    }

    // A ready board laid out by hand: the marker at (x, y) and targets at the given cells.
    void layOutReadyBoard(int x, int y, std::initializer_list<std::pair<int, int>> targets) {
        game.FormKeyDown(vk::Space);
        AppPattern& board = game.board;
        board.FillAll(ckEmpty);
        game.player.x = x;
        game.player.y = y;
        board.SetCell(x, y, ckAvatar);
        for (const auto& [tx, ty] : targets) {
            board.SetCell(tx, ty, ckTarget);
        }
        board.ClearDirty();
        frontEnd.Clear();
    }

    RecordingFrontEnd frontEnd;
    AppGame game{frontEnd};
};

inline bool operator==(const CellPos& a, const CellPos& b) {
    return a.x == b.x && a.y == b.y;
}

inline void PrintTo(const CellPos& cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}
