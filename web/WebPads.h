// WebPads: the browser's pads (the Gamepad API, in its standard mapping) steering as the desktop's do. The
// page reports each pad's state when it changes; the changes become the same events the desktop's pad
// library reports, and the same PadSteering turns them into the game's keys.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "gamepad/PadSteering.h"

class WebPads {
public:
    // Bit `PadControl` of a state's buttons is that control held: PadSouth, PadStart and the D-pad.
    static constexpr unsigned Held(PadControl control) { return 1u << control; }

    // A pad came or went (the page's gamepadconnected and gamepaddisconnected).
    void Connected(int pad);
    void Disconnected(int pad);
    // Pad `pad` now holds these buttons and its left stick stands at (x, y), each from -1 to 1 as the
    // browser gives them; each key it stands for goes to `key`, in order.
    void State(int pad, unsigned buttons, double x, double y, const std::function<void(std::uint16_t)>& key);

private:
    struct Seen {
        unsigned buttons = 0;
        std::int16_t x = 0;
        std::int16_t y = 0;
    };

    PadSteering steering;
    std::map<int, Seen> pads;
};
