// GameFrontEnd: everything the rules need from the window, one call per thing they ask of it.
//
// The rules never draw, play or time anything themselves; the window implements this with its back
// buffer, its sound player and its timer, and tests implement it with a recorder.
#pragma once

#include "game/GameTypes.h"
#include "game/StatusLine.h"

class GameFrontEnd {
public:
    virtual ~GameFrontEnd() = default;

    // Fills the whole client area with the window colour and shows it at once.
    virtual void FillWindow() = 0;
    // Draws every cell of the board, shows the whole client area, and empties the board's dirty list.
    virtual void RedrawBoard() = 0;
    // Draws each dirty cell of the board and shows it at once, then empties the dirty list.
    virtual void FlushDirtyCells() = 0;
    // Replaces the status strip's text, centred, in the player's language, and shows the strip at once.
    virtual void ShowStatus(const StatusLine& line) = 0;
    // Starts an effect and returns at once; the newest effect cuts off the one playing.
    virtual void PlayEffect(SoundEffect effect) = 0;
    // Switches the step timer on (one tick per speed interval, the first one interval from now) or off.
    virtual void SwitchTimer(bool on) = 0;
};
