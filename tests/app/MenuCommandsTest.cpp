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
#include <functional>

#include "app/TAboutDialog.h"
#include "platform/HelpOpener.h"
#include "settings/TOptionDialog.h"
#include "support/GameFixture.h"
#include "support/ModalScript.h"

class MenuCommands : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        OptionDialog = new TOptionDialog(form.get());
        AboutDialog = new TAboutDialog(form.get());
        QFile help(HelpPath);
        QDir().mkpath(ProgramFolder + QStringLiteral("help"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        opened.clear();
        SetDocumentLauncher([this](const QString& path) {
            opened.push_back(path);
            return launcherWorks;
        });
    }
    void TearDown() override {
        SetDocumentLauncher({});
        GameFixture::TearDown();
    }

    // Runs `step` on the next modal window once it is open (a dialog's exec() blocks the test).
    void onNextModal(std::function<void(QWidget*)> step) { modals.Then(std::move(step)); }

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
                modal->close();
                return;
            }
            shownCaption = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            shownDefault =
                static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Ok);
            box->button(button)->click();
        });
    }

    ModalScript modals;
    std::vector<QString> opened;
    bool launcherWorks = true;
    QString shownCaption;
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    bool shownDefault = false;
};

TEST_F(MenuCommands, OptionDuringARunDealsANewBoardFirstAndCancelDoesNotBringTheRunBack) {
    startRun();
    form->Timer->setInterval(100);
    bool readyBeforeTheDialog = false;
    onNextModal([&](QWidget* modal) {
        readyBeforeTheDialog = form->game->state == gsReady && statusShows(QStringLiteral("Ready.")) &&
                               !form->Timer->isActive() && modal == OptionDialog;
        OptionDialog->Speed_Edit->setText(QStringLiteral("45"));
        OptionDialog->reject();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    EXPECT_TRUE(readyBeforeTheDialog);
    EXPECT_EQ(form->game->state, gsReady);
    EXPECT_EQ(form->game->options.speed, 100);
}

TEST_F(MenuCommands, OptionOkWithOnlyTheSpeedChangedRetimesAndRedrawsNothing) {
    onNextModal([](QWidget*) {
        OptionDialog->Speed_Edit->setText(QStringLiteral("10"));
        OptionDialog->accept();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    EXPECT_EQ(form->game->options.speed, 30);
    EXPECT_EQ(form->Timer->interval(), 30);
    EXPECT_TRUE(copies.empty());
}

TEST_F(MenuCommands, OptionOkWithTheStyleChangedRedrawsAtOnce) {
    form->FormKeyDown(0x20);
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
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(form->game->state, gsReady);
}

TEST_F(MenuCommands, HelpOkHandsTheHelpPageToTheOpener) {
    answerMessageBox(QMessageBox::Ok);
    form->MainMenu_HelpClick(form->MainMenu_Help_Help);
    EXPECT_EQ(opened, std::vector<QString>{HelpPath});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no error box after a good start";
}

TEST_F(MenuCommands, AHelpPageThatCannotBeOpenedShowsTheErrorWithItsPath) {
    for (const bool fileMissing : {true, false}) {
        if (fileMissing) {
            QFile::remove(HelpPath);
        } else {
            QFile(HelpPath).open(QIODevice::WriteOnly);
            launcherWorks = false;
        }
        answerMessageBox(QMessageBox::Ok);
        QString errorCaption;
        QString errorText;
        QMessageBox::Icon errorIcon = QMessageBox::NoIcon;
        onNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            errorCaption = box->windowTitle();
            errorText = box->text();
            errorIcon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        form->MainMenu_HelpClick(form->MainMenu_Help_Help);
        EXPECT_EQ(errorCaption, QStringLiteral("Error"));
        EXPECT_EQ(errorText, QStringLiteral("Failed to open file.\n\n`") + HelpPath + QLatin1Char('`'));
        EXPECT_EQ(errorIcon, QMessageBox::Warning);
        EXPECT_EQ(opened.size(), fileMissing ? 0u : 1u);
    }
}

TEST_F(MenuCommands, AboutDuringARunDealsANewBoardBeforeTheBoxOpens) {
    startRun();
    GameState stateWhileOpen = gsNone;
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
        OptionDialog->reject();
    });
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_EQ(opened4, OptionDialog);

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    answerMessageBox(QMessageBox::Cancel);
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(shownCaption, QStringLiteral("Help"));

    form->PopupMenu_Start->trigger();
    EXPECT_EQ(form->game->state, gsReady);
}

TEST_F(MenuCommands, ExitClosesTheWindowInAnyState) {
    form->show();
    startRun();
    form->MainMenu_GameClick(form->MainMenu_Game_Exit);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MenuCommands, AnUnknownSenderDoesNothing) {
    QAction stranger;
    form->MainMenu_GameClick(&stranger);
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
    copies.clear();
    form->FormDestroy();
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_TRUE(copies.empty()) << "nothing drawn at shutdown: no game over line";
    QFile file(SettingsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[value]\nhighscore=5\n"));
}
