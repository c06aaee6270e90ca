// PadEvent: what the pad library reports of the game's pads, in terms that know no SDL.
#pragma once

#include <cstdint>

extern "C" {

// Only the controls the game answers to; the library reports no others.
enum PadControl : std::uint8_t {
    PadSouth, // A on most pads, Cross on others
    PadStart,
    PadUp, // the D-pad
    PadDown,
    PadLeft,
    PadRight,
    PadStickX, // the left stick, -32768 (left) to 32767 (right)
    PadStickY, // -32768 (up) to 32767 (down)
};

enum PadEventKind : std::uint8_t {
    PadAdded,   // a pad was opened
    PadRemoved, // it went away; its id is not used again
    PadPressed, // a button went down
    PadMoved,   // an axis moved to `value`
};

struct PadEvent {
    PadEventKind kind;
    PadControl control; // for PadPressed and PadMoved
    std::int16_t value; // for PadMoved
    std::int32_t pad;   // the pad's id, unique for the process
};

} // extern "C"
