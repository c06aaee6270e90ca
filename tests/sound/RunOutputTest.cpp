// The window's side of the sound output: a run holds it open, so that the run's first hit does not wait
// for the opening; the screens between runs let it close again.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "game/VirtualKeys.h"
#include "sound/AppSound.h"
#include "support/GameFixture.h"

using RunOutput = GameFixture;

// The scratch folder holds no effects, so only the run itself can have opened the output.
TEST_F(RunOutput, ARunWithEffectsOnKeepsTheOutputOpenAndTheReadyBoardLetsItGo) {
    for (const bool effects : {true, false}) {
        SCOPED_TRACE(effects);
        AppSystemOption options = form->game->options;
        options.sound = effects;
        form->ApplyOptions(options);
        layOutReadyBoard(0, 0, {{8, 8}});
        form->FormKeyDown(vk::Down);
        ASSERT_EQ(form->game->state, gsPlaying);
        ASSERT_TRUE(form->sound->player.Settle());
        EXPECT_EQ(form->sound->player.IsOpen(), effects);

        form->ApplicationMinimize();
        ASSERT_EQ(form->game->state, gsReady);
        QElapsedTimer waited;
        waited.start();
        while (form->sound->player.IsOpen() && waited.elapsed() < 5000) {
            QTest::qWait(20);
        }
        EXPECT_FALSE(form->sound->player.IsOpen()) << "no effect played, so no quiet spell holds it";
    }
}
