// The settings file as the game reads it at start and writes it at the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "app/ProgramPaths.h"
#include "app/TSys.h"
#include "game/VirtualKeys.h"
#include "platform/DisplaySession.h"
#include "sound/AppSound.h"

namespace {

// Each test plays one or more runs of the game against a file in its own temporary folder. store()
// prepares the file, start() reads it, finish() writes it, and stored() shows what is on the disk.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // This must come before store() and start(), so that the settings are looked for in the
        // temporary folder.
        InitProgramPaths(folder.path());
    }

    void TearDown() override {
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        // A form is still here when a test stopped before its own finish(), and it is then closed
        // properly. The folder's mode is restored just above, since this save and the folder's
        // removal both need write access.
        if (form) {
            finish();
        }
    }

    // One run of the game: start reads the file, finish writes it.
    void start() {
        form = std::make_unique<TSys>();
        form->FormCreate();
    }
    // FormDestroy does the saving, so it has to run before the object is deleted. Afterwards form
    // is null, and whatever a test still needs from it must have been copied before.
    void finish() {
        form->FormDestroy();
        form.reset();
    }

    void store(const std::string& bytes) {
        QFile file(SettingsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // As no settings text looks like "<missing>", a test can also check that nothing has been
    // written yet.
    std::string stored() const {
        QFile file(SettingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
    }

    // The frame geometry includes the border and title bar, and its corner is also the point that
    // move() sets, so the two can be compared directly.
    QPoint position() const { return form->frameGeometry().topLeft(); }
    // Centred with the window's size less its frame, which the desktop only adds once it is shown.
    QPoint centred() const {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize frame = form->geometry().size();
        // The left and top of the screen are added because a primary screen need not begin at 0. A
        // window 300 wide on a screen 800 wide that begins at 0 gets (800 - 300) / 2 = 250.
        return {screen.left() + (screen.width() - frame.width()) / 2,
                screen.top() + (screen.height() - frame.height()) / 2};
    }

    QTemporaryDir folder;
    // Null between runs: start() fills it and finish() clears it, so one test can play several
    // runs in a row.
    std::unique_ptr<TSys> form;
};

TEST_F(SettingsFile, FirstStartUsesTheDefaultsAndWritesBothSections) {
    start();
    EXPECT_EQ(form->game->options.speed, 100);
    // The speed is used as the timer's interval in milliseconds, so the default shows in both
    // places.
    EXPECT_EQ(form->Timer->interval(), 100);
    EXPECT_TRUE(form->game->options.sound && form->game->options.characters &&
                form->game->options.highscore && form->game->options.windowPosition);
    EXPECT_TRUE(form->sound->enabled);
    EXPECT_EQ(form->game->player.highScore, 0);
    // Shown, the window has its final size; it was centred with that size, not a provisional one.
    form->show();
    EXPECT_EQ(position(), centred());
    EXPECT_EQ(stored(), "<missing>") << "reading creates nothing";

    form->game->player.highScore = 12;
    // Taken now, because finish() deletes the form, and the saved left and top must match this
    // place.
    const QPoint at = position();
    finish();
    EXPECT_EQ(stored(), "[system]\nspeed=100\nsound=1\ncharacters=1\nhighscore=1\nwindowPosition=1\n\n"
                        "[value]\nhighscore=12\nleft=" +
                            std::to_string(at.x()) + "\ntop=" + std::to_string(at.y()) + "\n");
}

TEST_F(SettingsFile, WithTheHighscoreOptionOffTheStoredScoreIsNeitherReadNorWritten) {
    store("[system]\nhighscore=0\n[value]\nhighscore=57\nleft=10\ntop=20\n");
    start();
    EXPECT_FALSE(form->game->options.highscore);
    EXPECT_EQ(form->game->player.highScore, 0);
    // This score must be dropped at the end. The stored 57 stays because the option is off, while
    // the four missing options are added with their defaults behind the existing key.
    form->game->player.highScore = 3;
    finish();
    EXPECT_EQ(stored(), "[system]\nhighscore=0\nspeed=100\nsound=1\ncharacters=1\nwindowPosition=1\n"
                        "[value]\nhighscore=57\nleft=10\ntop=20\n");
}

TEST_F(SettingsFile, SwitchingTheHighscoreOptionOnWritesTheRunsScoreEvenWhenLower) {
    store("[system]\nhighscore=0\n[value]\nhighscore=57\n");
    start();
    // The options are copied, one is changed and the whole set is handed back, so the others keep
    // what was read or defaulted.
    AppSystemOption on = form->game->options;
    on.highscore = true;
    form->ApplyOptions(on);
    // The save does not compare the two scores: 3 takes the place of 57, and the second start
    // reads it back.
    form->game->player.highScore = 3;
    finish();
    start();
    EXPECT_EQ(form->game->player.highScore, 3);
}

TEST_F(SettingsFile, WithTheWindowPositionOptionOffTheWindowIsCentredAndTheStoredPlaceKept) {
    store("[system]\nwindowPosition=0\n[value]\nleft=10\ntop=20\n");
    start();
    EXPECT_EQ(position(), centred());
    // With the option off this move must not reach the file: left and top keep 10 and 20. The
    // score option is on by default, so highscore=0 is added behind them.
    form->move(30, 40);
    finish();
    const std::string after = stored();
    EXPECT_NE(after.find("[value]\nleft=10\ntop=20\nhighscore=0\n"), std::string::npos) << after;
}

TEST_F(SettingsFile, TheWindowGoesWhereTheFileSaysEvenOffTheScreen) {
    store("[value]\nleft=-5000\ntop=20\n");
    start();
    // The place is taken without moving it onto a screen: -5000 is used as stored, and the save
    // writes the same number back.
    EXPECT_EQ(position(), QPoint(-5000, 20));
    finish();
    EXPECT_NE(stored().find("left=-5000\ntop=20\n"), std::string::npos);
}

TEST_F(SettingsFile, OnNativeWaylandTheStoredPlaceIsNeitherUsedNorOverwritten) {
    // Forced before start(), because the place is already chosen while the form is created.
    SetNativeWaylandForTesting(true);
    store("[value]\nleft=100\ntop=50\n");
    start();
    EXPECT_EQ(position(), centred()) << "the stored place was taken for one the window can have";
    form->move(-3, -30); // what a Wayland client is told of its place
    finish();
    // The forced answer does not belong to the fixture and would carry over into later tests, so
    // it is taken back as soon as the run is over.
    SetNativeWaylandForTesting(std::nullopt);
    const std::string after = stored();
    EXPECT_NE(after.find("[value]\nleft=100\ntop=50\nhighscore=0\n"), std::string::npos) << after;
}

TEST_F(SettingsFile, HandEditedOptionsAreTakenAsTheyStand) {
    const struct {
        const char* line;
        // The form is passed without const because the first row presses keys on it; the other
        // rows just look.
        std::function<bool(TSys&)> holds;
        // What the save makes of the line: a usable number such as 10 stays, "speed=fast" becomes
        // the default 100, and both "sound=2" and "sound=off" become 1.
        const char* writtenBack;
    } cases[] = {
        {"speed=10",
         [](TSys& f) {
             // A run steps every 10 ms.
             f.FormKeyDown(vk::Space);
             f.FormKeyDown(vk::Left);
             return f.game->options.speed == 10 && f.Timer->isActive() && f.Timer->interval() == 10;
         },
         "speed=10"},
        {"speed=fast", [](const TSys& f) { return f.game->options.speed == 100; }, "speed=100"},
        {"sound=2", [](const TSys& f) { return f.game->options.sound && f.sound->enabled; }, "sound=1"},
        {"sound=off", [](const TSys& f) { return f.game->options.sound && f.sound->enabled; }, "sound=1"},
        {"sound=0", [](const TSys& f) { return !f.game->options.sound && !f.sound->enabled; }, "sound=0"},
        {"characters=0", [](const TSys& f) { return !f.game->options.characters; }, "characters=0"},
    };
    for (const auto& c : cases) {
        // The file is replaced for each row, so nothing written back by the previous run is left
        // in it.
        store(std::string("[system]\n") + c.line + "\n");
        start();
        EXPECT_TRUE(c.holds(*form)) << c.line;
        finish();
        // The header is part of the searched text, so the line must still be the first one under
        // [system], not a new one added further down.
        EXPECT_NE(stored().find(std::string("[system]\n") + c.writtenBack + "\n"), std::string::npos)
            << c.line << " became:\n"
            << stored();
    }
}

TEST_F(SettingsFile, OtherLinesKeepTheirBytesCaseAndLineEndings) {
    // All eight keys that the game saves are here, though in other letter cases, so a save has no
    // reason to add a line. Extra keys, a comment and another section show whether the rest is
    // kept.
    const std::string handWritten = "; kept by hand\r\n[SYSTEM]\r\nSpeed = 250\r\nSOUND=0\r\ncharacters=1\r\n"
                                    "HighScore=1\r\nwindowposition=1\r\nextra=keep me\r\n\r\n"
                                    "[Value]\r\nHighScore=57\r\nLeft=10\r\nTop=20\r\n[another]\r\nx=1\r\n";
    store(handWritten);
    start();
    EXPECT_EQ(form->game->options.speed, 250);
    EXPECT_FALSE(form->game->options.sound);
    EXPECT_EQ(form->game->player.highScore, 57);
    EXPECT_EQ(position(), QPoint(10, 20));
    finish();
    EXPECT_EQ(stored(), handWritten) << "a run that changed nothing leaves the file as it was";

    start();
    form->game->player.highScore = 60;
    finish();
    std::string expected = handWritten;
    // The 12 is the length of "HighScore=57". Searching with the number included passes over the
    // option "HighScore=1", which comes first in the text.
    expected.replace(expected.find("HighScore=57"), 12, "HighScore=60");
    EXPECT_EQ(stored(), expected);
}

TEST_F(SettingsFile, AReadOnlyFolderGivesTheStoredSettingsAndEndsQuietly) {
    const std::string kept = "[system]\nspeed=250\n[value]\nhighscore=57\n";
    store(kept);
    // The file has to be stored before the folder loses its write bits. TearDown gives them back,
    // even if this test stops early.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    start();
    EXPECT_EQ(form->game->options.speed, 250);
    EXPECT_EQ(form->game->player.highScore, 57);
    form->game->player.highScore = 99;
    // The new score cannot be saved, but the end of the game must not let that error out; the
    // stored 57 stays.
    EXPECT_NO_THROW(finish());
    EXPECT_EQ(stored(), kept);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.ini")});
}

} // namespace
