// PadSteering: buttons map one to one; the stick needs a dead zone, a hysteresis and a winner.
#include "gamepad/PadSteering.h"

#include <cstdlib>

#include "game/VirtualKeys.h"

std::uint16_t PadSteering::take(const PadEvent& event) {
    switch (event.kind) {
    case PadAdded:
        pads[event.pad] = Stick{};
        return 0;
    case PadRemoved:
        pads.erase(event.pad);
        return 0;
    case PadPressed:
        switch (event.control) {
        case PadSouth:
        case PadStart:
            return vk::Space;
        case PadUp:
            return vk::Up;
        case PadDown:
            return vk::Down;
        case PadLeft:
            return vk::Left;
        case PadRight:
            return vk::Right;
        default:
            return 0;
        }
    // An event carries one axis only, so the stick keeps the last value of both and steer judges
    // them together.
    case PadMoved: {
        // A pad the library reported before it was added here still steers.
        Stick& stick = pads[event.pad];
        if (event.control == PadStickX) {
            stick.x = event.value;
        } else if (event.control == PadStickY) {
            stick.y = event.value;
        } else {
            return 0;
        }
        return steer(stick);
    }
    }
    return 0;
}

// The push towards a direction, negative when the stick leans the other way. It is worked in int
// because -(-32768) does not fit the event's 16 bits.
int PadSteering::along(const Stick& stick, Direction direction) {
    switch (direction) {
    case Up:
        return -stick.y;
    case Down:
        return stick.y;
    case Left:
        return -stick.x;
    case Right:
        return stick.x;
    default:
        return 0;
    }
}

std::uint16_t PadSteering::keyOf(Direction direction) {
    switch (direction) {
    case Up:
        return vk::Up;
    case Down:
        return vk::Down;
    case Left:
        return vk::Left;
    case Right:
        return vk::Right;
    default:
        return 0;
    }
}

std::uint16_t PadSteering::steer(Stick& stick) {
    // The stronger axis names the direction; on a tie the horizontal one does.
    const bool horizontal = std::abs(stick.x) >= std::abs(stick.y);
    // A centred stick comes out as Right with a reach of 0, which the thresholds below turn away.
    const Direction strongest = horizontal ? (stick.x < 0 ? Left : Right) : (stick.y < 0 ? Up : Down);
    const int reach = along(stick, strongest);
    if (stick.held == None) {
        if (reach < EngageAt) {
            return 0;
        }
    } else if (reach < ReleaseBelow) {
        // Since reach is the stronger axis, both are under the threshold here. Letting go gives no
        // key, but the next push gives one even in the same direction.
        stick.held = None;
        return 0;
    } else if (strongest == stick.held || reach < EngageAt || reach < along(stick, stick.held) + TurnMargin) {
        // With Right held at x = 20000, y = 24000 changes nothing, while y = 24096 turns to Down.
        // A direct swing to Left needs only EngageAt, as the held direction's push is then
        // negative.
        return 0;
    }
    stick.held = strongest;
    return keyOf(strongest);
}
