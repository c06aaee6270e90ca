// Which effect the game plays at each moment of a run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/VirtualKeys.h"
#include "sound/AppSound.h"
#include "sound/WaveImages.h"
#include "support/GameFixture.h"

namespace {

// Long effects, so the one started last is still playing when the test looks.
void writeLongEffects(const QString& folder) {
    QDir().mkpath(folder + QStringLiteral("/sound"));
    const std::string image = wave::Image(std::vector<std::int16_t>(48000 * 20, 500));
    for (const char* name : {"title.wav", "target.wav", "next.wav", "gameover.wav"}) {
        QFile file(folder + QStringLiteral("/sound/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(image.data(), static_cast<qint64>(image.size()));
    }
}

} // namespace

class Effects : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        writeLongEffects(folder.path());
        GameFixture::SetUp();
        ASSERT_TRUE(form->sound->output.hasOutput());
    }

    // The effect now sounding, or -1 for none.
    int sounding() const {
        const WaveSound* now = form->sound->output.current();
        for (int effect = 0; effect < SoundEffectCount; ++effect) {
            if (now != nullptr && now == form->sound->sounds[effect].get()) {
                return effect;
            }
        }
        return -1;
    }
};

TEST_F(Effects, SoundWhereTheRunSaysAndNowhereElse) {
    EXPECT_EQ(sounding(), -1) << "the title screen itself is silent";
    form->FormKeyDown(vk::Space);
    EXPECT_EQ(sounding(), seTitle) << "leaving the title";

    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}, {12, 2}, {1, 14}});
    form->sound->StopAll();
    form->FormKeyDown(vk::Right);
    EXPECT_EQ(sounding(), -1) << "starting a run";
    form->TimerTimer();
    EXPECT_EQ(sounding(), seTarget) << "a hit that leaves targets";

    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}});
    form->FormKeyDown(vk::Right);
    form->sound->StopAll();
    form->TimerTimer();
    EXPECT_EQ(sounding(), seNext) << "the hit that ends a deal";

    form->sound->StopAll();
    form->board->FillAll(ckEmpty);
    form->board->SetCell((form->player.x + 1) % 16, form->player.y, ckSpent);
    form->TimerTimer();
    EXPECT_EQ(sounding(), seGameOver);
}

TEST_F(Effects, ClosingOnTheTitleScreenStartsTheTitleEffect) {
    form->ChangeState(gsClosing);
    EXPECT_EQ(sounding(), seTitle);
}

TEST_F(Effects, SoundOffPlaysNothingAndLeavesAPlayingEffectAlone) {
    form->FormKeyDown(vk::Space);
    AppSystemOption quiet;
    quiet.sound = false;
    form->ApplyOptions(quiet);
    layOutReadyBoard(5, 5, {{6, 5}, {9, 9}, {12, 2}});
    form->FormKeyDown(vk::Right);
    form->TimerTimer();
    EXPECT_EQ(sounding(), seTitle);
}
