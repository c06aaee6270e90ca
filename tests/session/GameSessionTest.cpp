// The policy around the rules: the settings in and out, the start and the end, and the commands.
#include <gtest/gtest.h>

#include "game/Random.h"
#include "game/VirtualKeys.h"
#include "session/GameSession.h"
#include "support/RecordingFrontEnd.h"

namespace {

// Drives a real game session against a front end that records the calls it receives, then checks
// both the recorded calls and the state of the rules. Each test brings the session to the title, a
// ready board or a run, often clears the record, and performs the step under test. The recorded
// order matters as much as the content, because the calls are compared as whole lists or by their
// first or last entry.
class Session : public ::testing::Test {
protected:
    // The recorder is given the session's board only here, once both members exist. The fixed seed
    // makes the deals repeatable.
    Session() {
        frontEnd.board = &session.game.board;
        SeedRandom(1);
    }

    // A run under way on a fresh deal.
    void startRun() {
        // Start deals a ready board and the direction key sets it going. The record is cleared
        // last, so a test sees only what follows. A failed ASSERT here leaves just this helper,
        // not the calling test.
        session.Start();
        session.game.FormKeyDown(vk::Left);
        ASSERT_EQ(session.game.state, gsPlaying);
        frontEnd.Clear();
    }

    // Declared before the session, which is constructed from it and destroyed before it.
    RecordingFrontEnd frontEnd;
    GameSession session{frontEnd};
};

} // namespace

TEST_F(Session, TheStartAppliesTheStoredOptionsAndBestScoreThenShowsTheTitle) {
    StoredSettings stored;
    stored.options.speed = 45;
    stored.options.sound = false;
    stored.highScore = 17;
    session.Load(stored);
    EXPECT_EQ(frontEnd.calls, std::vector<std::string>{"effects off"});
    EXPECT_EQ(session.game.options.speed, 45);
    EXPECT_EQ(session.game.player.highScore, 17);
    EXPECT_EQ(session.game.state, gsNone) << "the title is the start's last step";

    session.Open();
    EXPECT_EQ(session.game.state, gsTitle);
    session.Start();
    session.game.FormKeyDown(vk::Up);
    // The 45 comes from the stored options by way of Load, and the direction key makes the timer's
    // start the latest call.
    EXPECT_EQ(frontEnd.calls.back(), "timer on 45") << "a run steps at the stored speed";
}

TEST_F(Session, TheEndStopsARunWithEffectsOffAndStoresWhatTheRulesHold) {
    session.Open();
    startRun();
    session.game.player.highScore = 9;
    session.game.options.characters = false;
    session.Close();
    // Effects go off before the run is stopped. The list holds nothing else because startRun
    // cleared what opening and dealing had recorded.
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"effects off", "timer off"}));
    EXPECT_EQ(session.game.state, gsClosing);
    const StoredSettings stored = session.Stored();
    EXPECT_EQ(stored.highScore, 9);
    EXPECT_FALSE(stored.options.characters);
    EXPECT_TRUE(stored.options.sound) << "the option itself stays on for the next start";
    EXPECT_TRUE(stored.placeKnown);
}

TEST_F(Session, ClosingOnTheTitleAsksForNoEffectThatCouldBeHeard) {
    session.Open();
    frontEnd.Clear();
    session.Close();
    // The title's leaving step still asks for its effect, but only after the effects went off.
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"effects off", "effect 0"}));
    EXPECT_FALSE(frontEnd.effectsOn);
}

TEST_F(Session, OnlyARunIsLeftBeforeAModalWindow) {
    session.Open();
    session.LeaveRun();
    EXPECT_EQ(session.game.state, gsTitle) << "the title stays";
    session.Start();
    // The position is kept to notice a new deal, which could put the player elsewhere.
    const CellPos before{session.game.player.x, session.game.player.y};
    session.LeaveRun();
    EXPECT_EQ(session.game.state, gsReady);
    EXPECT_EQ(session.game.player.x, before.x) << "a ready board is not dealt again";
    EXPECT_EQ(session.game.player.y, before.y);

    startRun();
    session.LeaveRun();
    EXPECT_EQ(session.game.state, gsReady);
    EXPECT_FALSE(frontEnd.timerOn);
    EXPECT_EQ(frontEnd.status, "Ready.");
}

TEST_F(Session, ConfirmedOptionsApplyAtOnceAndRedrawOnlyForANewStyle) {
    session.Open();
    session.Start();
    frontEnd.Clear();
    // Starts from the default options, so the character style matches the session's and only speed
    // and sound differ.
    AppSystemOption chosen;
    chosen.speed = 250;
    chosen.sound = false;
    session.OptionsConfirmed(chosen);
    EXPECT_EQ(frontEnd.calls, std::vector<std::string>{"effects off"}) << "same style: nothing redrawn";
    EXPECT_EQ(session.game.options.speed, 250);

    chosen.characters = false;
    session.OptionsConfirmed(chosen);
    // The record was not cleared in between: the first entry belongs to the earlier confirmation.
    // The second one sends the sound setting again, though it did not change, and then redraws.
    EXPECT_EQ(frontEnd.calls, (std::vector<std::string>{"effects off", "effects off", "redraw"}));
    EXPECT_EQ(session.game.board.DirtyCount(), 0);
    EXPECT_EQ(session.game.state, gsReady) << "the board itself is kept";
}

TEST_F(Session, StartDealsANewBoardInEveryState) {
    session.Open();
    for (int round = 0; round < 3; ++round) {
        // startRun calls Start itself, from the title in the first round and from a ready board in
        // the later ones; the Start below then covers a run under way.
        startRun();
        session.Start();
        EXPECT_EQ(session.game.state, gsReady);
        // Only the first call is checked, since dealing the new board may record more after it.
        EXPECT_EQ(frontEnd.calls.front(), "timer off") << "the run is abandoned";
        EXPECT_EQ(session.game.player.score, 0);
    }
}
