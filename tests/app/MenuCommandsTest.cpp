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

namespace {

// Runs `step` on the next modal window once it is open (a dialog's exec() blocks the test).
void onNextModal(std::function<void(QWidget*)> step) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            step(modal);
        }
    });
    poll->start();
}

} // namespace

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

    void startRun() {
        form->FormKeyDown(0x20);
        form->FormKeyDown(0x27);
        ASSERT_EQ(form->state, gsPlaying);
    }

    // Answers the next message box with `button` and keeps what it showed.
    void answerMessageBox(QMessageBox::StandardButton button) {
        onNextModal([this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shownCaption = box->windowTitle();
            shownText = box->text();
            shownIcon = box->icon();
            shownDefault =
                static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Ok);
            box->button(button)->click();
        });
    }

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
        readyBeforeTheDialog = form->state == gsReady && statusShows(QStringLiteral("Ready.")) &&
                               !form->Timer->isActive() && modal == OptionDialog;
        OptionDialog->Speed_Edit->setText(QStringLiteral("45"));
        OptionDialog->reject();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    EXPECT_TRUE(readyBeforeTheDialog);
    EXPECT_EQ(form->state, gsReady);
    EXPECT_EQ(form->options.speed, 100);
}

TEST_F(MenuCommands, OptionOkWithOnlyTheSpeedChangedRetimesAndRedrawsNothing) {
    onNextModal([](QWidget*) {
        OptionDialog->Speed_Edit->setText(QStringLiteral("10"));
        OptionDialog->accept();
    });
    form->MainMenu_GameClick(form->MainMenu_Game_Option);
    EXPECT_EQ(form->options.speed, 30);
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
    EXPECT_FALSE(form->options.characters);
    EXPECT_EQ(copies, std::vector<QRect>{WholeRect});
    // The avatar now shows as a block: pink reaches the inner block's corner.
    const QPoint corner(8 + 18 * form->player.x + 3, 8 + 18 * form->player.y + 3);
    EXPECT_EQ(form->backBuffer->image.pixel(corner), qRgb(255, 128, 255));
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
    EXPECT_EQ(form->state, gsReady);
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
        QTimer::singleShot(0, [&] {
            onNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                errorCaption = box->windowTitle();
                errorText = box->text();
                errorIcon = box->icon();
                box->button(QMessageBox::Ok)->click();
            });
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
        stateWhileOpen = form->state;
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
    EXPECT_EQ(form->state, gsReady);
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
    EXPECT_EQ(form->state, gsTitle);
}
