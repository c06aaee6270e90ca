// One tick of a run: walking, wrapping, hits, fresh deals and the end of a run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/VirtualKeys.h"
#include "support/BoardChecks.h"
#include "support/GameFixture.h"

namespace {

QRect cellSquare(int x, int y) {
    return QRect(8 + 18 * x, 8 + 18 * y, 18, 18);
}

} // namespace

struct WrapCase {
    int x;
    int y;
    std::uint16_t key;
    int nextX;
    int nextY;
};

class Wrapping : public GameFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, LeavingOneEdgeEntersAtTheOpposite) {
    const WrapCase& c = GetParam();
    layOutReadyBoard(c.x, c.y, {});
    form->FormKeyDown(c.key);
    copies.clear();
    form->TimerTimer();
    EXPECT_EQ(form->player.x, c.nextX);
    EXPECT_EQ(form->player.y, c.nextY);
    EXPECT_EQ(form->board->GetCell(c.nextX, c.nextY), ckTrail);
    EXPECT_EQ(form->board->GetCell(c.x, c.y), ckTrail);
    // A plain step redraws just the cell it entered: no score, no status text.
    EXPECT_EQ(copies, std::vector<QRect>{cellSquare(c.nextX, c.nextY)});
    EXPECT_EQ(form->player.score, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, Wrapping,
                         ::testing::Values(WrapCase{0, 5, vk::Left, 15, 5}, WrapCase{15, 5, vk::KeyF, 0, 5},
                                           WrapCase{5, 0, vk::Up, 5, 15}, WrapCase{5, 15, vk::KeyD, 5, 0},
                                           WrapCase{0, 0, vk::KeyS, 15, 0},
                                           WrapCase{15, 15, vk::Down, 15, 0}));

using Tick = GameFixture;

TEST_F(Tick, ReversingWalksBackOverTheTrailUnharmed) {
    layOutReadyBoard(3, 3, {});
    form->FormKeyDown(vk::Right);
    form->TimerTimer();
    form->TimerTimer();
    form->FormKeyDown(vk::Up);
    form->FormKeyDown(vk::Left); // only the last key before a tick counts
    form->TimerTimer();
    form->TimerTimer();
    form->TimerTimer();
    EXPECT_EQ(form->state, gsPlaying);
    EXPECT_EQ(form->player.x, 2);
    EXPECT_EQ(form->player.y, 3);
    for (int x = 2; x <= 5; ++x) {
        EXPECT_EQ(form->board->GetCell(x, 3), ckTrail) << x;
    }
}

TEST_F(Tick, AHitConsumesTwoTargetsThrowsTheMarkerAndScores) {
    layOutReadyBoard(5, 5, {{6, 5}, {10, 10}, {12, 3}, {1, 14}});
    form->FormKeyDown(vk::Right);
    std::srand(42);
    std::rand();
    const int secondDraw = std::rand();
    std::srand(42);
    form->TimerTimer();

    EXPECT_EQ(std::rand(), secondDraw) << "a plain hit takes exactly one draw";
    EXPECT_EQ(form->board->GetCell(6, 5), ckSpent);
    EXPECT_EQ(form->board->TargetCount(), 2);
    EXPECT_EQ(form->board->GetCell(form->player.x, form->player.y), ckSpent);
    EXPECT_FALSE(form->player.x == 6 && form->player.y == 5);
    EXPECT_EQ(form->player.score, 1);
    EXPECT_TRUE(statusShows(QStringLiteral("Score : 1")));
    ExpectBoardConsistent(*form->board);
}

TEST_F(Tick, TheLandingTargetIsTheRegistryEntryTheDrawPicks) {
    // After (6, 5) leaves the registry, the last entry (12, 3) fills its hole: [(12, 3), (10, 10)].
    for (unsigned seed = 1; seed <= 8; ++seed) {
        layOutReadyBoard(5, 5, {{6, 5}, {10, 10}, {12, 3}});
        form->FormKeyDown(vk::Right);
        std::srand(seed);
        const int pick = std::rand() % 2;
        std::srand(seed);
        form->TimerTimer();
        const CellPos expected = pick == 0 ? CellPos{12, 3} : CellPos{10, 10};
        EXPECT_EQ(form->player.x, expected.x) << seed;
        EXPECT_EQ(form->player.y, expected.y) << seed;
        form->FormKeyDown(vk::Space);
    }
}

TEST_F(Tick, TheHitThatEndsADealClearsTheSpentCellsAndDealsAroundTheMarker) {
    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}});
    form->board->SetCell(2, 2, ckSpent); // left over from earlier hits of this deal
    form->FormKeyDown(vk::Right);
    form->TimerTimer();

    const AppPattern& board = *form->board;
    EXPECT_EQ(form->player.x, 9);
    EXPECT_EQ(form->player.y, 9);
    EXPECT_EQ(board.GetCell(9, 9), ckEmpty);
    EXPECT_EQ(board.TargetCount(), 16);
    ExpectOneTargetPerRowAndColumn(board);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            ASSERT_NE(board.GetCell(x, y), ckSpent);
        }
    }
    // The trail stays unless the deal landed on it.
    EXPECT_TRUE(board.GetCell(5, 5) == ckTrail || board.GetCell(5, 5) == ckTarget);
    EXPECT_EQ(form->player.score, 1);
    EXPECT_TRUE(statusShows(QStringLiteral("Score : 1")));
    EXPECT_EQ(board.DirtyCount(), 0);
}

TEST_F(Tick, AHitThatEndsADealTakesOneDrawThenADeal) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        layOutReadyBoard(5, 5, {{6, 5}, {9, 9}});
        form->FormKeyDown(vk::Right);
        std::srand(seed);
        int draws[40];
        for (int& d : draws) {
            d = std::rand();
        }
        std::srand(seed);
        form->TimerTimer();
        const int next = std::rand();
        ASSERT_TRUE(next == draws[33] || next == draws[34]) << "seed " << seed;
        form->FormKeyDown(vk::Space);
    }
}

TEST_F(Tick, TheOnlyLiveTargetLeavesTheMarkerOnTheCellItReached) {
    layOutReadyBoard(5, 5, {{6, 5}});
    form->FormKeyDown(vk::Right);
    form->TimerTimer();
    EXPECT_EQ(form->player.x, 6);
    EXPECT_EQ(form->player.y, 5);
    EXPECT_EQ(form->board->TargetCount(), 16);
    EXPECT_NE(form->board->GetCell(6, 5), ckTarget);
}

TEST_F(Tick, SteppingOntoAConsumedTargetEndsTheRunWhereTheMarkerStood) {
    layOutReadyBoard(5, 5, {{8, 8}});
    form->board->SetCell(5, 6, ckSpent);
    form->FormKeyDown(vk::Down);
    form->player.score = 3;
    form->TimerTimer();
    EXPECT_EQ(form->state, gsGameOver);
    EXPECT_EQ(form->player.x, 5);
    EXPECT_EQ(form->player.y, 5);
    EXPECT_EQ(form->player.score, 3);
    EXPECT_EQ(form->board->GetCell(5, 6), ckSpent);
}

TEST_F(Tick, ACellOfAnotherKindStopsTheMarkerWithoutEndingTheRun) {
    layOutReadyBoard(5, 5, {});
    form->board->SetCell(6, 5, ckAvatar);
    form->FormKeyDown(vk::Right);
    form->TimerTimer();
    EXPECT_EQ(form->state, gsPlaying);
    EXPECT_EQ(form->player.x, 5);
}
