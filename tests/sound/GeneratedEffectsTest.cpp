// The effects the build synthesises into sound/ beside the program: playable, short, distinct, shaped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "WaveFiles.h"
#include "sound/AppSound.h"

namespace {

// Zero crossings per second over a stretch of samples: enough to tell a rising figure from a falling one.
double CrossingRate(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        // Zero counts as positive, so 5, 0, -3 is one crossing, while -1, 0, -1 is two.
        if ((samples[i - 1] < 0) != (samples[i] < 0)) {
            ++crossings;
        }
    }
    // Needs `to` greater than `from`. A tone crosses zero twice a cycle: 48 crossings in 4800
    // samples give 480 a second, a tone of about 240 Hz.
    return crossings * 48000.0 / static_cast<double>(to - from);
}

// Builds the value from the highest byte down, so the bytes 44 AC 00 00 (hex) give 0xAC44, 44100.
// The cast to unsigned char keeps bytes from 0x80 up from sign-extending over the others. The
// caller must keep offset + bytes within the image, and bytes at most 4.
std::uint32_t LittleEndianAt(const std::string& image, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(image[offset + static_cast<std::size_t>(i)]);
    }
    return value;
}

class GeneratedEffects : public ::testing::Test {
protected:
    void SetUp() override {
        for (int effect = 0; effect < SoundEffectCount; ++effect) {
            images[effect] = wave::ReadFile(QStringLiteral(VORNIDEL_SOUND_FOLDER "/") +
                                            QLatin1String(wave::FileNames[effect]));
            // Must come before SamplesOf, which subtracts the 44 header bytes from an unsigned
            // size: a shorter image would wrap round to a huge count. A failure here also keeps
            // the test body from running.
            ASSERT_GT(images[effect].size(), 44u) << wave::FileNames[effect] << " was not generated";
            samples[effect] = wave::SamplesOf(images[effect]);
        }
    }
    std::string images[SoundEffectCount];
    std::vector<std::int16_t> samples[SoundEffectCount];
};

TEST_F(GeneratedEffects, AreShortMono16BitPcmThatThePlayerLoads) {
    const AppSound sound(VORNIDEL_SOUND_FOLDER "/");
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        SCOPED_TRACE(wave::FileNames[effect]);
        const std::string& image = images[effect];
        EXPECT_EQ(LittleEndianAt(image, 20, 2), 1u);  // PCM
        EXPECT_EQ(LittleEndianAt(image, 22, 2), 1u);  // mono
        EXPECT_EQ(LittleEndianAt(image, 34, 2), 16u); // bits per sample
        // One channel, so samples are frames; at 48 kHz the bounds below allow 1441 to 47999 of
        // them.
        const double seconds = static_cast<double>(samples[effect].size()) / LittleEndianAt(image, 24, 4);
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.0);
        ASSERT_NE(sound.sounds[effect], nullptr);
        // Loud enough to hear, with headroom: nothing clips.
        int loudest = 0;
        for (std::int16_t s : samples[effect]) {
            // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
            loudest = std::max(loudest, std::abs(int{s}));
        }
        EXPECT_GT(loudest, 8000);
        EXPECT_LT(loudest, 30000);
        // Soft edges: no click where the effect starts or ends.
        EXPECT_LT(std::abs(int{samples[effect].front()}), 500);
        EXPECT_LT(std::abs(int{samples[effect].back()}), 500);
    }
    for (int a = 0; a < SoundEffectCount; ++a) {
        for (int b = a + 1; b < SoundEffectCount; ++b) {
            // Compares length and every sample, so only exact copies fail.
            EXPECT_NE(samples[a], samples[b]) << wave::FileNames[a] << " sounds like " << wave::FileNames[b];
        }
    }
}

TEST_F(GeneratedEffects, TheTitleJingleRisesAndTheGameOverFigureFalls) {
    const auto firstAndLastTenth = [](const std::vector<std::int16_t>& s) {
        const std::size_t tenth = s.size() / 10;
        // The closing window is the last tenth but one: of 1000 samples, 0 to 99 are set against
        // 800 to 899, which leaves out the soft ending.
        return std::pair{CrossingRate(s, 0, tenth), CrossingRate(s, s.size() - 2 * tenth, s.size() - tenth)};
    };
    const auto [titleStart, titleEnd] = firstAndLastTenth(samples[seTitle]);
    EXPECT_GT(titleEnd, titleStart * 1.5);
    const auto [overStart, overEnd] = firstAndLastTenth(samples[seGameOver]);
    EXPECT_LT(overEnd, overStart / 1.5);
}

} // namespace
