// The state machine: which input leads where, what each state shows, and when the timer runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "game/Random.h"
#include "support/BoardChecks.h"
#include "support/CoreFixture.h"

namespace {

// Checks the state machine by sending inputs to the game's own handlers and reading back its
// state, its board and the calls the recording front end received. A table of transitions covers
// the inputs: each case is walked to its starting state, given one input and compared with the
// row. The single tests after it look closer at the title, a fresh deal, a run, its end and
// closing. The fixture supplies the game and the front end, and its game starts on the title
// screen.
struct Input {
    const char* name;
    std::function<void(AppGame&)> apply;
};

const Input Space{"Space", [](AppGame& f) { f.FormKeyDown(vk::Space); }};
const Input Return{"Return", [](AppGame& f) { f.FormKeyDown(vk::Return); }};
const Input ArrowRight{"Right", [](AppGame& f) { f.FormKeyDown(vk::Right); }};
const Input LetterE{"E", [](AppGame& f) { f.FormKeyDown(vk::KeyE); }};
// A key without a part in the game: on a ready board E starts a run, while this one must change
// nothing.
const Input LetterA{"A", [](AppGame& f) { f.FormKeyDown(0x41); }};
const Input LeftClick{"left click", [](AppGame& f) { f.FormMouseDown(mbLeft); }};
const Input RightClick{"right click", [](AppGame& f) { f.FormMouseDown(mbRight); }};
const Input Minimise{"minimise", [](AppGame& f) { f.ApplicationMinimize(); }};
// What the Start command asks of the rules, from the menu, its short-cut or the pop-up.
const Input Start{"Start", [](AppGame& f) { f.ChangeState(gsReady); }};

// The end state alone cannot tell a new deal from no reaction: from Ready, both Space and a left
// click end in Ready, but only Space deals. Hence the separate flag.
struct Transition {
    GameState from;
    Input input;
    GameState to;
    bool dealsANewBoard;
};

} // namespace

class StateTransitions : public CoreFixture, public ::testing::WithParamInterface<Transition> {
protected:
    // Walks there by real input, each state building on the one before: Space leaves the title, an
    // arrow starts the run, a tick ends it. It relies on the fixture's start on the title screen.
    void reach(GameState wanted) {
        if (wanted == gsTitle) {
            return;
        }
        game.FormKeyDown(vk::Space);
        if (wanted == gsReady) {
            return;
        }
        // A consumed target right of the marker ends the run at the first tick.
        layOutReadyBoard(4, 4, {});
        game.board.SetCell(5, 4, ckSpent);
        game.FormKeyDown(vk::Right);
        if (wanted == gsGameOver) {
            game.TimerTimer();
        }
    }
};

TEST_P(StateTransitions, LeadWhereTheTableSays) {
    const Transition& t = GetParam();
    reach(t.from);
    // Stops here if the walk went wrong, so that a failure below speaks of the input alone.
    ASSERT_EQ(game.state, t.from);
    // A mark that only a fresh deal clears.
    game.board.SetCell(15, 15, ckSpent);

    t.input.apply(game);

    EXPECT_EQ(game.state, t.to);
    // A new deal may put a target or the avatar in this corner, so the test asks only whether the
    // mark is gone.
    EXPECT_EQ(game.board.GetCell(15, 15) != ckSpent, t.dealsANewBoard);
    EXPECT_EQ(frontEnd.timerOn, game.state == gsPlaying);
    if (t.dealsANewBoard) {
        EXPECT_EQ(game.player.score, 0);
        EXPECT_EQ(game.board.TargetCount(), 16);
        EXPECT_EQ(frontEnd.status, "Ready.");
    }
}

// The test framework takes only letters, digits and underscores in these names, so "left click"
// becomes "leftclick". The index keeps names unique, as in "Title_leftclick_3". The state's value
// picks its name, so the list must keep the order of GameState.
std::string TransitionName(const ::testing::TestParamInfo<Transition>& param) {
    static const char* const stateNames[] = {"None", "Title", "Ready", "Playing", "GameOver", "Closing"};
    std::string input = param.param.input.name;
    std::erase(input, ' ');
    std::erase(input, '-');
    return std::string(stateNames[param.param.from]) + "_" + input + "_" + std::to_string(param.index);
}

// Space and Return deal from every state here but Playing, where they are ignored. Start deals
// even during a run. Minimising matters only during a run, which it gives up for a new board.
INSTANTIATE_TEST_SUITE_P(
    AllStates, StateTransitions,
    ::testing::Values(
        Transition{gsTitle, Space, gsReady, true}, Transition{gsTitle, Return, gsReady, true},
        Transition{gsTitle, ArrowRight, gsTitle, false}, Transition{gsTitle, LeftClick, gsReady, true},
        Transition{gsTitle, RightClick, gsTitle, false}, Transition{gsTitle, Minimise, gsTitle, false},
        Transition{gsTitle, Start, gsReady, true}, Transition{gsReady, Space, gsReady, true},
        Transition{gsReady, Return, gsReady, true}, Transition{gsReady, ArrowRight, gsPlaying, false},
        Transition{gsReady, LetterE, gsPlaying, false}, Transition{gsReady, LetterA, gsReady, false},
        Transition{gsReady, LeftClick, gsReady, false}, Transition{gsReady, Minimise, gsReady, false},
        Transition{gsReady, Start, gsReady, true}, Transition{gsPlaying, Space, gsPlaying, false},
        Transition{gsPlaying, Return, gsPlaying, false}, Transition{gsPlaying, LetterE, gsPlaying, false},
        Transition{gsPlaying, LeftClick, gsPlaying, false}, Transition{gsPlaying, Minimise, gsReady, true},
        Transition{gsPlaying, Start, gsReady, true}, Transition{gsGameOver, Space, gsReady, true},
        Transition{gsGameOver, Return, gsReady, true}, Transition{gsGameOver, ArrowRight, gsGameOver, false},
        Transition{gsGameOver, LeftClick, gsGameOver, false},
        Transition{gsGameOver, Minimise, gsGameOver, false}, Transition{gsGameOver, Start, gsReady, true}),
    TransitionName);

using GameStates = CoreFixture;

TEST_F(GameStates, TheTitleScreenShowsTheBannerAndGreets) {
    EXPECT_EQ(game.state, gsTitle);
    EXPECT_EQ(game.board.GetCell(0, 1), ckTarget);
    EXPECT_EQ(game.board.GetCell(1, 1), ckEmpty);
    EXPECT_EQ(game.board.GetCell(12, 12), ckTrail);
    EXPECT_EQ(game.board.GetCell(13, 12), ckEmpty);
    EXPECT_EQ(game.board.TargetCount(), 65);
    // Entering the title redraws the whole window, so no cell of the banner may still be waiting
    // for a flush.
    EXPECT_EQ(game.board.DirtyCount(), 0);
    EXPECT_EQ(frontEnd.status, "H e l l o !");
}

// Builds its own game instead of using the fixture, so that the calls of the very first change of
// state are recorded from the start.
TEST(TitleScreen, FillsTheWindowBeforeDrawingTheBannerAndGreeting) {
    RecordingFrontEnd frontEnd;
    AppGame game(frontEnd);
    // The board lives inside the game, so the recorder can be given it only now, and needs it
    // before the first change of state.
    frontEnd.board = &game.board;
    game.ChangeState(gsTitle);
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"fill", "redraw", "status H e l l o !"}));
}

TEST_F(GameStates, AReadyBoardHasTheAvatarAndSixteenTargetsAroundIt) {
    // Values other than zero make the reset visible: the deal must clear the score and keep the
    // high score.
    game.player.score = 5;
    game.player.highScore = 9;
    game.FormKeyDown(vk::Space);
    const AppPattern& board = game.board;
    EXPECT_EQ(board.GetCell(game.player.x, game.player.y), ckAvatar);
    ExpectOneTargetPerRowAndColumn(board);
    EXPECT_EQ(game.player.dx, 0);
    EXPECT_EQ(game.player.dy, 0);
    EXPECT_EQ(game.player.score, 0);
    EXPECT_EQ(game.player.highScore, 9);
    EXPECT_EQ(board.DirtyCount(), 0);
}

TEST_F(GameStates, AReadyBoardTakes34Or35Draws) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        int draws[40];
        for (int& d : draws) {
            d = RandomDraw();
        }
        SeedRandom(seed);
        game.FormKeyDown(vk::Space);
        const int next = RandomDraw();
        // Index 34 is the 35th draw, so finding it next means 34 were used. PlaceTargets accounts
        // for 32 or 33 of them, which leaves two drawn outside it.
        ASSERT_TRUE(next == draws[34] || next == draws[35]) << "seed " << seed;
    }
}

TEST_F(GameStates, StartingARunTurnsTheAvatarIntoTrailAndStartsTheTimer) {
    layOutReadyBoard(7, 7, {{1, 2}});
    game.FormKeyDown(vk::Down);
    EXPECT_EQ(game.state, gsPlaying);
    EXPECT_EQ(game.board.GetCell(7, 7), ckTrail);
    EXPECT_EQ(game.player.dy, 1);
    EXPECT_TRUE(frontEnd.timerOn);
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"flush", "status Started.", "timer on 100"}));
    ASSERT_EQ(frontEnd.flushes.size(), 1u);
    // The avatar's cell turning into trail is the only change, so the flush carries that one cell.
    EXPECT_EQ(frontEnd.flushes[0], (std::vector<CellPos>{CellPos{7, 7}}));
    EXPECT_EQ(frontEnd.status, "Started.");
}

TEST_F(GameStates, ASpeedOfZeroOrBelowLeavesTheRunStandingWithoutATimer) {
    for (const int speed : {0, -20}) {
        // Must be set before the key, because the timer is started, or not, on entering the run.
        game.options.speed = speed;
        layOutReadyBoard(7, 7, {});
        game.FormKeyDown(vk::Left);
        EXPECT_EQ(game.state, gsPlaying);
        EXPECT_FALSE(frontEnd.timerOn) << speed;
        game.FormKeyDown(vk::Space); // nothing during a run
        // Without ticks the run cannot end by itself, and minimising still leads out of it. The
        // board is then ready for the second speed.
        game.ApplicationMinimize();
        EXPECT_EQ(game.state, gsReady);
    }
}

// The expected high score is the larger of the two: 7 against 3 gives 7, 2 against 11 stays 11,
// and a tie changes nothing.
struct GameOverCase {
    int score;
    int highScore;
    int expectedHigh;
    const char* line;
};

class GameOverLine : public CoreFixture, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(GameOverLine, ShowsScoreAndTheRaisedHighScore) {
    const GameOverCase& c = GetParam();
    layOutReadyBoard(4, 4, {});
    // The consumed target lies directly above the marker, so the first tick after Up ends the run.
    game.board.SetCell(4, 3, ckSpent);
    game.player.highScore = c.highScore;
    game.FormKeyDown(vk::Up);
    // Set after the run has started, so that the tick closes it with exactly this score.
    game.player.score = c.score;
    game.TimerTimer();

    EXPECT_EQ(game.state, gsGameOver);
    EXPECT_FALSE(frontEnd.timerOn);
    EXPECT_EQ(game.player.highScore, c.expectedHigh);
    // The marker stays on its last cell instead of moving onto the one that ended the run. Its
    // cell, turned to trail at the start, shows the avatar again.
    EXPECT_EQ(game.player.x, 4);
    EXPECT_EQ(game.player.y, 4);
    EXPECT_EQ(game.player.score, c.score);
    EXPECT_EQ(game.board.GetCell(4, 4), ckAvatar);
    EXPECT_EQ(game.board.GetCell(4, 3), ckSpent);
    EXPECT_EQ(frontEnd.status, c.line);

    game.FormKeyDown(vk::Space);
    EXPECT_EQ(game.player.score, 0);
    EXPECT_EQ(game.player.highScore, c.expectedHigh);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameOverLine,
                         ::testing::Values(GameOverCase{7, 3, 7, "Gameover.    Score : 7    High : 7"},
                                           GameOverCase{4, 4, 4, "Gameover.    Score : 4    High : 4"},
                                           GameOverCase{2, 11, 11, "Gameover.    Score : 2    High : 11"},
                                           GameOverCase{0, 0, 0, "Gameover.    Score : 0    High : 0"}));

TEST_F(GameStates, ClosingDuringARunStopsTheTimerFirst) {
    layOutReadyBoard(7, 7, {});
    game.FormKeyDown(vk::Right);
    ASSERT_TRUE(frontEnd.timerOn);
    // Drops the calls made by starting the run, leaving only what closing asks for.
    frontEnd.Clear();
    game.ChangeState(gsClosing);
    EXPECT_FALSE(frontEnd.timerOn);
    EXPECT_EQ(game.state, gsClosing);
    // Nothing but the timer: no game over, no score line, no effect.
    EXPECT_EQ(frontEnd.calls, std::vector<std::string>{"timer off"});
}
