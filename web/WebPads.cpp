// WebPads: a pad's states told apart into presses and stick moves.
#include "web/WebPads.h"

#include <algorithm>
#include <cmath>

namespace {

// The browser's -1..1 as the desktop's axes read: -32768 (left, up) to 32767.
std::int16_t AxisValue(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // Bounded before it is rounded: a value far out of range has no rounding.
    return static_cast<std::int16_t>(std::lround(std::clamp(value * 32767.0, -32768.0, 32767.0)));
}

} // namespace

void WebPads::Connected(int pad) {
    pads[pad] = Seen{};
    steering.take({PadAdded, PadSouth, 0, pad});
}

void WebPads::Disconnected(int pad) {
    pads.erase(pad);
    steering.take({PadRemoved, PadSouth, 0, pad});
}

void WebPads::State(int pad, unsigned buttons, double x, double y,
                    const std::function<void(std::uint16_t)>& key) {
    const auto known = pads.find(pad);
    if (known == pads.end()) {
        return;
    }
    Seen& seen = known->second;
    const auto take = [&](const PadEvent& event) {
        if (const std::uint16_t code = steering.take(event); code != 0) {
            key(code);
        }
    };
    // A button counts when it goes down, as the desktop's pads report it.
    for (const PadControl control : {PadSouth, PadStart, PadUp, PadDown, PadLeft, PadRight}) {
        if ((buttons & Held(control)) != 0 && (seen.buttons & Held(control)) == 0) {
            take({PadPressed, control, 0, pad});
        }
    }
    seen.buttons = buttons;
    const std::int16_t stickX = AxisValue(x);
    const std::int16_t stickY = AxisValue(y);
    if (stickX != seen.x) {
        seen.x = stickX;
        take({PadMoved, PadStickX, stickX, pad});
    }
    if (stickY != seen.y) {
        seen.y = stickY;
        take({PadMoved, PadStickY, stickY, pad});
    }
}
