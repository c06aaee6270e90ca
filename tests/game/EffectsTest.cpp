// Which effect the rules ask for at each moment of a run.
#include <gtest/gtest.h>

#include "support/CoreFixture.h"

using Effects = CoreFixture;

TEST_F(Effects, SoundWhereTheRunSaysAndNowhereElse) {
    EXPECT_TRUE(frontEnd.effects.empty()) << "the title screen itself is silent";
    game.FormKeyDown(vk::Space);
    EXPECT_EQ(frontEnd.effects, std::vector<SoundEffect>{seTitle}) << "leaving the title";

    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}, {12, 2}, {1, 14}});
    game.FormKeyDown(vk::Right);
    EXPECT_TRUE(frontEnd.effects.empty()) << "starting a run";
    game.TimerTimer();
    EXPECT_EQ(frontEnd.effects, std::vector<SoundEffect>{seTarget}) << "a hit that leaves targets";

    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}});
    game.FormKeyDown(vk::Right);
    game.TimerTimer();
    EXPECT_EQ(frontEnd.effects, std::vector<SoundEffect>{seNext}) << "the hit that ends a deal";

    // A plain step on a board laid out, not on the fresh deal, which may put a target beside the marker.
    game.board.FillAll(ckEmpty);
    frontEnd.Clear();
    game.TimerTimer();
    EXPECT_TRUE(frontEnd.effects.empty()) << "a plain step";
    game.board.SetCell((game.player.x + 1) % 16, game.player.y, ckSpent);
    game.TimerTimer();
    EXPECT_EQ(frontEnd.effects, std::vector<SoundEffect>{seGameOver});
}

TEST_F(Effects, ClosingOnTheTitleScreenStartsTheTitleEffectAndNothingElse) {
    game.ChangeState(gsClosing);
    EXPECT_EQ(frontEnd.calls, std::vector<std::string>{"effect 0"});
}
