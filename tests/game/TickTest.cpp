// One tick of a run: walking, wrapping, hits, fresh deals and the end of a run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/Random.h"
#include "support/BoardChecks.h"
#include "support/CoreFixture.h"

// Plays single ticks of a run on small hand-laid boards and compares the marker, the cells, the
// score and the front end's recorded calls with exact expectations. Each test follows the same
// order: layOutReadyBoard places the marker and the targets, FormKeyDown starts the run and sets
// the direction, and TimerTimer advances it by one step. Where draws or calls are compared, the
// seeding or clearing comes after the key press, so that only the tick itself is measured.
struct WrapCase {
    int x;
    int y;
    std::uint16_t key;
    int nextX;
    int nextY;
};

class Wrapping : public CoreFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, LeavingOneEdgeEntersAtTheOpposite) {
    const WrapCase& c = GetParam();
    layOutReadyBoard(c.x, c.y, {});
    game.FormKeyDown(c.key);
    frontEnd.Clear();
    game.TimerTimer();
    EXPECT_EQ(game.player.x, c.nextX);
    EXPECT_EQ(game.player.y, c.nextY);
    // The cell left behind reads as trail as well, although this tick does not redraw it.
    EXPECT_EQ(game.board.GetCell(c.nextX, c.nextY), ckTrail);
    EXPECT_EQ(game.board.GetCell(c.x, c.y), ckTrail);
    // A plain step redraws just the cell it entered: no score, no status text.
    EXPECT_EQ(frontEnd.calls, std::vector<std::string>{"flush"});
    EXPECT_EQ(frontEnd.flushes[0], (std::vector<CellPos>{CellPos{c.nextX, c.nextY}}));
    EXPECT_EQ(game.player.score, 0);
}

// The first four cases cross each edge once, by arrow or letter key. The last two start in
// corners, where only the coordinate along the direction may wrap: (0, 0) going left gives (15,
// 0), not (15, 15).
INSTANTIATE_TEST_SUITE_P(EveryEdge, Wrapping,
                         ::testing::Values(WrapCase{0, 5, vk::Left, 15, 5}, WrapCase{15, 5, vk::KeyF, 0, 5},
                                           WrapCase{5, 0, vk::Up, 5, 15}, WrapCase{5, 15, vk::KeyD, 5, 0},
                                           WrapCase{0, 0, vk::KeyS, 15, 0},
                                           WrapCase{15, 15, vk::Down, 15, 0}));

using Tick = CoreFixture;

// Two ticks right take the marker from x 3 to 5, then three ticks left bring it to 2, so cells 4
// and 3 are entered a second time as trail.
TEST_F(Tick, ReversingWalksBackOverTheTrailUnharmed) {
    layOutReadyBoard(3, 3, {});
    game.FormKeyDown(vk::Right);
    game.TimerTimer();
    game.TimerTimer();
    game.FormKeyDown(vk::Up);
    game.FormKeyDown(vk::Left); // only the last key before a tick counts
    game.TimerTimer();
    game.TimerTimer();
    game.TimerTimer();
    EXPECT_EQ(game.state, gsPlaying);
    EXPECT_EQ(game.player.x, 2);
    EXPECT_EQ(game.player.y, 3);
    for (int x = 2; x <= 5; ++x) {
        EXPECT_EQ(game.board.GetCell(x, 3), ckTrail) << x;
    }
}

TEST_F(Tick, AHitConsumesTwoTargetsThrowsTheMarkerAndScores) {
    layOutReadyBoard(5, 5, {{6, 5}, {10, 10}, {12, 3}, {1, 14}});
    game.FormKeyDown(vk::Right);
    // Learns the second draw of this seed and then rewinds. If the tick takes one draw, the next
    // one afterwards must be that second value.
    SeedRandom(42);
    RandomDraw();
    const int secondDraw = RandomDraw();
    SeedRandom(42);
    frontEnd.Clear();
    game.TimerTimer();

    EXPECT_EQ(RandomDraw(), secondDraw) << "a plain hit takes exactly one draw";
    // Both the target hit and the one landed on become spent, which takes four targets down to
    // two, yet the score rises by one only.
    EXPECT_EQ(game.board.GetCell(6, 5), ckSpent);
    EXPECT_EQ(game.board.TargetCount(), 2);
    EXPECT_EQ(game.board.GetCell(game.player.x, game.player.y), ckSpent);
    EXPECT_FALSE(game.player.x == 6 && game.player.y == 5);
    EXPECT_EQ(game.player.score, 1);
    EXPECT_EQ(frontEnd.status, "Score : 1");
    ExpectBoardConsistent(game.board);
    // The effect starts before the two cells are drawn, the score line comes last.
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"effect 1", "flush", "status Score : 1"}));
    EXPECT_EQ(frontEnd.flushes[0],
              (std::vector<CellPos>{CellPos{6, 5}, CellPos{game.player.x, game.player.y}}));
}

TEST_F(Tick, TheLandingTargetIsTheRegistryEntryTheDrawPicks) {
    // After (6, 5) leaves the registry, the last entry (12, 3) fills its hole: [(12, 3), (10, 10)].
    for (unsigned seed = 1; seed <= 8; ++seed) {
        layOutReadyBoard(5, 5, {{6, 5}, {10, 10}, {12, 3}});
        game.FormKeyDown(vk::Right);
        SeedRandom(seed);
        // Two targets remain after the hit, so the draw modulo 2 is the index into the registry: 0
        // gives (12, 3), 1 gives (10, 10). A removal that kept the order would swap the two.
        const int pick = RandomDraw() % 2;
        SeedRandom(seed);
        game.TimerTimer();
        const CellPos expected = pick == 0 ? CellPos{12, 3} : CellPos{10, 10};
        EXPECT_EQ(game.player.x, expected.x) << seed;
        EXPECT_EQ(game.player.y, expected.y) << seed;
        game.FormKeyDown(vk::Space);
    }
}

// The hit uses up (6, 5) and the throw lands on (9, 9), the last target, so the same tick must
// deal again.
TEST_F(Tick, TheHitThatEndsADealClearsTheSpentCellsAndDealsAroundTheMarker) {
    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}});
    game.board.SetCell(2, 2, ckSpent); // left over from earlier hits of this deal
    game.FormKeyDown(vk::Right);
    frontEnd.Clear();
    game.TimerTimer();

    const AppPattern& board = game.board;
    EXPECT_EQ(game.player.x, 9);
    EXPECT_EQ(game.player.y, 9);
    // The landing cell is emptied rather than left spent, and the new deal must also keep off it.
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
    EXPECT_EQ(game.player.score, 1);
    EXPECT_EQ(frontEnd.status, "Score : 1");
    EXPECT_EQ(board.DirtyCount(), 0);
    // A hit that ends a deal plays effect 2 instead of 1, and the whole new deal still reaches the
    // screen in one flush.
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"effect 2", "flush", "status Score : 1"}));
}

TEST_F(Tick, AHitThatEndsADealTakesOneDrawThenADeal) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        layOutReadyBoard(5, 5, {{6, 5}, {9, 9}});
        game.FormKeyDown(vk::Right);
        SeedRandom(seed);
        int draws[40];
        for (int& d : draws) {
            d = RandomDraw();
        }
        SeedRandom(seed);
        game.TimerTimer();
        const int next = RandomDraw();
        // The throw takes draws[0] even with a single target to pick from. The deal then takes 32
        // or 33 draws, so the next value is draws[33] or draws[34].
        ASSERT_TRUE(next == draws[33] || next == draws[34]) << "seed " << seed;
        game.FormKeyDown(vk::Space);
    }
}

// With no second target to be thrown to, the marker stays on the cell it hit, and the fresh deal
// leaves that cell free.
TEST_F(Tick, TheOnlyLiveTargetLeavesTheMarkerOnTheCellItReached) {
    layOutReadyBoard(5, 5, {{6, 5}});
    game.FormKeyDown(vk::Right);
    game.TimerTimer();
    EXPECT_EQ(game.player.x, 6);
    EXPECT_EQ(game.player.y, 5);
    EXPECT_EQ(game.board.TargetCount(), 16);
    EXPECT_NE(game.board.GetCell(6, 5), ckTarget);
}

TEST_F(Tick, SteppingOntoAConsumedTargetEndsTheRunWhereTheMarkerStood) {
    layOutReadyBoard(5, 5, {{8, 8}});
    game.board.SetCell(5, 6, ckSpent);
    game.FormKeyDown(vk::Down);
    // A score other than zero shows that the fatal step neither adds to it nor resets it.
    game.player.score = 3;
    game.TimerTimer();
    EXPECT_EQ(game.state, gsGameOver);
    EXPECT_EQ(game.player.x, 5);
    EXPECT_EQ(game.player.y, 5);
    EXPECT_EQ(game.player.score, 3);
    EXPECT_EQ(game.board.GetCell(5, 6), ckSpent);
}

TEST_F(Tick, ACellOfAnotherKindStopsTheMarkerWithoutEndingTheRun) {
    layOutReadyBoard(5, 5, {});
    // This kind is neither free, trail, target nor spent, so it stands for whatever the step has
    // no other rule for: the marker stays put and the run goes on.
    game.board.SetCell(6, 5, ckAvatar);
    game.FormKeyDown(vk::Right);
    game.TimerTimer();
    EXPECT_EQ(game.state, gsPlaying);
    EXPECT_EQ(game.player.x, 5);
}
