// AppGame: the rules of the game as a small state machine, driven by the window.
//
// It holds the state, the board, the player and the options, and turns keys, clicks, minimising and
// ticks into state changes. Everything it shows, plays or times goes through its GameFrontEnd.
#pragma once

#include <cstdint>

#include "game/AppPattern.h"
#include "game/AppPlayer.h"
#include "game/AppSystemOption.h"
#include "game/GameFrontEnd.h"
#include "game/GameTypes.h"

class AppGame {
public:
    explicit AppGame(GameFrontEnd& frontEnd);
    AppGame(const AppGame&) = delete;
    AppGame& operator=(const AppGame&) = delete;

    // Game states.
    void ChangeState(GameState newState);
    void OnTitle(bool entering);
    void OnReady(bool entering);
    void OnPlaying(bool entering);
    void OnGameOver(bool entering);
    void OnClosing(bool entering);

    // Input: a virtual-key code, a mouse button, the window being minimised.
    void FormKeyDown(std::uint16_t key);
    void FormMouseDown(MouseButton button);
    void ApplicationMinimize();

    // A run.
    void SetDirection(std::uint32_t key);
    void TimerTimer();

    // Drawing through the front end; each empties the board's dirty list after it.
    void RedrawBoard();
    void FlushDirtyCells();

    GameState state = gsNone;
    AppPattern board;
    AppPlayer player;
    AppSystemOption options;

private:
    GameFrontEnd& frontEnd;
};
