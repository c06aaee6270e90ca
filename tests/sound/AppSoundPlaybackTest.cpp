// What the player really sends to the output, recorded by SDL's disk driver (SDL_AUDIODRIVER=disk).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "WaveFiles.h"
#include "sound/AppSound.h"

namespace {

using namespace std::chrono_literals;

struct Effect {
    const char* name;
    std::vector<std::int16_t> samples;
};

// Each effect has a range of sample values of its own, and a length that is no multiple of the output's
// 512-frame buffer, so that an effect's end always leaves some silence in its last buffer.
const Effect Effects[SoundEffectCount] = {
    {"title", wave::Pattern(57600, 1000, 700)}, // long enough to be cut off even on a busy machine
    {"target", wave::Pattern(4800, -3000, 300)},
    {"next", wave::Pattern(9600, 5000, 400)},
    {"gameover", wave::Pattern(7200, -10000, 500)},
};

// The recording as a readable sentence: each run of it named after the effect it matches sample for
// sample ("title"), or a beginning of one ("title-part"), or "silence" between them; silence before
// the first sound and after the last is left out.
std::string Describe(const std::vector<std::int16_t>& recording) {
    std::size_t end = recording.size();
    while (end > 0 && recording[end - 1] == 0) {
        --end;
    }
    std::size_t at = 0;
    while (at < end && recording[at] == 0) {
        ++at;
    }
    std::string sentence;
    const auto say = [&sentence](const std::string& word) {
        if (!sentence.empty() && sentence.ends_with(word) && (word == "silence" || word == "noise")) {
            return;
        }
        sentence += (sentence.empty() ? "" : " ") + word;
    };
    while (at < end) {
        if (recording[at] == 0) {
            say("silence");
            ++at;
            continue;
        }
        const Effect* best = nullptr;
        std::size_t bestLength = 0;
        for (const Effect& effect : Effects) {
            std::size_t length = 0;
            while (at + length < end && length < effect.samples.size() &&
                   recording[at + length] == effect.samples[length]) {
                ++length;
            }
            if (length > bestLength) {
                best = &effect;
                bestLength = length;
            }
        }
        if (best == nullptr) {
            say("noise");
            ++at;
            continue;
        }
        say(std::string(best->name) + (bestLength == best->samples.size() ? "" : "-part"));
        at += bestLength;
    }
    return sentence;
}

bool WaitUntilSilent(const AppSound& sound) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (sound.player.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
    return !sound.player.IsPlaying();
}

class AppSoundPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qgetenv("SDL_AUDIODRIVER"), "disk") << "these tests listen through SDL's disk driver";
        recordingPath = QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE"));
        ASSERT_FALSE(recordingPath.isEmpty());
        ASSERT_TRUE(scratch.isValid());
        folder = scratch.path() + QStringLiteral("/sound/");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int effect = 0; effect < SoundEffectCount; ++effect) {
            wave::WriteFile(folder + QLatin1String(wave::FileNames[effect]),
                            wave::Image(Effects[effect].samples));
        }
    }

    // Runs the script on a fresh player and describes what the output received until it was deleted.
    std::string record(const std::function<void(AppSound&)>& script) {
        {
            AppSound sound(folder.toStdString());
            EXPECT_TRUE(sound.player.HasOutput());
            EXPECT_EQ(sound.player.SampleRate(), 48000);
            EXPECT_EQ(sound.player.Channels(), 1);
            script(sound);
        }
        const std::string bytes = wave::ReadFile(recordingPath);
        std::vector<std::int16_t> recording(bytes.size() / 2);
        std::memcpy(recording.data(), bytes.data(), recording.size() * 2);
        return Describe(recording);
    }

    QTemporaryDir scratch;
    QString folder;
    QString recordingPath;
};

TEST_F(AppSoundPlayback, EachEffectReachesTheOutputSampleForSample) {
    EXPECT_EQ(record([](AppSound& sound) {
                  for (int effect = 0; effect < SoundEffectCount; ++effect) {
                      sound.Play(effect);
                      EXPECT_TRUE(sound.player.IsPlaying());
                      ASSERT_TRUE(WaitUntilSilent(sound));
                  }
              }),
              "title silence target silence next silence gameover");
}

TEST_F(AppSoundPlayback, TheNewestEffectCutsOffTheOnePlaying) {
    EXPECT_EQ(record([this](AppSound& sound) {
                  sound.Play(seTitle);
                  // Cut off once the output has begun it, however long the opening took on a busy
                  // machine: the recording holds two buffers (the title lasts 1.2 s).
                  ASSERT_TRUE(sound.player.Settle());
                  ASSERT_TRUE(
                      QTest::qWaitFor([this] { return QFileInfo(recordingPath).size() >= 2048; }, 10000));
                  sound.Play(seTarget);
                  ASSERT_TRUE(WaitUntilSilent(sound));
              }),
              "title-part target");
}

TEST_F(AppSoundPlayback, AMissingOrUnplayableEffectStopsTheOnePlayingAndPlaysNothing) {
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("next.wav")));
    wave::WriteFile(folder + QStringLiteral("gameover.wav"), "not a wave image");
    EXPECT_EQ(record([](AppSound& sound) {
                  for (int silent : {seNext, seGameOver}) {
                      sound.Play(seTitle);
                      std::this_thread::sleep_for(100ms);
                      sound.Play(silent);
                      EXPECT_FALSE(sound.player.IsPlaying());
                      std::this_thread::sleep_for(50ms);
                  }
              }),
              "title-part silence title-part");
}

TEST_F(AppSoundPlayback, ValuesOutsideTheEffectsNeitherPlayNorStop) {
    EXPECT_EQ(record([](AppSound& sound) {
                  for (std::int32_t value : {4, -1, INT32_MIN, INT32_MAX}) {
                      sound.Play(value);
                  }
                  EXPECT_FALSE(sound.player.IsPlaying());
                  sound.Play(seTitle);
                  std::this_thread::sleep_for(50ms);
                  for (std::int32_t value : {4, -1}) {
                      sound.Play(value);
                  }
                  ASSERT_TRUE(WaitUntilSilent(sound));
              }),
              "title");
}

TEST_F(AppSoundPlayback, SwitchedOffItLetsTheEffectPlayingFinishAndStartsNoOther) {
    EXPECT_EQ(record([](AppSound& sound) {
                  sound.Play(seTitle);
                  sound.SetEnabled(false);
                  EXPECT_FALSE(sound.enabled);
                  std::this_thread::sleep_for(50ms);
                  sound.Play(seTarget);
                  sound.Play(seGameOver);
                  ASSERT_TRUE(WaitUntilSilent(sound));
                  sound.SetEnabled(true);
                  sound.Play(seNext);
                  ASSERT_TRUE(WaitUntilSilent(sound));
              }),
              "title silence next");
}

TEST_F(AppSoundPlayback, DeletingThePlayerStopsTheEffectBeforeItsSamplesAreFreed) {
    EXPECT_EQ(record([](AppSound& sound) {
                  sound.Play(seTitle);
                  std::this_thread::sleep_for(100ms);
              }),
              "title-part");
}

} // namespace
