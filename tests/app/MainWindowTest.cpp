// The main window: its frame, client area, menus and pop-up menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "platform/DisplaySession.h"
#include "sound/WaveFiles.h"
#include "support/GameFixture.h"

namespace {

// One menu item as "caption shortcut", "-" for a separator.
std::vector<std::string> rowsOf(const QMenu& menu) {
    std::vector<std::string> rows;
    for (const QAction* action : menu.actions()) {
        // The space between caption and shortcut is added even when the action has no shortcut, so
        // trimmed() takes it off again: "E&xit" with an empty shortcut gives "E&xit", not "E&xit
        // ".
        rows.push_back(action->isSeparator()
                           ? std::string("-")
                           : (action->text() + QLatin1Char(' ') + action->shortcut().toString())
                                 .trimmed()
                                 .toStdString());
    }
    return rows;
}

} // namespace

using MainWindow = GameFixture;

TEST_F(MainWindow, HasAFixedClientAreaBelowTheMenuBarAndTheGameCaption) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vornidel"));
    EXPECT_EQ(form->client->size(), QSize(304, 332));
    // Mapping the client's own origin into the form's coordinates shows that the client starts
    // right where the menu bar ends, with no gap and no overlap.
    EXPECT_EQ(form->client->mapTo(form.get(), QPoint(0, 0)).y(), form->menuBar()->height());
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window cannot be resized";
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(32, 96, 32));
}

TEST_F(MainWindow, MenusHoldTheDesignedItemsAndShortCuts) {
    const QList<QAction*> bar = form->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Game"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(rowsOf(*form->MainMenu_Game),
              (std::vector<std::string>{"&Start F2", "-", "&Option F4", "-", "E&xit"}));
    EXPECT_EQ(rowsOf(*form->MainMenu_Help), (std::vector<std::string>{"&Help F1", "-", "&About"}));
    // The pop-up items carry no shortcuts: Qt treats the same key on two enabled actions of one
    // window as ambiguous and would run neither command.
    EXPECT_EQ(rowsOf(*form->PopupMenu), (std::vector<std::string>{"&Start", "-", "&Option"}));
}

TEST_F(MainWindow, TheF2ShortCutStartsAGameLikeTheMenuItem) {
    form->show();
    // Window shortcuts are matched only for the active window, so being exposed is not enough
    // before F2 is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(form->game->state, gsReady);
}

TEST_F(MainWindow, ARightClickOpensThePopUpMenuInEveryStateWithoutChangingIt) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The first round runs on the title. The space key at its end leads to the ready board, where
    // the second round runs.
    for (int round = 0; round < 2; ++round) {
        const GameState before = form->game->state;
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(50, 50),
                                form->client->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(form->client, &click);
        EXPECT_TRUE(form->PopupMenu->isVisible());
        form->PopupMenu->hide();
        // The event above is only the request for the menu. This press and release also sends the
        // right button through the client's mouse handling, which must not change the state
        // either.
        QTest::mouseClick(form->client, Qt::RightButton, {}, QPoint(50, 50));
        EXPECT_EQ(form->game->state, before);
        form->FormKeyDown(0x20);
    }
}

TEST_F(MainWindow, KeysReachTheGameWithAndWithoutShift) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Space);
    ASSERT_EQ(form->game->state, gsReady);
    // The first direction key both starts the run and sets the direction: E gives dy = -1, with
    // Shift held as well. Left then turns the running player to dx = -1.
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ShiftModifier);
    EXPECT_EQ(form->game->state, gsPlaying);
    EXPECT_EQ(form->game->player.dy, -1);
    QTest::keyClick(form.get(), Qt::Key_Left);
    EXPECT_EQ(form->game->player.dx, -1);
}

TEST_F(MainWindow, MinimisingDuringARunDealsAReadyBoard) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Return);
    QTest::keyClick(form.get(), Qt::Key_Down);
    ASSERT_EQ(form->game->state, gsPlaying);
    form->setWindowState(Qt::WindowMinimized);
    // What the form does about the new window state may depend on queued events, so they are run
    // before the state is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->game->state, gsReady);
}

// A Wayland client never learns it was minimised; losing the keyboard during a run stands in for it
// there, and only there.
TEST_F(MainWindow, LosingTheKeyboardDuringARunDealsAReadyBoardOnlyOnNativeWayland) {
    form->show();
    QWidget other;
    other.show();
    form->Timer->setInterval(100000); // no step may end the run meanwhile
    // The X11 pass comes first and leaves its run going with the timer active. The Wayland pass
    // therefore asserts again that a run is on before the other window takes the keyboard.
    for (const bool wayland : {false, true}) {
        SCOPED_TRACE(wayland ? "native Wayland" : "X11");
        SetNativeWaylandForTesting(wayland);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->FormKeyDown(0x20);
        form->FormKeyDown(0x28);
        ASSERT_EQ(form->game->state, gsPlaying);
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_EQ(form->game->state, wayland ? gsReady : gsPlaying);
        EXPECT_EQ(form->Timer->isActive(), !wayland);
    }
    // The forced answer does not belong to the form and would outlive this test, so it is
    // withdrawn for the tests that follow.
    SetNativeWaylandForTesting(std::nullopt);
}

TEST_F(MainWindow, FormDestroyReleasesWhatFormCreateBuilt) {
    form->FormDestroy();
    EXPECT_EQ(form->sound, nullptr);
    EXPECT_EQ(form->game, nullptr);
    EXPECT_EQ(form->renderer, nullptr);
}

TEST(MainWindowSound, TheEffectsComeFromTheSoundFolderBesideTheProgram) {
    // Only title.wav is written. The title's wave must load and the target's stay null, so a
    // missing effect file does not keep FormCreate from finishing.
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sound")));
    QFile title(folder.path() + QStringLiteral("/sound/title.wav"));
    ASSERT_TRUE(title.open(QIODevice::WriteOnly));
    const std::string image = wave::Image(std::vector<std::int16_t>(480, 1000));
    title.write(image.data(), static_cast<qint64>(image.size()));
    // Closing writes out what QFile still buffers; the form reads the file while this object is
    // still alive.
    title.close();
    // The paths are set before the form is made, because FormCreate looks for the effects below
    // this folder.
    InitProgramPaths(folder.path());
    TSys form;
    form.FormCreate();
    EXPECT_NE(form.sound->waves[seTitle], nullptr);
    EXPECT_EQ(form.sound->waves[seTarget], nullptr);
    form.FormDestroy();
}

TEST(MainWindowSound, TheEffectsTheRulesAskForReachTheSoundPlayerAsTheOptionsSay) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sound")));
    // Long effects, so the one started last is still playing when the test looks.
    const std::string image = wave::Image(std::vector<std::int16_t>(48000 * 20, 500));
    for (const char* name : {"title.wav", "target.wav", "next.wav", "gameover.wav"}) {
        QFile file(folder.path() + QStringLiteral("/sound/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each file is closed, and so written out in full, when it goes out of scope at the end of
        // its round, before the form loads it.
        file.write(image.data(), static_cast<qint64>(image.size()));
    }
    InitProgramPaths(folder.path());
    TSys form;
    form.FormCreate();
    form.FormKeyDown(0x20); // leaving the title
    EXPECT_EQ(form.sound->player.Current(), form.sound->sounds[seTitle].get());

    // The options are copied, changed and applied as a whole, so only the sound switch differs
    // from the live ones. The title effect is still the current one afterwards: switching sound
    // off keeps new effects from starting but does not cut off the one playing.
    AppSystemOption quiet = form.game->options;
    quiet.sound = false;
    form.ApplyOptions(quiet);
    form.PlayEffect(seGameOver);
    EXPECT_EQ(form.sound->player.Current(), form.sound->sounds[seTitle].get()) << "sound off plays nothing";
    form.FormDestroy();
}
