// The state machine: which input leads where, what each state shows, and when the timer runs.
#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <functional>

#include "platform/VirtualKeys.h"
#include "support/BoardChecks.h"
#include "support/GameFixture.h"

namespace {

struct Input {
    const char* name;
    std::function<void(TSys&)> apply;
};

const Input Space{"Space", [](TSys& f) { f.FormKeyDown(vk::Space); }};
const Input Return{"Return", [](TSys& f) { f.FormKeyDown(vk::Return); }};
const Input ArrowRight{"Right", [](TSys& f) { f.FormKeyDown(vk::Right); }};
const Input LetterE{"E", [](TSys& f) { f.FormKeyDown(vk::KeyE); }};
const Input LetterA{"A", [](TSys& f) { f.FormKeyDown(0x41); }};
const Input LeftClick{"left click", [](TSys& f) { f.FormMouseDown(mbLeft); }};
const Input RightClick{"right click", [](TSys& f) { f.FormMouseDown(mbRight); }};
const Input Minimise{"minimise", [](TSys& f) { f.ApplicationMinimize(); }};
const Input StartCommand{"Start", [](TSys& f) { f.MainMenu_GameClick(f.MainMenu_Game_Start); }};
const Input PopupStart{"pop-up Start", [](TSys& f) { f.PopupMenuClick(f.PopupMenu_Start); }};

struct Transition {
    GameState from;
    Input input;
    GameState to;
    bool dealsANewBoard;
};

} // namespace

class StateTransitions : public GameFixture, public ::testing::WithParamInterface<Transition> {
protected:
    void reach(GameState wanted) {
        if (wanted == gsTitle) {
            return;
        }
        form->FormKeyDown(vk::Space);
        if (wanted == gsReady) {
            return;
        }
        // A consumed target right of the marker ends the run at the first tick.
        layOutReadyBoard(4, 4, {});
        form->board->SetCell(5, 4, ckSpent);
        form->FormKeyDown(vk::Right);
        if (wanted == gsGameOver) {
            form->TimerTimer();
        }
    }
};

TEST_P(StateTransitions, LeadWhereTheTableSays) {
    const Transition& t = GetParam();
    reach(t.from);
    ASSERT_EQ(form->state, t.from);
    // A mark that only a fresh deal clears.
    form->board->SetCell(15, 15, ckSpent);

    t.input.apply(*form);

    EXPECT_EQ(form->state, t.to);
    EXPECT_EQ(form->board->GetCell(15, 15) != ckSpent, t.dealsANewBoard);
    EXPECT_EQ(form->Timer->isActive(), form->state == gsPlaying);
    if (t.dealsANewBoard) {
        EXPECT_EQ(form->player.score, 0);
        EXPECT_EQ(form->board->TargetCount(), 16);
        EXPECT_TRUE(statusShows(QStringLiteral("Ready.")));
    }
}

std::string TransitionName(const ::testing::TestParamInfo<Transition>& param) {
    static const char* const stateNames[] = {"None", "Title", "Ready", "Playing", "GameOver", "Closing"};
    std::string input = param.param.input.name;
    std::erase(input, ' ');
    std::erase(input, '-');
    return std::string(stateNames[param.param.from]) + "_" + input + "_" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(
    AllStates, StateTransitions,
    ::testing::Values(
        Transition{gsTitle, Space, gsReady, true}, Transition{gsTitle, Return, gsReady, true},
        Transition{gsTitle, ArrowRight, gsTitle, false}, Transition{gsTitle, LeftClick, gsReady, true},
        Transition{gsTitle, RightClick, gsTitle, false}, Transition{gsTitle, Minimise, gsTitle, false},
        Transition{gsTitle, StartCommand, gsReady, true}, Transition{gsTitle, PopupStart, gsReady, true},
        Transition{gsReady, Space, gsReady, true}, Transition{gsReady, Return, gsReady, true},
        Transition{gsReady, ArrowRight, gsPlaying, false}, Transition{gsReady, LetterE, gsPlaying, false},
        Transition{gsReady, LetterA, gsReady, false}, Transition{gsReady, LeftClick, gsReady, false},
        Transition{gsReady, Minimise, gsReady, false}, Transition{gsReady, StartCommand, gsReady, true},
        Transition{gsPlaying, Space, gsPlaying, false}, Transition{gsPlaying, Return, gsPlaying, false},
        Transition{gsPlaying, LetterE, gsPlaying, false}, Transition{gsPlaying, LeftClick, gsPlaying, false},
        Transition{gsPlaying, Minimise, gsReady, true}, Transition{gsPlaying, StartCommand, gsReady, true},
        Transition{gsPlaying, PopupStart, gsReady, true}, Transition{gsGameOver, Space, gsReady, true},
        Transition{gsGameOver, Return, gsReady, true}, Transition{gsGameOver, ArrowRight, gsGameOver, false},
        Transition{gsGameOver, LeftClick, gsGameOver, false},
        Transition{gsGameOver, Minimise, gsGameOver, false},
        Transition{gsGameOver, StartCommand, gsReady, true}),
    TransitionName);

using GameStates = GameFixture;

TEST_F(GameStates, TheTitleScreenShowsTheBannerAndGreets) {
    EXPECT_EQ(form->state, gsTitle);
    EXPECT_EQ(form->board->GetCell(0, 1), ckTarget);
    EXPECT_EQ(form->board->GetCell(1, 1), ckEmpty);
    EXPECT_EQ(form->board->GetCell(12, 12), ckTrail);
    EXPECT_EQ(form->board->GetCell(13, 12), ckEmpty);
    EXPECT_EQ(form->board->TargetCount(), 65);
    EXPECT_EQ(form->board->DirtyCount(), 0);
    EXPECT_TRUE(statusShows(QStringLiteral("H e l l o !")));
    // The margins carry the window colour.
    EXPECT_EQ(form->backBuffer->image.pixel(2, 2), qRgb(32, 96, 32));
    EXPECT_EQ(form->backBuffer->image.pixel(300, 150), qRgb(32, 96, 32));
}

TEST_F(GameStates, AReadyBoardHasTheAvatarAndSixteenTargetsAroundIt) {
    form->player.score = 5;
    form->player.highScore = 9;
    form->FormKeyDown(vk::Space);
    const AppPattern& board = *form->board;
    EXPECT_EQ(board.GetCell(form->player.x, form->player.y), ckAvatar);
    ExpectOneTargetPerRowAndColumn(board);
    EXPECT_EQ(form->player.dx, 0);
    EXPECT_EQ(form->player.dy, 0);
    EXPECT_EQ(form->player.score, 0);
    EXPECT_EQ(form->player.highScore, 9);
    EXPECT_EQ(board.DirtyCount(), 0);
}

TEST_F(GameStates, AReadyBoardTakes34Or35Draws) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::srand(seed);
        int draws[40];
        for (int& d : draws) {
            d = std::rand();
        }
        std::srand(seed);
        form->FormKeyDown(vk::Space);
        const int next = std::rand();
        ASSERT_TRUE(next == draws[34] || next == draws[35]) << "seed " << seed;
    }
}

TEST_F(GameStates, StartingARunTurnsTheAvatarIntoTrailAndStartsTheTimer) {
    layOutReadyBoard(7, 7, {{1, 2}});
    form->FormKeyDown(vk::Down);
    EXPECT_EQ(form->state, gsPlaying);
    EXPECT_EQ(form->board->GetCell(7, 7), ckTrail);
    EXPECT_EQ(form->player.dy, 1);
    EXPECT_TRUE(form->Timer->isActive());
    EXPECT_EQ(form->Timer->interval(), 100);
    EXPECT_TRUE(statusShows(QStringLiteral("Started.")));
}

TEST_F(GameStates, ASpeedOfZeroOrBelowLeavesTheRunStandingWithoutATimer) {
    for (const int speed : {0, -20}) {
        AppSystemOption o;
        o.speed = speed;
        form->ApplyOptions(o);
        layOutReadyBoard(7, 7, {});
        form->FormKeyDown(vk::Left);
        EXPECT_EQ(form->state, gsPlaying);
        EXPECT_FALSE(form->Timer->isActive()) << speed;
        form->FormKeyDown(vk::Space); // nothing during a run
        form->ApplicationMinimize();
        EXPECT_EQ(form->state, gsReady);
    }
}

struct GameOverCase {
    int score;
    int highScore;
    int expectedHigh;
    const char* line;
};

class GameOverLine : public GameFixture, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverLine, ShowsScoreAndTheRaisedHighScore) {
    const GameOverCase& c = GetParam();
    layOutReadyBoard(4, 4, {});
    form->board->SetCell(4, 3, ckSpent);
    form->player.highScore = c.highScore;
    form->FormKeyDown(vk::Up);
    form->player.score = c.score;
    form->TimerTimer();

    EXPECT_EQ(form->state, gsGameOver);
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_EQ(form->player.highScore, c.expectedHigh);
    EXPECT_EQ(form->player.x, 4);
    EXPECT_EQ(form->player.y, 4);
    EXPECT_EQ(form->player.score, c.score);
    EXPECT_EQ(form->board->GetCell(4, 4), ckAvatar);
    EXPECT_EQ(form->board->GetCell(4, 3), ckSpent);
    EXPECT_TRUE(statusShows(QString::fromLatin1(c.line)));

    form->FormKeyDown(vk::Space);
    EXPECT_EQ(form->player.score, 0);
    EXPECT_EQ(form->player.highScore, c.expectedHigh);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameOverLine,
                         ::testing::Values(GameOverCase{7, 3, 7, "Gameover.    Score : 7    High : 7"},
                                           GameOverCase{4, 4, 4, "Gameover.    Score : 4    High : 4"},
                                           GameOverCase{2, 11, 11, "Gameover.    Score : 2    High : 11"},
                                           GameOverCase{0, 0, 0, "Gameover.    Score : 0    High : 0"}));

TEST_F(GameStates, ClosingDuringARunStopsTheTimerFirst) {
    layOutReadyBoard(7, 7, {});
    form->FormKeyDown(vk::Right);
    ASSERT_TRUE(form->Timer->isActive());
    form->ChangeState(gsClosing);
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_EQ(form->state, gsClosing);
}
