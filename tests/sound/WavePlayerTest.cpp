// The wave player: decoding in advance, its own thread for the output, resting while silent, living
// without a device and finding one again.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "WaveFiles.h"
#include "sound/WaveOutput.h"
#include "sound/WavePlayer.h"

namespace {

std::vector<std::int16_t> AlsaSamples() {
    const std::string image = wave::ReadFile(QString::fromLatin1(wave::AlsaSample));
    EXPECT_GT(image.size(), 44u) << "install alsa-utils for " << wave::AlsaSample;
    return image.size() > 44 ? wave::SamplesOf(image) : std::vector<std::int16_t>{};
}

std::unique_ptr<WaveSound> Prepare(const WavePlayer& player, const std::string& image) {
    return player.Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
}

// Declared after a test's sound: stops the player when the test ends, also through a failed ASSERT, before
// the sound is freed; the audio thread may still be reading it.
struct StopAtEnd {
    WavePlayer& player;
    ~StopAtEnd() { player.Stop(); }
};

bool WaitUntilSilent(const WavePlayer& player) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (player.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !player.IsPlaying();
}

// How often the player's thread has gone to sleep, from the kernel's count of its voluntary switches;
// -1 when there is not exactly one thread of that name.
long PlayerThreadSleeps() {
    long sleeps = -1;
    int found = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name != "vornidel-sound") {
            continue;
        }
        ++found;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                sleeps = std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return found == 1 ? sleeps : -1;
}

struct FormatCase {
    const char* name;
    wave::Format format;
    int tolerance;   // largest difference from the 16-bit original; -1: the rate changes, so only the length
    bool asItStands; // already the output's format: played from the image itself where asked
};

const FormatCase FormatCases[] = {
    {"Signed16Mono", {wave::Encoding::Signed16, 1, 48000}, 0, true},
    {"Unsigned8", {wave::Encoding::Unsigned8, 1, 48000}, 256, false},
    {"Signed24", {wave::Encoding::Signed24, 1, 48000}, 0, false},
    {"Signed32", {wave::Encoding::Signed32, 1, 48000}, 0, false},
    {"Float32", {wave::Encoding::Float32, 1, 48000}, 1, false},
    {"Stereo", {wave::Encoding::Signed16, 2, 48000}, 1, false},
    {"Rate8000", {wave::Encoding::Signed16, 1, 8000}, -1, false},
    {"Rate22050Stereo", {wave::Encoding::Signed16, 2, 22050}, -1, false},
    {"Rate24000", {wave::Encoding::Signed16, 1, 24000}, -1, false},
    {"Rate44100", {wave::Encoding::Unsigned8, 1, 44100}, -1, false},
    {"Rate96000", {wave::Encoding::Float32, 1, 96000}, -1, false},
};

class WaveFormats : public ::testing::TestWithParam<FormatCase> {};

// The output runs at 48 kHz, mono, 16-bit; every image becomes exactly as long there as it lasts.
TEST_P(WaveFormats, AreConvertedToTheOutputWholeAndUnchanged) {
    const WavePlayer player;
    ASSERT_TRUE(player.HasOutput());
    ASSERT_EQ(player.SampleRate(), 48000);
    ASSERT_EQ(player.Channels(), 1);
    const std::vector<std::int16_t> original = AlsaSamples();
    ASSERT_FALSE(original.empty());

    const auto sound = Prepare(player, wave::Image(original, GetParam().format));
    ASSERT_NE(sound, nullptr);
    // A changed rate's length is rounded to whole frames; no more than that is lost.
    const double exactFrames = static_cast<double>(original.size()) * 48000.0 / GetParam().format.rate;
    EXPECT_NEAR(static_cast<double>(sound->FrameCount()), exactFrames, 2.0);
    EXPECT_EQ(sound->ByteCount(), sound->FrameCount() * 2);

    // In place where the format allows, else the same conversion.
    const std::string image = wave::Image(original, GetParam().format);
    const auto inPlace =
        WavePlayer::PrepareInPlace(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    ASSERT_NE(inPlace, nullptr);
    const auto* imageBytes = reinterpret_cast<const std::uint8_t*>(image.data());
    EXPECT_EQ(inPlace->Samples() >= imageBytes && inPlace->Samples() < imageBytes + image.size(),
              GetParam().asItStands);
    ASSERT_EQ(inPlace->ByteCount(), sound->ByteCount());
    EXPECT_EQ(std::memcmp(inPlace->Samples(), sound->Samples(), sound->ByteCount()), 0);

    if (GetParam().tolerance >= 0) {
        const auto* converted = reinterpret_cast<const std::int16_t*>(sound->Samples());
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
    WavePlayer player;
    const auto sound = Prepare(player, wave::Image(wave::Pattern(480, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    ASSERT_TRUE(player.IsOpen()) << "the audio system is started with the first sound";
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(WavePlayer, RestsWhenTheSoundHasEndedAndWakesForTheNext) {
    WavePlayer player;
    const auto sound = Prepare(player, wave::Image(wave::Pattern(2400, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(player.IsPlaying());

    for (int round = 0; round < 2; ++round) {
        player.Play(sound.get());
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_TRUE(WaitUntilSilent(player));
    }
    player.Play(sound.get());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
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
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    EXPECT_FALSE(player.HasOutput()) << "the first sound finds out there is no output";
    EXPECT_FALSE(player.IsOpen());
    player.Play(sound.get());
    player.Play(nullptr);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(NoAudioDevice, TheEffectsAreStillReadAndPlayingDoesNothing) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const char* name : wave::FileNames) {
        wave::WriteFile(scratch.filePath(QLatin1String(name)), wave::Image(wave::Pattern(480, 100, 50)));
    }
    AppSound sound((scratch.path() + QLatin1Char('/')).toStdString());
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        EXPECT_NE(sound.waves[effect], nullptr);
        EXPECT_NE(sound.sounds[effect], nullptr);
        sound.Play(effect);
    }
    ASSERT_TRUE(sound.player.Settle());
    EXPECT_FALSE(sound.player.IsPlaying());
}

// An output that could not be opened is tried again by a later sound, but not before the retry spell:
// a server started, or a headset plugged in, after the game is heard without a restart.
TEST_F(NoAudioDevice, TheOutputIsTriedAgainAfterTheRetrySpell) {
    WavePlayer player(std::chrono::seconds(5), std::chrono::milliseconds(400));
    const auto sound = Prepare(player, wave::Image(wave::Pattern(4800, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    ASSERT_FALSE(player.HasOutput());
    EXPECT_FALSE(player.IsPlaying()) << "a sound without an output is dropped";

    qputenv("SDL_AUDIODRIVER", "dummy"); // the output appears
    const auto failed = std::chrono::steady_clock::now();
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    if (std::chrono::steady_clock::now() - failed < std::chrono::milliseconds(300)) {
        EXPECT_FALSE(player.HasOutput()) << "tried again within the retry spell";
        EXPECT_FALSE(player.IsOpen());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    player.Play(sound.get());
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(player.Settle());
    EXPECT_TRUE(player.HasOutput());
    EXPECT_TRUE(player.IsOpen());
    EXPECT_EQ(player.Driver(), "dummy");
}

// Failures in a row wait longer: after the second, the next try waits two spells, not one.
TEST_F(NoAudioDevice, FailuresInARowWaitLongerBeforeTheNextTry) {
    using namespace std::chrono_literals;
    WavePlayer player(5s, 200ms);
    const auto sound = Prepare(player, wave::Image(wave::Pattern(4800, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    std::this_thread::sleep_for(250ms);
    const auto secondTry = std::chrono::steady_clock::now();
    player.Play(sound.get()); // tried again, and fails again
    ASSERT_TRUE(player.Settle());
    ASSERT_FALSE(player.HasOutput());

    qputenv("SDL_AUDIODRIVER", "dummy"); // the output appears
    std::this_thread::sleep_for(250ms);
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    if (std::chrono::steady_clock::now() - secondTry < 380ms) {
        EXPECT_FALSE(player.IsOpen()) << "tried again after one spell, not two";
    }
    std::this_thread::sleep_for(250ms);
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    EXPECT_TRUE(player.IsOpen());
}

// An audio system the test drives by hand: its "audio thread" is the test calling `Fill`, and its start
// can be held, as a slow sound server holds it.
struct FakeAudio {
    static inline std::mutex lock;
    static inline std::condition_variable changed;
    static inline bool holdStart = false;
    static inline int starts = 0, ends = 0, opens = 0, closes = 0;
    static inline WaveFillFunction fill = nullptr;
    static inline void* user = nullptr;
    static inline std::atomic<const char*> driverName{"fake"};
    static inline std::atomic<bool> lost{false};

    FakeAudio() {
        const std::lock_guard guard(lock);
        holdStart = false;
        starts = ends = opens = closes = 0;
        fill = nullptr;
        driverName = "fake";
        lost = false;
    }
    static int Opens() {
        const std::lock_guard guard(lock);
        return opens;
    }
    static void Hold(bool on) {
        {
            const std::lock_guard guard(lock);
            holdStart = on;
        }
        changed.notify_all();
    }
    static bool WaitForStart(int count) {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(10), [&] { return starts >= count; });
    }
    // One buffer of `frames`, as the audio thread would ask for it.
    static void Fill(int frames) {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(frames) * 2);
        fill(user, buffer.data(), static_cast<int>(buffer.size()));
    }

    static inline const WaveOutputApi Api = {
        [](const char*, const char*) {
            std::unique_lock guard(lock);
            ++starts;
            changed.notify_all();
            changed.wait(guard, [] { return !holdStart; });
            return true;
        },
        [] {
            const std::lock_guard guard(lock);
            ++ends;
        },
        [](int, int, int, WaveFillFunction function, void* data) {
            const std::lock_guard guard(lock);
            ++opens;
            fill = function;
            user = data;
            return std::uint32_t{1};
        },
        [](std::uint32_t) { return lost.load(); },
        [](std::uint32_t) {
            const std::lock_guard guard(lock);
            ++closes;
        },
        [] { return driverName.load(); },
        [] {},
    };
};

// While the output is open, the game's thread hands sounds to the audio thread alone: the player's thread
// is not woken for them. The audio thread is the test's own here, so nothing but the hand-over counts.
TEST(WavePlayer, SoundsOnAnOpenOutputDoNotWakeThePlayersThread) {
    const FakeAudio audio;
    WavePlayer player(std::chrono::seconds(5), std::chrono::seconds(1), &FakeAudio::Api);
    const auto sound = Prepare(player, wave::Image(wave::Pattern(240, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    ASSERT_TRUE(player.IsOpen());
    EXPECT_EQ(player.Wakes(), 1u) << "the first sound opens the output";

    for (int round = 0; round < 30; ++round) {
        FakeAudio::Fill(512); // the audio thread asks on, which shows the output is alive
        player.Play(sound.get());
        EXPECT_TRUE(player.IsPlaying());
        FakeAudio::Fill(512); // takes the sound up and plays it out: 240 frames
        EXPECT_FALSE(player.IsPlaying()) << "round " << round;
    }
    EXPECT_EQ(player.Wakes(), 1u);
    EXPECT_EQ(FakeAudio::opens, 1);
    EXPECT_TRUE(player.IsOpen());
}

// A driver that reports a lost output itself is not taken for lost when it pauses for over a second, as
// PulseAudio just started on a busy machine does; one that never reports is, after a second.
TEST(WavePlayer, ASilenceIsALostOutputOnlyWhereTheDriverCannotSaySo) {
    const std::string image = wave::Image(wave::Pattern(240, 100, 50));
    const auto sound = WavePlayer::Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    for (const auto& [driver, reopened] : {std::pair{"pulseaudio", false}, std::pair{"fake", true}}) {
        SCOPED_TRACE(driver);
        const FakeAudio audio;
        FakeAudio::driverName = driver;
        WavePlayer player(std::chrono::seconds(30), std::chrono::seconds(1), &FakeAudio::Api);
        const StopAtEnd stopAtEnd{player};
        player.KeepOpen(true);
        ASSERT_TRUE(player.Settle());
        FakeAudio::Fill(512);
        std::this_thread::sleep_for(std::chrono::milliseconds(1600)); // past the second and a look
        player.Play(sound.get());
        ASSERT_TRUE(player.Settle());
        EXPECT_EQ(FakeAudio::Opens(), reopened ? 2 : 1);
        FakeAudio::Fill(512);
        EXPECT_FALSE(player.IsPlaying()) << "the sound was played";
    }
}

// A lost output found by the player's look while a sound waits, or while kept open, is replaced at once:
// the waiting sound is played on the new one.
TEST(WavePlayer, AnOutputLostWhileASoundWaitsIsReplacedAndTheSoundPlayed) {
    const FakeAudio audio;
    FakeAudio::driverName = "pulseaudio";
    const std::string image = wave::Image(wave::Pattern(240, 100, 50));
    const auto sound = WavePlayer::Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    WavePlayer player(std::chrono::seconds(30), std::chrono::seconds(1), &FakeAudio::Api);
    const StopAtEnd stopAtEnd{player};
    player.Play(sound.get());
    ASSERT_TRUE(player.Settle());
    ASSERT_EQ(FakeAudio::Opens(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the audio thread has stopped asking
    player.Play(sound.get());
    FakeAudio::lost = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return FakeAudio::Opens() == 2; }, 5000)) << "not replaced";
    FakeAudio::lost = false;
    EXPECT_TRUE(player.IsPlaying()) << "the waiting sound was dropped";
    FakeAudio::Fill(512);
    EXPECT_FALSE(player.IsPlaying());
}

// A sound withdrawn before the output opened opens nothing, and the audio system started for it is ended
// at once; the player, ended meanwhile, waits only for the step under way.
TEST(WavePlayer, ASoundWithdrawnBeforeTheOutputOpenedOpensNothing) {
    const FakeAudio audio;
    const std::string image = wave::Image(wave::Pattern(240, 100, 50));
    const auto effect =
        WavePlayer::Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    ASSERT_NE(effect, nullptr);
    std::jthread release; // joined after the player has ended
    {
        WavePlayer player(std::chrono::seconds(5), std::chrono::seconds(1), &FakeAudio::Api);
        FakeAudio::Hold(true); // a slow server
        player.Play(effect.get());
        EXPECT_TRUE(FakeAudio::WaitForStart(1));
        player.Stop(); // withdrawn while the audio system starts
        FakeAudio::Hold(false);
        EXPECT_TRUE(player.Settle());
        EXPECT_FALSE(player.IsOpen());
        EXPECT_EQ(FakeAudio::opens, 0);
        EXPECT_EQ(FakeAudio::ends, 1) << "started for nothing, so ended again";
        EXPECT_TRUE(player.HasOutput()) << "a withdrawal is no failure of the output";

        // The player ends while its audio system starts: the window closing on the title screen.
        FakeAudio::Hold(true);
        player.Play(effect.get());
        release = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            FakeAudio::Hold(false);
        });
        EXPECT_TRUE(FakeAudio::WaitForStart(2));
    }
    EXPECT_EQ(FakeAudio::opens, 0);
    EXPECT_EQ(FakeAudio::starts, 2);
    EXPECT_EQ(FakeAudio::ends, 2);
}

// Plays a sound and ends the player while the audio system's start takes `held`.
void EndWhileStarting(std::chrono::milliseconds held) {
    const FakeAudio audio;
    const std::string image = wave::Image(wave::Pattern(240, 100, 50));
    const auto effect =
        WavePlayer::Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    FakeAudio::Hold(true);
    const std::jthread release([held] {
        std::this_thread::sleep_for(held);
        FakeAudio::Hold(false);
    });
    WavePlayer player(std::chrono::seconds(5), std::chrono::seconds(1), &FakeAudio::Api);
    player.Play(effect.get());
    if (!FakeAudio::WaitForStart(1)) {
        std::fputs("the audio system was never started\n", stderr);
    }
}

// Ending the player waits for its thread only so long: a sound server that never answers the start keeps
// the thread inside the audio system, and the process then ends at once, as a success. One that answers
// within the wait, even slowly, lets the player end as usual.
TEST(WavePlayerDeathTest, EndingWaitsForAStuckAudioSystemOnlyAWhile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using namespace std::chrono_literals;
    const struct {
        const char* what;
        std::chrono::milliseconds held; // how long the audio system's start takes
        bool returns;
    } cases[] = {
        {"answering at once", 0ms, true},
        {"answering slowly", 300ms, true},
        {"never answering", 30s, false},
    };
    for (const auto& [what, held, returns] : cases) {
        SCOPED_TRACE(what);
        const auto began = std::chrono::steady_clock::now();
        // A destruction that returns says so and ends with a code of its own.
        EXPECT_EXIT(
            {
                EndWhileStarting(held);
                std::fputs("returned\n", stderr);
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(returns ? 3 : 0), returns ? "returned" : "");
        EXPECT_LT(std::chrono::steady_clock::now() - began, 15s) << "the process waited for its stuck thread";
    }
}

// Kept open, the output opens without a sound and outlasts the quiet spell; let go, it closes after one.
TEST(WavePlayer, AnOutputKeptOpenStaysOpenUntilLetGo) {
    WavePlayer player(std::chrono::milliseconds(300));
    player.KeepOpen(true);
    ASSERT_TRUE(player.Settle());
    EXPECT_TRUE(player.IsOpen()) << "opened ahead of the first sound";
    const auto sound = Prepare(player, wave::Image(wave::Pattern(480, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    player.Play(sound.get());
    EXPECT_TRUE(WaitUntilSilent(player));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(player.IsOpen()) << "closed while kept open";

    player.KeepOpen(false);
    QElapsedTimer waited;
    waited.start();
    while (player.IsOpen() && waited.elapsed() < 5000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(player.IsOpen()) << "the last sound's quiet spell is long over";
}

TEST_F(NoAudioDevice, KeepingOpenWithoutAnOutputIsHarmless) {
    WavePlayer player;
    player.KeepOpen(true);
    ASSERT_TRUE(player.Settle());
    EXPECT_FALSE(player.HasOutput());
    EXPECT_FALSE(player.IsOpen());
    player.KeepOpen(false);
}

// The limit is on the samples made ready, not on the file: 8-bit samples at 8 kHz grow twelvefold.
TEST(WavePlayer, ASoundWhoseReadySamplesWouldPassTheLimitIsUnplayable) {
    const WavePlayer player;
    const std::size_t largestFrames = WavePlayer::LargestSound / 2;
    const wave::Format small{wave::Encoding::Unsigned8, 1, 8000};
    for (const auto& [frames, playable] :
         {std::pair{largestFrames / 6, true}, {largestFrames / 6 + 1, false}}) {
        SCOPED_TRACE(frames);
        const std::string image = wave::Image(std::vector<std::int16_t>(frames, 256), small);
        ASSERT_LT(image.size(), LargestWaveFile / 10);
        const auto sound = Prepare(player, image);
        EXPECT_EQ(sound != nullptr, playable);
        if (sound != nullptr) {
            EXPECT_LE(sound->ByteCount(), WavePlayer::LargestSound);
        }
    }
}

} // namespace

// An open output keeps the audio system's thread busy, so the player closes it when quiet; the player's
// own thread does that, with no event loop of the program's.
TEST(WavePlayer, ClosesTheOutputAfterAQuietSpellAndOpensItForTheNextSound) {
    WavePlayer player(std::chrono::milliseconds(300));
    EXPECT_FALSE(player.IsOpen()) << "nothing plays at start, so nothing is open";
    const auto sound = Prepare(
        player, wave::Image(std::vector<std::int16_t>(480, 1000), {wave::Encoding::Signed16, 1, 48000}));
    const StopAtEnd stopAtEnd{player};
    ASSERT_NE(sound, nullptr);

    for (int round = 0; round < 2; ++round) {
        player.Play(sound.get());
        EXPECT_TRUE(player.IsPlaying());
        ASSERT_TRUE(player.Settle());
        EXPECT_TRUE(player.IsOpen());
        EXPECT_TRUE(player.HasOutput());
        // Sounds closer together than the quiet spell keep it open, though none of them woke the player.
        // (Not a divisor of the spell: a hit at the spell's end would open again what had just closed.)
        for (int hit = 0; hit < 10; ++hit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(110));
            EXPECT_TRUE(player.IsOpen()) << "round " << round << ", hit " << hit;
            player.Play(sound.get());
        }
        QElapsedTimer waited;
        waited.start();
        while (player.IsOpen() && waited.elapsed() < 5000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(player.IsOpen()) << "round " << round;
        EXPECT_GE(waited.elapsed(), 250) << "closed before the quiet spell was over";
    }
    // Closed, the player's thread sleeps until a sound comes.
    const long before = PlayerThreadSleeps();
    ASSERT_GE(before, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(PlayerThreadSleeps(), before);
    player.Stop(); // stopping a closed output is harmless
    EXPECT_FALSE(player.IsPlaying());
}

// A sound handed over just as the quiet spell ends either keeps the output open or wakes the player's
// thread to open it again; either way it is played.
TEST(WavePlayer, ASoundAtTheEndOfTheQuietSpellIsStillPlayed) {
    const auto quietSpell = std::chrono::milliseconds(60);
    WavePlayer player(quietSpell);
    const auto sound = Prepare(player, wave::Image(wave::Pattern(96, 100, 50)));
    const StopAtEnd stopAtEnd{player};
    for (int offset = -6000; offset <= 6000; offset += 500) {
        const auto started = std::chrono::steady_clock::now();
        player.Play(sound.get());
        ASSERT_TRUE(WaitUntilSilent(player)) << "a sound " << offset << " µs from the spell's end was lost";
        std::this_thread::sleep_until(started + quietSpell + std::chrono::microseconds(offset));
        player.Play(sound.get());
        ASSERT_TRUE(WaitUntilSilent(player)) << "a sound " << offset << " µs from the spell's end was lost";
    }
}
