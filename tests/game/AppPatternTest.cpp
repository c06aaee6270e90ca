// The board: its grid, its dirty list, its target registry and the deal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "game/AppPattern.h"
#include "game/Random.h"
#include "support/BoardChecks.h"

namespace {

// Drives the board through its setters and the deal, then reads the dirty list and the target
// registry back as coordinate pairs. The pairs are compared in order, because both lists promise
// where an entry stands and not just that it is there. A cell is listed dirty once until
// ClearDirty, and a removed target's place is filled by the last one. The deal tests seed the
// generator first, so a deal can be repeated and its draws counted.
std::vector<std::pair<int, int>> dirtyCells(const AppPattern& board) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < board.DirtyCount(); ++i) {
        cells.emplace_back(board.DirtyCell(i).x, board.DirtyCell(i).y);
    }
    return cells;
}

std::vector<std::pair<int, int>> targetCells(const AppPattern& board) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < board.TargetCount(); ++i) {
        cells.emplace_back(board.TargetCell(i).x, board.TargetCell(i).y);
    }
    return cells;
}

} // namespace

TEST(Board, StartsEmptyWithNothingDirtyAndNoTargets) {
    const AppPattern board;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            ASSERT_EQ(board.GetCell(x, y), ckEmpty);
        }
    }
    EXPECT_EQ(board.DirtyCount(), 0);
    EXPECT_EQ(board.TargetCount(), 0);
}

// Three writes to one cell leave one entry, since the list counts cells and not writes.
TEST(Board, SettingAnUnchangedKindStillMarksTheCellDirtyOnce) {
    AppPattern board;
    board.SetCell(3, 4, ckEmpty);
    board.SetCell(3, 4, ckTrail);
    board.SetCell(3, 4, ckTrail);
    EXPECT_EQ(board.GetCell(3, 4), ckTrail);
    EXPECT_EQ(dirtyCells(board), (std::vector<std::pair<int, int>>{{3, 4}}));
}

TEST(Board, DirtyCellsAreListedInTheOrderOfTheirFirstChange) {
    AppPattern board;
    board.SetCell(5, 5, ckTrail);
    board.SetCell(0, 9, ckSpent);
    // A second change keeps the cell's first place in the list and adds no entry.
    board.SetCell(5, 5, ckAvatar);
    EXPECT_EQ(dirtyCells(board), (std::vector<std::pair<int, int>>{{5, 5}, {0, 9}}));

    board.ClearDirty();
    EXPECT_EQ(board.DirtyCount(), 0);
    board.SetCell(0, 9, ckEmpty); // dirty before the clear: listed again, first
    EXPECT_EQ(dirtyCells(board), (std::vector<std::pair<int, int>>{{0, 9}}));
}

TEST(Board, FillAllVisitsColumnsOutsideAndRowsInside) {
    AppPattern board;
    // The board is already empty, yet all 256 cells must be listed.
    board.FillAll(ckEmpty);
    ASSERT_EQ(board.DirtyCount(), 256);
    for (int i = 0; i < 256; ++i) {
        // Entry 18, for example, is column 1, row 2.
        ASSERT_EQ(board.DirtyCell(i).x, i / 16) << i;
        ASSERT_EQ(board.DirtyCell(i).y, i % 16) << i;
    }
}

TEST(Board, ReplacingATargetMovesItToTheEndOfTheRegistry) {
    AppPattern board;
    board.SetCell(1, 1, ckTarget);
    board.SetCell(2, 2, ckTarget);
    board.SetCell(3, 3, ckTarget);
    // Works as a removal followed by an append: (3,3) fills the hole at the front, giving (3,3),
    // (2,2), and then (1,1) goes to the end.
    board.SetCell(1, 1, ckTarget);
    EXPECT_EQ(targetCells(board), (std::vector<std::pair<int, int>>{{3, 3}, {2, 2}, {1, 1}}));
}

TEST(Board, RemovingATargetMovesTheLastEntryIntoTheHoleAndKeepsItFindable) {
    AppPattern board;
    board.SetCell(1, 1, ckTarget);
    board.SetCell(2, 2, ckTarget);
    board.SetCell(3, 3, ckTarget);
    board.SetCell(1, 1, ckSpent);
    EXPECT_EQ(targetCells(board), (std::vector<std::pair<int, int>>{{3, 3}, {2, 2}}));
    board.SetCell(3, 3, ckEmpty); // the moved entry is removed from its new place
    EXPECT_EQ(targetCells(board), (std::vector<std::pair<int, int>>{{2, 2}}));
    board.SetCell(2, 2, ckTrail);
    EXPECT_EQ(board.TargetCount(), 0);
    ExpectBoardConsistent(board);
}

TEST(Board, FillAllAndReplaceKindEmptyTheRegistryAndTouchOnlyWhatTheyChange) {
    AppPattern board;
    board.SetCell(0, 0, ckTarget);
    board.SetCell(4, 7, ckSpent);
    board.SetCell(9, 2, ckSpent);
    board.SetCell(6, 6, ckTrail);
    board.ClearDirty();

    board.ReplaceKind(ckSpent, ckEmpty);
    // Column order puts (4,7) before (9,2); going row by row would list them the other way round.
    EXPECT_EQ(dirtyCells(board), (std::vector<std::pair<int, int>>{{4, 7}, {9, 2}}));
    EXPECT_EQ(board.GetCell(6, 6), ckTrail);
    EXPECT_EQ(board.GetCell(0, 0), ckTarget);

    // Overwrites the target at (0,0), which must leave the registry too.
    board.FillAll(ckEmpty);
    EXPECT_EQ(board.TargetCount(), 0);
    ExpectBoardConsistent(board);
}

TEST(Board, ADealHasOneTargetPerRowAndColumnAndAvoidsTheGivenCell) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        AppPattern board;
        SeedRandom(seed);
        // Seeds 1 to 256 already take the avoided cell through every place on the board; seed 20
        // gives (4,1).
        const int ax = static_cast<int>(seed % 16);
        const int ay = static_cast<int>((seed / 16) % 16);
        board.SetCell(ax, ay, ckAvatar);
        // Puts an occupied cell in the avatar's row, wrapping at the edge (column 14 gives 1); the
        // deal must still come to sixteen targets.
        board.SetCell((ax + 3) % 16, ay, ckTrail);
        board.PlaceTargets(ax, ay);
        ASSERT_EQ(board.TargetCount(), 16);
        ExpectOneTargetPerRowAndColumn(board);
        ASSERT_EQ(board.GetCell(ax, ay), ckAvatar) << "seed " << seed;
        ExpectBoardConsistent(board);
    }
}

TEST(Board, ADealTakes32DrawsOr33WhenItMustMoveATargetOffTheAvoidedCell) {
    // Replays the draws to find, for each seed, whether the shuffle put a pair on the avoided cell.
    int sawExtraDraw = 0;
    int sawPlainDeal = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        int columns[16];
        int rows[16];
        for (int i = 0; i < 16; ++i) {
            columns[i] = rows[i] = i;
        }
        for (int i = 0; i < 16; ++i) {
            // The columns' draw comes before the rows' in each round, as in the deal being
            // replayed; swapping these lines would give other pairs. Sixteen rounds of two make
            // the 32 draws.
            std::swap(columns[i], columns[RandomDraw() % 16]);
            std::swap(rows[i], rows[RandomDraw() % 16]);
        }
        const int ax = columns[5];
        // Even seeds avoid exactly the sixth pair, which forces the extra draw. Odd seeds avoid
        // the row after it (15 wraps to 0), and as each column occurs in one pair only, no pair is
        // hit.
        const int ay = static_cast<int>(seed % 2 == 0 ? rows[5] : (rows[5] + 1) % 16);
        const bool expectsExtraDraw = seed % 2 == 0;

        AppPattern board;
        SeedRandom(seed);
        board.PlaceTargets(ax, ay);
        // The first draw after the deal shows how far the generator has moved: it must equal the
        // one that follows 32 or 33 discarded draws.
        const int next = RandomDraw();

        SeedRandom(seed);
        for (int i = 0; i < (expectsExtraDraw ? 33 : 32); ++i) {
            RandomDraw();
        }
        ASSERT_EQ(next, RandomDraw()) << "seed " << seed;
        (expectsExtraDraw ? sawExtraDraw : sawPlainDeal)++;
    }
    EXPECT_GT(sawExtraDraw, 0);
    EXPECT_GT(sawPlainDeal, 0);
}

TEST(Board, DealingOverLiveTargetsAppendsBehindThem) {
    AppPattern board;
    SeedRandom(7);
    board.PlaceTargets(0, 0);
    // Take out the targets of two rows, then deal again: the registry never double-counts a cell.
    board.SetCell(board.TargetCell(0).x, board.TargetCell(0).y, ckSpent);
    // The first removal moved the last target into slot 0, so the same index now names another
    // cell, and 16 becomes 14.
    board.SetCell(board.TargetCell(0).x, board.TargetCell(0).y, ckSpent);
    ASSERT_EQ(board.TargetCount(), 14);
    board.PlaceTargets(0, 0);
    // Only a lower bound holds: the new deal makes sixteen distinct cells targets, but some may be
    // among the 14 still live and add nothing to the count.
    EXPECT_GE(board.TargetCount(), 16);
    ExpectBoardConsistent(board);
}
