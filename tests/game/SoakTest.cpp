// A long run of random input: the board's lists stay true and every deal is fair.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "support/BoardChecks.h"
#include "support/CoreFixture.h"

namespace {

// A deal: sixteen targets, one per row and column, none under the marker.
void expectFairDeal(const AppGame& game) {
    ExpectOneTargetPerRowAndColumn(game.board);
    ASSERT_NE(game.board.GetCell(game.player.x, game.player.y), ckTarget);
}

// A key that steers the marker towards the first live target, so runs get far enough to use up deals.
std::uint16_t chaseKey(const AppGame& game) {
    const CellPos target = game.board.TargetCell(0);
    if (target.x != game.player.x) {
        return target.x > game.player.x ? vk::Right : vk::Left;
    }
    return target.y > game.player.y ? vk::Down : vk::Up;
}

} // namespace

using Soak = CoreFixture;

TEST_F(Soak, InvariantsHoldThroughHundredsOfThousandsOfTicks) {
    std::mt19937 input(20261215);
    const std::uint16_t keys[] = {vk::Left, vk::Right, vk::Up,    vk::Down,   vk::KeyE, vk::KeyS,
                                  vk::KeyD, vk::KeyF,  vk::Space, vk::Return, 0x41};
    long ticks = 0;
    long deals = 0;
    long gameOvers = 0;
    game.FormKeyDown(vk::Space);
    while (ticks < 300000) {
        const std::uint32_t roll = input() % 100;
        if (game.state == gsPlaying && roll < 60) {
            game.FormKeyDown(chaseKey(game));
        }
        if (game.state == gsPlaying && roll < 85) {
            const int scoreBefore = game.player.score;
            game.TimerTimer();
            ++ticks;
            if (game.state == gsPlaying && game.board.TargetCount() == 16 &&
                game.player.score > scoreBefore) {
                expectFairDeal(game);
                ++deals;
            }
            gameOvers += game.state == gsGameOver ? 1 : 0;
        } else {
            const GameState before = game.state;
            game.FormKeyDown(keys[input() % std::size(keys)]);
            if (game.state == gsReady && (before != gsReady || game.player.dx == 0)) {
                expectFairDeal(game);
                ASSERT_EQ(game.board.GetCell(game.player.x, game.player.y), ckAvatar);
            }
        }
        ASSERT_EQ(frontEnd.timerOn, game.state == gsPlaying);
        ASSERT_EQ(game.board.DirtyCount(), 0) << "everything changed was drawn";
        ExpectBoardConsistent(game.board);
        frontEnd.Clear();
        if (HasFatalFailure()) {
            return;
        }
    }
    std::printf("ticks %ld, deals %ld, game overs %ld\n", ticks, deals, gameOvers);
    // The run really went through deals and endings, not just walking.
    EXPECT_GT(deals, 100);
    EXPECT_GT(gameOvers, 100);
}
