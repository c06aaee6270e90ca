// The wave player over SDL audio: decoding in advance, resting while silent, and living without a device.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "WaveImages.h"
#include "platform/WavePlayer.h"

namespace {

std::vector<std::int16_t> AlsaSamples() {
    const std::string image = wave::ReadFile(QString::fromLatin1(wave::AlsaSample));
    EXPECT_GT(image.size(), 44u) << "install alsa-utils for " << wave::AlsaSample;
    return image.size() > 44 ? wave::SamplesOf(image) : std::vector<std::int16_t>{};
}

std::unique_ptr<WaveSound> Prepare(const WavePlayer& player, const std::string& image) {
    return player.prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
}

bool WaitUntilSilent(const WavePlayer& player) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (player.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !player.isPlaying();
}

struct FormatCase {
    const char* name;
    wave::Format format;
    int tolerance; // largest difference from the 16-bit original; -1: the rate changes, so only the length
};

const FormatCase FormatCases[] = {
    {"Signed16Mono", {wave::Encoding::Signed16, 1, 48000}, 0},
    {"Unsigned8", {wave::Encoding::Unsigned8, 1, 48000}, 256},
    {"Signed24", {wave::Encoding::Signed24, 1, 48000}, 0},
    {"Float32", {wave::Encoding::Float32, 1, 48000}, 1},
    {"Stereo", {wave::Encoding::Signed16, 2, 48000}, 1},
    {"Rate8000", {wave::Encoding::Signed16, 1, 8000}, -1},
    {"Rate22050Stereo", {wave::Encoding::Signed16, 2, 22050}, -1},
    {"Rate24000", {wave::Encoding::Signed16, 1, 24000}, -1},
    {"Rate44100", {wave::Encoding::Unsigned8, 1, 44100}, -1},
    {"Rate96000", {wave::Encoding::Float32, 1, 96000}, -1},
};

class WaveFormats : public ::testing::TestWithParam<FormatCase> {};

// The output runs at 48 kHz, mono, 16-bit; every image becomes exactly as long there as it lasts.
TEST_P(WaveFormats, AreConvertedToTheOutputWholeAndUnchanged) {
    const WavePlayer player;
    ASSERT_TRUE(player.hasOutput());
    ASSERT_EQ(player.sampleRate(), 48000);
    ASSERT_EQ(player.channels(), 1);
    const std::vector<std::int16_t> original = AlsaSamples();
    ASSERT_FALSE(original.empty());

    const auto sound = Prepare(player, wave::Image(original, GetParam().format));
    ASSERT_NE(sound, nullptr);
    // SDL's converter rounds a changed rate's length down to whole frames; no more than that is lost.
    const double exactFrames = static_cast<double>(original.size()) * 48000.0 / GetParam().format.rate;
    EXPECT_NEAR(static_cast<double>(sound->frameCount()), exactFrames, 2.0);
    EXPECT_EQ(sound->byteCount(), sound->frameCount() * 2);

    if (GetParam().tolerance >= 0) {
        const auto* converted = reinterpret_cast<const std::int16_t*>(sound->samples());
        int worst = 0;
        for (std::size_t i = 0; i < original.size(); ++i) {
            worst = std::max(worst, std::abs(converted[i] - original[i]));
        }
        EXPECT_LE(worst, GetParam().tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, WaveFormats, ::testing::ValuesIn(FormatCases),
                         [](const auto& format) { return std::string(format.param.name); });

TEST(WavePlayer, LeavesTheStopSignalsToTheProgram) {
    const WavePlayer player;
    ASSERT_TRUE(player.hasOutput());
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(WavePlayer, RestsWhenTheSoundHasEndedAndWakesForTheNext) {
    WavePlayer player;
    const auto sound = Prepare(player, wave::Image(wave::Pattern(2400, 100, 50)));
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(player.isPlaying());

    for (int round = 0; round < 2; ++round) {
        player.play(sound.get());
        EXPECT_TRUE(player.isPlaying());
        EXPECT_TRUE(WaitUntilSilent(player));
    }
    player.play(sound.get());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

// A machine without sound: the driver SDL is told to use does not exist.
class NoAudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        saved = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
    }
    void TearDown() override { qputenv("SDL_AUDIODRIVER", saved); }
    QByteArray saved;
};

TEST_F(NoAudioDevice, ThePlayerIsSilentAndEveryCallIsHarmless) {
    WavePlayer player;
    const auto sound = Prepare(player, wave::Image(wave::Pattern(480, 100, 50)));
    ASSERT_NE(sound, nullptr) << "sounds are prepared before any output is looked for";
    player.play(sound.get());
    EXPECT_FALSE(player.hasOutput()) << "the first sound finds out there is no output";
    EXPECT_FALSE(player.isOpen());
    player.play(sound.get());
    player.play(nullptr);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(NoAudioDevice, TheEffectsAreStillReadAndPlayingDoesNothing) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const char* name : wave::FileNames) {
        wave::WriteFile(scratch.filePath(QLatin1String(name)), wave::Image(wave::Pattern(480, 100, 50)));
    }
    AppSound sound(scratch.path() + QLatin1Char('/'));
    EXPECT_FALSE(sound.loadFailed);
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        EXPECT_NE(sound.waves[effect], nullptr);
        EXPECT_NE(sound.sounds[effect], nullptr);
        sound.Play(effect);
    }
    EXPECT_FALSE(sound.output.isPlaying());
}

} // namespace

// An open output keeps SDL's audio thread busy even while paused, so the player closes it when quiet.
TEST(WavePlayer, ClosesTheOutputAfterAQuietSpellAndOpensItForTheNextSound) {
    int argc = 1;
    char name[] = "wave_player";
    char* argv[] = {name, nullptr};
    const QCoreApplication loop(argc, argv);
    WavePlayer player(std::chrono::milliseconds(300));
    ASSERT_TRUE(player.hasOutput());
    EXPECT_FALSE(player.isOpen()) << "nothing plays at start, so nothing is open";
    const auto sound = Prepare(
        player, wave::Image(std::vector<std::int16_t>(480, 1000), {wave::Encoding::Signed16, 1, 48000}));
    ASSERT_NE(sound, nullptr);

    for (int round = 0; round < 2; ++round) {
        player.play(sound.get());
        EXPECT_TRUE(player.isOpen());
        EXPECT_TRUE(player.isPlaying());
        QElapsedTimer waited;
        waited.start();
        while (player.isOpen() && waited.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        EXPECT_FALSE(player.isOpen()) << "round " << round;
        EXPECT_GE(waited.elapsed(), 250) << "closed before the quiet spell was over";
    }
    player.stop(); // stopping a closed output is harmless
    EXPECT_FALSE(player.isPlaying());
}
