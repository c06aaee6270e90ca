// GameSession: opening and closing the game, the options in and out of the rules, and the commands.
#include "session/GameSession.h"

// game is initialized before the frontEnd member, so it takes the parameter: the member is not
// bound yet.
GameSession::GameSession(GameFrontEnd& frontEnd_) : game(frontEnd_), frontEnd(frontEnd_) {}

void GameSession::Load(const StoredSettings& stored) {
    // Sets the front end's sound switch too, so it is as stored before Open enters the title.
    ApplyOptions(stored.options);
    game.player.highScore = stored.highScore;
}

void GameSession::Open() {
    game.ChangeState(gsTitle);
}

void GameSession::Close() {
    frontEnd.EnableEffects(false);
    game.ChangeState(gsClosing);
}

StoredSettings GameSession::Stored() const {
    StoredSettings stored;
    stored.options = game.options;
    stored.highScore = game.player.highScore;
    return stored;
}

void GameSession::ApplyOptions(const AppSystemOption& o) {
    game.options = o;
    frontEnd.EnableEffects(o.sound);
}

void GameSession::Start() {
    game.ChangeState(gsReady);
}

void GameSession::LeaveRun() {
    if (game.state == gsPlaying) {
        game.ChangeState(gsReady);
    }
}

void GameSession::OptionsConfirmed(const AppSystemOption& chosen) {
    // A copy, as ApplyOptions overwrites game.options; a reference would compare the new options
    // with themselves and the board would not be redrawn.
    const AppSystemOption previous = game.options;
    // Applied even when nothing changed.
    ApplyOptions(chosen);
    if (game.options.characters != previous.characters) {
        game.RedrawBoard();
    }
}
