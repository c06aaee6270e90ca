// Closing the window on the title screen: the rules leave the title, which asks for its effect, and the
// closing window must not open the output for it. SDL's disk driver (SDL_AUDIODRIVER=disk) makes its file
// with every output it opens, so the file's absence shows that none was opened. Whether one is opened in
// time depends on the player's thread; that the closing asks nothing of the player does not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "WaveFiles.h"
#include "app/ProgramPaths.h"
#include "game/VirtualKeys.h"
#include "sound/AppSound.h"
#include "support/GameFixture.h"

namespace {

// The window's sound, which keeps, as it ends, how often its player's thread was woken.
class WatchedSound : public AppSound {
public:
    explicit WatchedSound(std::uint64_t& wakes_) : AppSound(SoundFolder.toStdString()), wakes(wakes_) {}
    ~WatchedSound() override { wakes = player.Wakes(); }

private:
    std::uint64_t& wakes;
};

class ClosingOutput : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_FALSE(output.isEmpty()) << "SDL_DISKAUDIOFILE is not set";
        // The effects the build makes, so that leaving the title has one to play.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sound")));
        for (const char* name : wave::FileNames) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNIDEL_SOUND_FOLDER "/") + QLatin1String(name),
                                    folder.filePath(QStringLiteral("sound/") + QLatin1String(name))))
                << name;
        }
        QFile::remove(output);
        GameFixture::SetUp();
    }

    const QString output = qEnvironmentVariable("SDL_DISKAUDIOFILE");
};

} // namespace

TEST_F(ClosingOutput, ClosingOnTheTitleOpensNoOutput) {
    // The file does show an opening: leaving the title with the window open plays the title's effect.
    ASSERT_EQ(form->game->state, gsTitle);
    form->FormKeyDown(vk::Space);
    ASSERT_TRUE(form->sound->player.Settle());
    ASSERT_TRUE(form->sound->player.IsOpen());
    EXPECT_TRUE(QFileInfo::exists(output)) << "the disk driver made no file";

    form->FormDestroy();

    // Each round opens a new window and closes it at once, as the main routine does.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        form.reset();
        QFile::remove(output);
        GameFixture::SetUp();
        ASSERT_EQ(form->game->state, gsTitle);
        std::uint64_t wakes = 0;
        delete form->sound;
        form->sound = new WatchedSound(wakes);
        ASSERT_NE(form->sound->sounds[seTitle], nullptr);
        form->FormDestroy();
        EXPECT_EQ(wakes, 0u) << "the closing window handed the title's effect to the player";
        EXPECT_FALSE(QFileInfo::exists(output)) << "an output was opened while the window closed";
    }
}
