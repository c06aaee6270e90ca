// XWatch: a second X client that watches another program's windows from outside: when they are created,
// mapped and drawn into (through the DAMAGE extension), and that types keys into them (through XTEST).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include <xcb/damage.h>
#include <xcb/xcb.h>

using Clock = std::chrono::steady_clock;

struct WatchEvent {
    enum Kind { Created, Mapped, Drawn } kind;
    xcb_window_t window;
    Clock::time_point at; // when this client read it, which is within a poll of the server sending it
    int pixels = 0;       // for Drawn, the area drawn
};

class XWatch {
public:
    XWatch(); // connects to $DISPLAY; throws std::runtime_error when it or an extension is missing
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // Reports every top-level window created and mapped from now on.
    void WatchTopLevelWindows();
    // Reports every drawing into `window` from now on.
    void WatchDrawing(xcb_window_t window);
    // The mapped top-level window whose _NET_WM_PID is `pid`, if there is one.
    std::optional<xcb_window_t> FindMappedWindow(std::uint32_t pid);

    // The next event, or nothing once `deadline` has passed.
    std::optional<WatchEvent> Next(Clock::time_point deadline);

    // Gives `window` the keyboard and presses and releases the key of `keysym` there.
    void Focus(xcb_window_t window);
    void Press(std::uint32_t keysym);

private:
    xcb_keycode_t keycodeOf(std::uint32_t keysym);
    std::optional<WatchEvent> translate(xcb_generic_event_t* event);

    xcb_connection_t* connection;
    xcb_window_t root;
    std::uint8_t damageEventBase = 0;
    xcb_atom_t pidAtom = XCB_NONE;
    std::deque<WatchEvent> pending; // read while settling a new damage object, not yet handed out
};
