// GameFrontEnd: everything the rules and the session around them need from a front end, one call per
// thing they ask of it.
//
// The rules never draw, play or time anything themselves; the desktop's window implements this with its
// back buffer, its sound player and its timer, the browser's page with its canvas, Web Audio and its
// timer, and tests with a recorder. The rules empty the board's dirty list after each drawing call.
#pragma once

#include <cstdint>

#include "game/GameTypes.h"
#include "game/StatusLine.h"

class GameFrontEnd {
public:
    virtual ~GameFrontEnd() = default;

    // Fills the whole client area with the window colour and shows it at once.
    virtual void FillWindow() = 0;
    // Draws every cell of the board and shows the whole client area.
    virtual void RedrawBoard() = 0;
    // Draws each cell of the board's dirty list, in its order, and shows each at once.
    virtual void FlushDirtyCells() = 0;
    // Replaces the status strip's text, centred, in the player's language, and shows the strip at once.
    virtual void ShowStatus(const StatusLine& line) = 0;
    // Starts an effect and returns at once; the newest effect cuts off the one playing.
    virtual void PlayEffect(SoundEffect effect) = 0;
    // Switches the step timer on, one tick every `interval` milliseconds (a positive number) with the first
    // one interval from now, or off.
    virtual void SwitchTimer(bool on, std::int32_t interval) = 0;
    // The sound option: while off, effects asked for are not played.
    virtual void EnableEffects(bool on) = 0;
};
