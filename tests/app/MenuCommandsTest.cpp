// The menu commands: what each does from the states that matter, and the short-cuts and pop-up items.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "dialogs/TAboutDialog.h"
#include "dialogs/TOptionDialog.h"
#include "game/VirtualKeys.h"
#include "platform/HelpOpener.h"
#include "support/GameFixture.h"
#include "support/ModalScript.h"

// Drives the menu commands on a real form, with a shell script in place of the document opener and
// callbacks that answer the modal windows. Tests queue the answers before they call a command,
// because a dialog's exec() returns only once something closes it. What a box showed is kept in
// the shown and error members, to be checked after the command returns. The script notes each path
// it is given in a log in the fixture's folder, which tells a test whether and when the opener
// ran.
class MenuCommands : public GameFixture {
protected:
    // The fixture's set-up comes first because the dialogs take its form as their parent and are
    // deleted with it. The help page is left empty: it only has to exist, since a missing page is
    // an error before any opener is started. Its folder is made first, as QFile does not create
    // folders.
    void SetUp() override {
        GameFixture::SetUp();
        OptionDialog = new TOptionDialog(form.get());
        AboutDialog = new TAboutDialog(form.get());
        QFile help(HelpPath);
        QDir().mkpath(ProgramFolder + QStringLiteral("help"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        useOpener(QStringLiteral("exit 0"));
    }
    void TearDown() override {
        // The watch is stopped before anything else is taken down: its callback may hold
        // references to locals of the test body, which has already returned.
        errorWatch.stop();
        RestoreDocumentOpener();
        GameFixture::TearDown();
    }

    // A stand-in for xdg-open: a shell script that first notes the path it was given, then does what
    // `rest` says; its grace period is `grace`.
    void useOpener(const QString& rest, std::chrono::milliseconds grace = std::chrono::seconds(5)) {
        // With `sh -c script log path`, the shell sees the log's name as $0 and the path added by
        // the opener call as $1. The path is written before `rest` runs, so it is in the log even
        // when `rest` kills the shell or exits with an error.
        const QString script = QStringLiteral("printf '%s\\n' \"$1\" >>\"$0\"; ") + rest;
        SetDocumentOpener(QStringLiteral("sh"), {QStringLiteral("-c"), script, openedLog()}, grace);
    }
    QString openedLog() const { return folder.filePath(QStringLiteral("opened.log")); }
    // No log yet means that nothing was opened and gives an empty list. Skipping empty parts drops
    // the piece after the last newline, so a path line followed by "ended" gives two entries, not
    // three.
    QStringList opened() const {
        QFile log(openedLog());
        return log.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)
                   : QStringList{};
    }

    // Runs `step` on the next modal window once it is open (a dialog's exec() blocks the test).
    void onNextModal(std::function<void(QWidget*)> step) { modals.Then(std::move(step)); }

    // Space leads to the ready board and the right arrow starts the run. A failed assertion
    // returns only from this helper; the calling test goes on.
    void startRun() {
        form->FormKeyDown(0x20);
        form->FormKeyDown(0x27);
        ASSERT_EQ(form->game->state, gsPlaying);
    }

    // Answers the next message box with `button` and keeps what it showed.
    void answerMessageBox(QMessageBox::StandardButton button) {
        onNextModal([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                ADD_FAILURE() << "a message box was expected, not \"" << modal->windowTitle().toStdString()
                              << "\"";
                // An unexpected window must still be closed, or its exec() would hold the test for
                // good.
                modal->close();
                return;
            }
            shownCaption = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            // The two calls return different button types, so both sides are compared as
            // QAbstractButton pointers.
            shownDefault =
                static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Ok);
            // The click comes last because it ends the box's exec(), after which the box may no
            // longer exist.
            box->button(button)->click();
        });
    }

    // Answers the error box whenever it opens, keeping what it showed; `seen` runs while it is up.
    void watchForErrorBox(std::function<void()> seen = {}) {
        // Without this, a second call in the same test would leave the earlier callback connected
        // too, and both would run on each tick.
        QObject::disconnect(&errorWatch, &QTimer::timeout, nullptr, nullptr);
        errorWatch.setInterval(5);
        QObject::connect(&errorWatch, &QTimer::timeout, [this, seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The question box that asks before the help opens can be the active modal window as
            // well. It is left to answerMessageBox; only a box titled "Error" is handled here.
            if (box == nullptr || box->windowTitle() != QStringLiteral("Error")) {
                return;
            }
            // One call answers one box. The timer stops first, so that no further tick handles the
            // same box should `seen` run events.
            errorWatch.stop();
            errorCaption = box->windowTitle();
            errorText = box->text();
            errorIcon = box->icon();
            if (seen) {
                seen();
            }
            box->button(QMessageBox::Ok)->click();
        });
        errorWatch.start();
    }

    ModalScript modals;
    QTimer errorWatch;
    QString errorCaption;
    QString errorText;
    QMessageBox::Icon errorIcon = QMessageBox::NoIcon;
    QString shownCaption;
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    bool shownDefault = false;
};

TEST_F(MenuCommands, OptionDuringARunDealsANewBoardFirstAndCancelDoesNotBringTheRunBack) {
    startRun();
    form->Timer->setInterval(100);
    bool readyBeforeTheDialog = false;
    // The state is read inside the callback, while exec() is still running: a check after the
    // command could not tell whether the new board came before the dialog or after it.
    onNextModal([&](QWidget* modal) {
        readyBeforeTheDialog = form->game->state == gsReady && statusShows(QStringLiteral("Ready.")) &&
                               !form->Timer->isActive() && modal == OptionDialog;
        OptionDialog->Speed_Edit->setText(QStringLiteral("45"));
        OptionDialog->reject();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    EXPECT_TRUE(readyBeforeTheDialog);
    EXPECT_EQ(form->game->state, gsReady);
    // The 45 typed into the dialog is dropped with reject(), so the speed is still 100.
    EXPECT_EQ(form->game->options.speed, 100);
}

TEST_F(MenuCommands, OptionOkWithOnlyTheSpeedChangedRetimesAndRedrawsNothing) {
    onNextModal([](QWidget*) {
        OptionDialog->Speed_Edit->setText(QStringLiteral("10"));
        OptionDialog->accept();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    // The 10 entered above comes back as 30: too low a speed is raised, not refused. The timer's
    // interval further down is this same number.
    EXPECT_EQ(form->game->options.speed, 30);
    EXPECT_TRUE(copies.empty());
    // The next run steps at the new speed.
    form->FormKeyDown(vk::Space);
    form->FormKeyDown(vk::Left);
    EXPECT_TRUE(form->Timer->isActive());
    EXPECT_EQ(form->Timer->interval(), 30);
}

TEST_F(MenuCommands, OptionOkWithTheStyleChangedRedrawsAtOnce) {
    form->FormKeyDown(0x20);
    // Leaving the title has already drawn to the window. Those copies are forgotten, so that the
    // single whole-window copy expected below can only come from the option change.
    copies.clear();
    onNextModal([](QWidget*) {
        OptionDialog->Characters_ChkBox->setChecked(false);
        OptionDialog->accept();
    });
    form->PopupMenuClick(form->PopupMenu_Option);
    EXPECT_FALSE(form->game->options.characters);
    EXPECT_EQ(copies, std::vector<QRect>{WholeRect});
    // The avatar now shows as a block: pink reaches the inner block's corner.
    const QPoint corner(8 + 18 * form->game->player.x + 3, 8 + 18 * form->game->player.y + 3);
    // The point is 8 + 18 * cell + 3 in both directions: a player in column 2 gives x = 8 + 36 + 3
    // = 47.
    EXPECT_EQ(form->renderer->backBuffer.image.pixel(corner), qRgb(255, 128, 255));
}

TEST_F(MenuCommands, HelpAsksFirstAndCancelOpensNothingButTheRunIsGone) {
    startRun();
    answerMessageBox(QMessageBox::Cancel);
    form->MainMenu_HelpClick(form->MainMenu_Help_Help);
    EXPECT_EQ(shownCaption, QStringLiteral("Help"));
    EXPECT_EQ(shownText, QStringLiteral("Opening HTML help file.\n\nSure?"));
    EXPECT_EQ(shownIcon, QMessageBox::Question);
    EXPECT_TRUE(shownDefault);
    // An opener would write its log from another process, some time after the command returned.
    // Looking at once could find the log empty merely for being early.
    QTest::qWait(300);
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_EQ(form->game->state, gsReady);
}

TEST_F(MenuCommands, HelpOkHandsTheHelpPageToTheOpenerWithoutWaitingForIt) {
    useOpener(QStringLiteral("sleep 1; echo ended >>\"$0\""));
    answerMessageBox(QMessageBox::Ok);
    watchForErrorBox();
    form->MainMenu_HelpClick(form->MainMenu_Help_Help);
    // The script writes "ended" only after a second's sleep, so finding it right after the command
    // would mean that the command had waited.
    EXPECT_FALSE(opened().contains(QStringLiteral("ended"))) << "the game waited for the opener";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened().contains(QStringLiteral("ended")); }, 10000));
    EXPECT_EQ(opened(), (QStringList{HelpPath, QStringLiteral("ended")}));
    // An error box would come from the event loop after the opener's end, so events run a little
    // longer before its absence counts.
    QTest::qWait(500);
    EXPECT_TRUE(errorCaption.isEmpty()) << "an error box after the opener ended well";
}

TEST_F(MenuCommands, AHelpPageThatCannotBeOpenedShowsTheErrorWithItsPath) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool openerRuns; // else the box comes at once, before the command returns, and nothing is started
    };
    // The cases without a running opener fail inside the command itself; the other two start the
    // script and fail later, one by its exit code and one by a signal.
    const Case cases[] = {
        {"the page is missing", [] { QFile::remove(HelpPath); }, false},
        {"no program for HTML files", [this] { useOpener(QStringLiteral("sleep 0.2; exit 3")); }, true},
        {"the opener is killed", [this] { useOpener(QStringLiteral("kill -9 $$")); }, true},
        {"no opener at that path",
         [] { SetDocumentOpener(QStringLiteral("/nonexistent/opener"), {}, std::chrono::seconds(5)); },
         false},
        {"no opener on PATH",
         [] { SetDocumentOpener(QStringLiteral("vornidel-no-such-opener"), {}, std::chrono::seconds(5)); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case deletes the page, so it is created afresh for each case. The log is
        // removed too, so that its line count below belongs to this case alone.
        QFile(HelpPath).open(QIODevice::WriteOnly);
        QFile::remove(openedLog());
        errorCaption.clear();
        c.arrange();
        answerMessageBox(QMessageBox::Ok);
        watchForErrorBox();
        form->MainMenu_HelpClick(form->MainMenu_Help_Help);
        // No events run between the command's return and this check, so even the opener that kills
        // itself at once still counts as pending.
        EXPECT_EQ(form->cursor().shape() == Qt::BusyCursor, c.openerRuns)
            << "a busy cursor only while pending";
        if (!c.openerRuns) {
            EXPECT_EQ(errorCaption, QStringLiteral("Error")) << "the box came at once";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !errorCaption.isEmpty(); }, 10000));
        EXPECT_EQ(errorCaption, QStringLiteral("Error"));
        EXPECT_EQ(errorText, QStringLiteral("Failed to open file.\n\n`") + HelpPath + QLatin1Char('`'));
        EXPECT_EQ(errorIcon, QMessageBox::Warning);
        // A script that ran has noted its one path before failing; where nothing could be started
        // there is no log at all.
        EXPECT_EQ(opened().size(), c.openerRuns ? 1 : 0);
        EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor) << "the cursor is back once the verdict is in";
    }
}

TEST_F(MenuCommands, AnOpenerStillRunningAfterItsGracePeriodIsTheBrowserNotAFailure) {
    // The opener is still running when its 300 ms are over, which counts as success. Its exit code
    // 3 after two seconds must then be ignored.
    useOpener(QStringLiteral("sleep 2; echo ended >>\"$0\"; exit 3"), std::chrono::milliseconds(300));
    answerMessageBox(QMessageBox::Ok);
    watchForErrorBox();
    form->MainMenu_HelpClick(form->MainMenu_Help_Help);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened().contains(QStringLiteral("ended")); }, 15000));
    QTest::qWait(500);
    EXPECT_TRUE(errorCaption.isEmpty()) << "a late exit was taken for a failure to open";
}

// The window is busy while the opener decides; a failure that comes during a run the player started
// meanwhile leaves the run alone, and the box follows once the run is over.
TEST_F(MenuCommands, ALateVerdictNeverReplacesARunStartedMeanwhile) {
    useOpener(QStringLiteral("sleep 0.3; exit 3"));
    answerMessageBox(QMessageBox::Ok);
    // Starting from gsNone, the last check cannot pass unless the error box really came up and its
    // state was read.
    GameState stateUnderTheBox = gsNone;
    watchForErrorBox([&] { stateUnderTheBox = form->game->state; });
    form->MainMenu_HelpClick(form->MainMenu_Help_Help);
    EXPECT_EQ(form->cursor().shape(), Qt::BusyCursor);
    startRun();
    form->Timer->setInterval(100000); // the run stands still while the verdict comes
    // The cursor losing its busy shape is the sign that the verdict has arrived. The wait after it
    // gives a box that wrongly followed at once the time to show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->cursor().shape() != Qt::BusyCursor; }, 10000))
        << "the verdict did not come";
    QTest::qWait(300);
    EXPECT_TRUE(errorCaption.isEmpty()) << "the box came over the run";
    EXPECT_EQ(form->game->state, gsPlaying);
    EXPECT_TRUE(form->Timer->isActive());

    // Start during a run ends it and deals a ready board, which lets the held-back error box
    // through; the state read under the box is therefore gsReady.
    form->MainMenu_GameClick(form->MainMenu_Game_Start); // the player ends the run
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errorCaption.isEmpty(); }, 10000));
    EXPECT_EQ(stateUnderTheBox, gsReady);
}

TEST_F(MenuCommands, AnOpenerThatFailsAfterTheWindowIsGoneShowsNothing) {
    useOpener(QStringLiteral("sleep 0.3; exit 3"));
    answerMessageBox(QMessageBox::Ok);
    watchForErrorBox();
    form->MainMenu_HelpClick(form->MainMenu_Help_Help);
    form->FormDestroy();
    // This happens while the opener is still in its 0.3 second sleep. The dialogs are children of
    // the form and go with it, so the global pointers are cleared rather than left dangling.
    form.reset();
    OptionDialog = nullptr;
    AboutDialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened().isEmpty(); }, 10000));
    // Long enough for the script to sleep out its 0.3 seconds and fail, so that a box raised by
    // the late verdict would be seen.
    QTest::qWait(800);
    EXPECT_TRUE(errorCaption.isEmpty());
    form = std::make_unique<TSys>(); // for the fixture's tear-down
    form->FormCreate();
}

TEST_F(MenuCommands, AboutDuringARunDealsANewBoardBeforeTheBoxOpens) {
    startRun();
    GameState stateWhileOpen = gsNone;
    // As with the options, the state is taken while the box is open, which proves that the new
    // board came first.
    onNextModal([&](QWidget* modal) {
        stateWhileOpen = form->game->state;
        EXPECT_EQ(modal, AboutDialog);
        AboutDialog->accept();
    });
    form->MainMenu_HelpClick(form->MainMenu_Help_About);
    EXPECT_EQ(stateWhileOpen, gsReady);
}

TEST_F(MenuCommands, ShortCutsAndPopUpItemsReachTheSameCommands) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget* opened4 = nullptr;
    onNextModal([&](QWidget* modal) {
        opened4 = modal;
        // Closed only once it is active: an activation still on its way would otherwise arrive after the
        // close and leave the hidden dialog the active window, where the next shortcut is lost.
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        OptionDialog->reject();
    });
    // The shortcut runs the dialog's exec() inside this call, so `opened4` is already set when the
    // call returns.
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_EQ(opened4, OptionDialog);

    // The offscreen platform can deliver one more activation of the closed dialog after the form's own,
    // and a shortcut is lost while the hidden dialog is the active window: activate the form until it
    // stays active.
    bool formActive = false;
    for (int attempt = 0; attempt < 5 && !formActive; ++attempt) {
        form->activateWindow();
        formActive = QTest::qWaitForWindowActive(form.get());
        QTest::qWait(50);
        formActive = formActive && form->isActiveWindow();
    }
    ASSERT_TRUE(formActive);
    answerMessageBox(QMessageBox::Cancel);
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(shownCaption, QStringLiteral("Help"));

    // trigger() runs the action directly and needs neither an active window nor an open menu.
    form->PopupMenu_Start->trigger();
    EXPECT_EQ(form->game->state, gsReady);
}

TEST_F(MenuCommands, ExitClosesTheWindowInAnyState) {
    // The form is shown first, since a window that was never visible would pass the check below
    // without Exit doing anything.
    form->show();
    startRun();
    form->MainMenu_GameClick(form->MainMenu_Game_Exit);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MenuCommands, AnUnknownSenderDoesNothing) {
    QAction stranger;
    form->MainMenu_GameClick(&stranger);
    // A Help handler given a Game item, and the pop-up handler given the main menu's Start, must
    // both ignore it: items are told apart by identity, not by their caption.
    form->MainMenu_HelpClick(form->MainMenu_Game_Start);
    form->PopupMenuClick(form->MainMenu_Game_Start);
    EXPECT_EQ(form->game->state, gsTitle);
}

TEST_F(MenuCommands, OptionStartsTheDialogFromTheLiveOptions) {
    AppSystemOption live;
    live.speed = 250;
    live.sound = false;
    live.characters = false;
    live.highscore = false;
    live.windowPosition = false;
    form->ApplyOptions(live);
    AppSystemOption shown;
    onNextModal([&](QWidget*) {
        // GetOptions is read while the dialog is open and untouched, so it returns what the
        // command loaded into the controls.
        shown = OptionDialog->GetOptions();
        OptionDialog->reject();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    EXPECT_EQ(shown.speed, 250);
    EXPECT_FALSE(shown.sound);
    EXPECT_FALSE(shown.characters);
    EXPECT_FALSE(shown.highscore);
    EXPECT_FALSE(shown.windowPosition);
}

TEST_F(MenuCommands, NoCommandDuringARunTouchesTheBestScore) {
    const struct {
        const char* name;
        std::function<void()> run;
    } commands[] = {
        {"Start", [this] { form->MainMenu_GameClick(form->MainMenu_Game_Start); }},
        {"Option",
         [this] {
             onNextModal([](QWidget*) { OptionDialog->accept(); });
             form->MainMenu_GameClick(form->MainMenu_Game_Option);
         }},
        {"Help",
         [this] {
             answerMessageBox(QMessageBox::Ok);
             form->MainMenu_HelpClick(form->MainMenu_Help_Help);
         }},
        {"About",
         [this] {
             onNextModal([](QWidget*) { AboutDialog->accept(); });
             form->MainMenu_HelpClick(form->MainMenu_Help_About);
         }},
        {"Exit", [this] { form->MainMenu_GameClick(form->MainMenu_Game_Exit); }},
    };
    for (const auto& command : commands) {
        form->show();
        startRun();
        // The scores are set once the run has started. With 9 points against a best of 5, a
        // command that ended the run as a finished game would raise the best score and be caught.
        form->game->player.highScore = 5;
        form->game->player.score = 9;
        command.run();
        EXPECT_EQ(form->game->player.highScore, 5) << command.name;
    }
}

TEST_F(MenuCommands, HelpAndAboutOutsideARunDealNoNewBoard) {
    for (const bool help : {true, false}) {
        form->FormKeyDown(0x20);
        form->game->board.SetCell(15, 15, ckSpent); // a mark only a new deal would clear
        // The player's column is kept as a second sign besides the marked cell: a new deal could
        // place the player elsewhere.
        const int x = form->game->player.x;
        if (help) {
            answerMessageBox(QMessageBox::Cancel);
            form->MainMenu_HelpClick(form->MainMenu_Help_Help);
        } else {
            onNextModal([](QWidget*) { AboutDialog->accept(); });
            form->MainMenu_HelpClick(form->MainMenu_Help_About);
        }
        EXPECT_EQ(form->game->state, gsReady) << help;
        EXPECT_EQ(form->game->board.GetCell(15, 15), ckSpent) << help;
        EXPECT_EQ(form->game->player.x, x) << help;
    }
}

TEST_F(MenuCommands, ClosingDuringARunStopsTheTimerAndKeepsTheBestScore) {
    form->show();
    startRun();
    form->game->player.highScore = 5;
    form->game->player.score = 9;
    form->close(); // the close box; the main routine then runs FormDestroy
    // Copies made while the window closed do not count; the check below is about what FormDestroy
    // draws.
    copies.clear();
    form->FormDestroy();
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_TRUE(copies.empty()) << "nothing drawn at shutdown: no game over line";
    QFile file(SettingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must hold the old best of 5, not the 9 points of the unfinished run. The newline
    // after the 5 keeps a value such as 59 from matching.
    EXPECT_TRUE(file.readAll().contains("[value]\nhighscore=5\n"));
}
