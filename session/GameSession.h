// GameSession: the policy around the rules that every front end shares. It moves the options and the best
// score in and out of the rules, opens and closes the game, and carries out the menus' commands up to the
// point where a front end shows its own dialog: a run never goes on under a modal window.
#pragma once

#include "game/AppGame.h"
#include "game/GameFrontEnd.h"
#include "settings/StoredSettings.h"

class GameSession {
public:
    explicit GameSession(GameFrontEnd& frontEnd);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The start, in two steps: the stored options applied and the best score taken (the settings' load),
    // then the title screen (the last step of the start).
    void Load(const StoredSettings& stored);
    void Open();
    // The end, in two steps: the closing state (a run's timer stops, and effects are off first, as leaving
    // the title would only start one to cut it off), then what the settings' save writes. The front end
    // adds the window's place where it knows it.
    void Close();
    StoredSettings Stored() const;

    // Makes `o` the live options: the rules take them, the front end its sound switch; the speed reaches
    // the timer when a run starts. Nothing is redrawn.
    void ApplyOptions(const AppSystemOption& o);

    // Start: a new ready board in every state.
    void Start();
    // Before the options, the help or the about box open: a run is replaced by a ready board, so that no
    // tick comes while a modal window is up.
    void LeaveRun();
    // The options dialog was confirmed with `chosen`: applied at once, and the whole board redrawn in the
    // new style when the drawing style changed.
    void OptionsConfirmed(const AppSystemOption& chosen);

    AppGame game;

private:
    GameFrontEnd& frontEnd;
};
