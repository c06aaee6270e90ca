// What the sound player keeps of the files in its folder: whole images, lengths and playable samples.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "WaveFiles.h"
#include "sound/AppSound.h"

namespace {

// Writes wave files into a scratch folder, builds an AppSound on that folder and compares what it
// holds with the bytes on disk. The files have to be in place before the AppSound is constructed,
// since the checks look at its entries straight afterwards. An entry is expected in one of three
// states: nothing kept, the bytes kept without a sample to play, or both. The parameterized tests
// spoil the title's file in different ways and check that the other effects still load. The last
// test plays numbers that are no effect.
enum class Outcome { Missing, Unplayable, Playable };

class AppSoundLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        // The trailing slash is needed: path() appends the file name directly, and the same string
        // is handed to AppSound.
        folder = scratch.path() + QStringLiteral("/sound/");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QString path(int effect) const { return folder + QLatin1String(wave::FileNames[effect]); }

    // Every effect a short tone of its own.
    void writeAllEffects() {
        for (int effect = 0; effect < SoundEffectCount; ++effect) {
            // The second argument runs from 1000 to 4000, so the files differ and an entry filled
            // from the wrong file fails the byte comparison.
            wave::WriteFile(path(effect), wave::Image(wave::Pattern(4800, 1000 * (effect + 1), 300)));
        }
    }

    // Missing means a null image, length 0 and no sample, and file is then ignored. Otherwise the
    // image must equal file, and a sample exists only for Playable. An empty file is Unplayable,
    // so its image pointer must be non-null although its length is 0.
    static void expectEntry(const AppSound& sound, int effect, Outcome outcome, const std::string& file) {
        SCOPED_TRACE(wave::FileNames[effect]);
        if (outcome == Outcome::Missing) {
            EXPECT_EQ(sound.waves[effect], nullptr);
            EXPECT_EQ(sound.waveLengths[effect], 0u);
            EXPECT_EQ(sound.sounds[effect], nullptr);
            return;
        }
        ASSERT_NE(sound.waves[effect], nullptr);
        // A fatal check, because memcmp below reads file.size() bytes from the kept image and must
        // not run past a shorter one.
        ASSERT_EQ(sound.waveLengths[effect], file.size());
        EXPECT_EQ(std::memcmp(sound.waves[effect].get(), file.data(), file.size()), 0);
        EXPECT_EQ(sound.sounds[effect] != nullptr, outcome == Outcome::Playable);
    }

    QTemporaryDir scratch;
    QString folder;
};

TEST_F(AppSoundLoading, KeepsEachFileByteForByteWithSamplesReadyToPlay) {
    writeAllEffects();
    const AppSound sound(folder.toStdString());
    EXPECT_TRUE(sound.enabled);
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        expectEntry(sound, effect, Outcome::Playable, wave::ReadFile(path(effect)));
        // One frame is one sample here, as the images are mono: the 4800 samples written come back
        // as 4800 frames.
        EXPECT_EQ(sound.sounds[effect]->FrameCount(), 4800u);
    }
}

TEST_F(AppSoundLoading, AMissingFileCostsOnlyItsOwnEffect) {
    writeAllEffects();
    ASSERT_TRUE(QFile::remove(path(seNext)));
    const AppSound sound(folder.toStdString());
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        expectEntry(sound, effect, effect == seNext ? Outcome::Missing : Outcome::Playable,
                    wave::ReadFile(path(effect)));
    }
}

TEST_F(AppSoundLoading, WithoutTheFolderEveryEffectIsMissingAndPlayingIsHarmless) {
    AppSound sound((scratch.path() + QStringLiteral("/nowhere/")).toStdString());
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        expectEntry(sound, effect, Outcome::Missing, {});
        sound.Play(effect);
    }
    EXPECT_FALSE(sound.player.IsPlaying());
}

TEST_F(AppSoundLoading, RealSampleSoundsLoadAsTheyAre) {
    const char* const samples[SoundEffectCount] = {"Front_Center.wav", "Front_Left.wav", "Rear_Right.wav",
                                                   "Noise.wav"};
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        const QString sample = QStringLiteral("/usr/share/sounds/alsa/") + QLatin1String(samples[effect]);
        ASSERT_TRUE(QFile::exists(sample)) << "install alsa-utils for " << sample.toStdString();
        ASSERT_TRUE(QFile::copy(sample, path(effect)));
    }
    const AppSound sound(folder.toStdString());
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        const std::string file = wave::ReadFile(path(effect));
        expectEntry(sound, effect, Outcome::Playable, file);
        // Mono 16-bit at 48 kHz, as the output runs: nothing to convert, nothing lost.
        ASSERT_EQ(sound.player.SampleRate(), 48000);
        ASSERT_EQ(sound.player.Channels(), 1);
        // The 44 bytes are the headers before the samples. The comparison holds for files whose
        // samples follow them directly and run to the end of the file.
        ASSERT_EQ(sound.sounds[effect]->ByteCount(), file.size() - 44);
        EXPECT_EQ(std::memcmp(sound.sounds[effect]->Samples(), file.data() + 44, file.size() - 44), 0);
    }
}

struct TitleFileCase {
    const char* name;
    std::function<void(const QString& path)> make;
    Outcome outcome;
};

std::string WholeImage() {
    return wave::Image(wave::Pattern(4800, 500, 100));
}

// Takes the image by value, so the caller's copy stays as it was, and overwrites four bytes
// without changing the length. Offset 4 is the RIFF size, which counts the bytes after its own
// field: 36 + 9600 for WholeImage().
std::string WithLittleEndian32At(std::string image, std::size_t offset, std::uint32_t value) {
    std::string field;
    wave::PutLittleEndian(field, value, 4);
    return image.replace(offset, 4, field);
}

// Each make runs where the title's file has just been removed, so a folder or a pipe can take its
// name. WholeImage() is 44 header bytes and 4800 samples of two bytes, 9644 in all.
const TitleFileCase TitleFileCases[] = {
    {"whole", [](const QString& p) { wave::WriteFile(p, WholeImage()); }, Outcome::Playable},
    {"whole with bytes after it", [](const QString& p) { wave::WriteFile(p, WholeImage() + "tail"); },
     Outcome::Playable},
    {"empty", [](const QString& p) { wave::WriteFile(p, ""); }, Outcome::Unplayable},
    {"only the RIFF header", [](const QString& p) { wave::WriteFile(p, WholeImage().substr(0, 12)); },
     Outcome::Unplayable},
    {"cut in the middle of its samples",
     [](const QString& p) { wave::WriteFile(p, WholeImage().substr(0, 44 + 4800)); }, Outcome::Unplayable},
    {"RIFF size beyond the end of the file",
     [](const QString& p) { wave::WriteFile(p, WithLittleEndian32At(WholeImage(), 4, 36 + 9600 + 2)); },
     Outcome::Unplayable},
    {"data size beyond the end of the file",
     [](const QString& p) {
         // The cut leaves 4844 bytes and the RIFF size is set to match, 4836. Only the data size,
         // still 9600, now reaches past the end, which separates this case from the plain cut
         // above.
         const std::string cut = WholeImage().substr(0, 44 + 4800);
         wave::WriteFile(p, WithLittleEndian32At(cut, 4, static_cast<std::uint32_t>(cut.size() - 8)));
     },
     Outcome::Unplayable},
    {"not a wave image",
     [](const QString& p) {
         std::string noise;
         for (int i = 0; i < 2000; ++i) {
             // The first bytes are 0 and 138, so the file can't begin with "RIFF".
             noise.push_back(static_cast<char>((i * 7919) % 251));
         }
         wave::WriteFile(p, noise);
     },
     Outcome::Unplayable},
    {"a RIFF image of another kind",
     [](const QString& p) {
         std::string image = WholeImage();
         // Bytes 8 to 11 name the kind of RIFF file. Both sizes stay right, so the kind alone must
         // rule the image out.
         wave::WriteFile(p, image.replace(8, 4, "AVI "));
     },
     Outcome::Unplayable},
    {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, Outcome::Missing},
    {"a named pipe", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
     Outcome::Missing},
    {"larger than any effect",
     [](const QString& p) {
         wave::WriteFile(p, WholeImage());
         // The file grows to one byte over the limit behind a whole image. Trailing bytes alone
         // don't spoil an image, as the second case shows, so the size is what decides.
         std::filesystem::resize_file(QFile::encodeName(p).toStdString(), LargestWaveFile + 1);
     },
     Outcome::Missing},
};

class TitleFile : public AppSoundLoading, public ::testing::WithParamInterface<TitleFileCase> {};

TEST_P(TitleFile, IsKeptAsThePlayerCanUseIt) {
    writeAllEffects();
    ASSERT_TRUE(QFile::remove(path(seTitle)));
    GetParam().make(path(seTitle));
    // A Missing title is not read back: it may be a folder, or a pipe whose opening would wait for
    // a writer.
    const bool kept = GetParam().outcome != Outcome::Missing;

    const AppSound sound(folder.toStdString());
    expectEntry(sound, seTitle, GetParam().outcome, kept ? wave::ReadFile(path(seTitle)) : std::string{});
    for (int effect = seTarget; effect < SoundEffectCount; ++effect) {
        expectEntry(sound, effect, Outcome::Playable, wave::ReadFile(path(effect)));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TitleFile, ::testing::ValuesIn(TitleFileCases), [](const auto& file) {
    std::string name;
    for (const char* c = file.param.name; *c != '\0'; ++c) {
        // GoogleTest wants letters, digits or underscores in these names, so "a named pipe"
        // becomes "anamedpipe". Names that differ only in blanks would collide. The cast keeps a
        // negative char out of isalnum, where it is undefined.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name.push_back(*c);
        }
    }
    return name;
});

} // namespace

// A number outside the four effects is no effect at all: it reads no entry and cuts off nothing.
TEST_F(AppSoundLoading, NumbersOutsideTheEffectsDoNothing) {
    // 480000 samples last ten seconds at 48 kHz, so the title is still the current sound while the
    // numbers below are tried.
    wave::WriteFile(path(seTitle), wave::Image(wave::Pattern(10 * 48000, 1000, 300)));
    AppSound sound(folder.toStdString());
    sound.Play(seTitle);
    for (const std::int32_t effect : {-1, SoundEffectCount, 1000, INT32_MIN, INT32_MAX}) {
        sound.Play(effect);
        EXPECT_EQ(sound.player.Current(), sound.sounds[seTitle].get()) << effect;
    }
    sound.StopAll();
}
