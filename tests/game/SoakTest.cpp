// A long run of random input: the board's lists stay true and every deal is fair.
#include <gtest/gtest.h>

#include <QTimer>
#include <cstdio>
#include <random>

#include "platform/VirtualKeys.h"
#include "support/BoardChecks.h"
#include "support/GameFixture.h"

namespace {

// A deal: sixteen targets, one per row and column, none under the marker.
void expectFairDeal(const TSys& form) {
    ExpectOneTargetPerRowAndColumn(*form.board);
    ASSERT_NE(form.board->GetCell(form.player.x, form.player.y), ckTarget);
}

// A key that steers the marker towards the first live target, so runs get far enough to use up deals.
std::uint16_t chaseKey(const TSys& form) {
    const CellPos target = form.board->TargetCell(0);
    if (target.x != form.player.x) {
        return target.x > form.player.x ? vk::Right : vk::Left;
    }
    return target.y > form.player.y ? vk::Down : vk::Up;
}

} // namespace

using Soak = GameFixture;

TEST_F(Soak, InvariantsHoldThroughHundredsOfThousandsOfTicks) {
    std::mt19937 input(20261215);
    const std::uint16_t keys[] = {vk::Left, vk::Right, vk::Up,    vk::Down,   vk::KeyE, vk::KeyS,
                                  vk::KeyD, vk::KeyF,  vk::Space, vk::Return, 0x41};
    long ticks = 0;
    long deals = 0;
    long gameOvers = 0;
    form->FormKeyDown(vk::Space);
    while (ticks < 300000) {
        const std::uint32_t roll = input() % 100;
        if (form->state == gsPlaying && roll < 60) {
            form->FormKeyDown(chaseKey(*form));
        }
        if (form->state == gsPlaying && roll < 85) {
            const int scoreBefore = form->player.score;
            form->TimerTimer();
            ++ticks;
            if (form->state == gsPlaying && form->board->TargetCount() == 16 &&
                form->player.score > scoreBefore) {
                expectFairDeal(*form);
                ++deals;
            }
            gameOvers += form->state == gsGameOver ? 1 : 0;
        } else {
            const GameState before = form->state;
            form->FormKeyDown(keys[input() % std::size(keys)]);
            if (form->state == gsReady && (before != gsReady || form->player.dx == 0)) {
                expectFairDeal(*form);
                ASSERT_EQ(form->board->GetCell(form->player.x, form->player.y), ckAvatar);
            }
        }
        ASSERT_EQ(form->Timer->isActive(), form->state == gsPlaying);
        ASSERT_EQ(form->board->DirtyCount(), 0) << "everything changed was drawn";
        ExpectBoardConsistent(*form->board);
        if (HasFatalFailure()) {
            return;
        }
    }
    std::printf("ticks %ld, deals %ld, game overs %ld\n", ticks, deals, gameOvers);
    // The run really went through deals and endings, not just walking.
    EXPECT_GT(deals, 100);
    EXPECT_GT(gameOvers, 100);
}
