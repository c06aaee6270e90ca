// PadSteering: turns the pads' buttons and sticks into the keys the rules know. Plain C++: it sees only
// PadEvents, never a device or a widget.
#pragma once

#include <cstdint>
#include <map>

#include "gamepad/PadEvent.h"

// The D-pad steers as the arrow keys do, the south button and Start deal as Space does. A stick steers
// once it is pushed past half way, in the direction of its stronger axis, and lets go only when it is
// back under a third: a resting or drifting stick never turns the marker, and one held near the threshold
// does not turn it again and again. While it is held, another direction takes over only when its axis
// leads by a clear margin, so a stick held on the diagonal does not flicker between two.
class PadSteering {
public:
    static constexpr int EngageAt = 16384;     // half way
    static constexpr int ReleaseBelow = 10923; // a third
    static constexpr int TurnMargin = 4096;    // an eighth

    // The key this event stands for, or 0 when it stands for none.
    std::uint16_t take(const PadEvent& event);
    // The pads seen added and not yet removed.
    std::size_t padCount() const { return pads.size(); }

private:
    enum Direction : std::uint8_t { None, Up, Down, Left, Right };
    struct Stick {
        int x = 0;
        int y = 0;
        Direction held = None;
    };
    static int along(const Stick& stick, Direction direction);
    static std::uint16_t keyOf(Direction direction);
    std::uint16_t steer(Stick& stick);

    std::map<std::int32_t, Stick> pads;
};
