// PadInput: what the game needs of SDL's game controllers, behind one entry point of a library that is
// loaded only when a pad may be there. The game's executable does not link SDL, so starting the game
// never pays for loading it.
#pragma once

#include <cstdint>

#include "gamepad/PadEvent.h"

extern "C" {

struct PadInputApi {
    // Starts SDL's game controllers and adds the `length` bytes of `mappings`, lines in the format of
    // SDL's gamecontrollerdb.txt (SDL reads SDL_GAMECONTROLLERCONFIG itself, and that one wins); false when
    // SDL cannot start them. Every successful start is ended by `end`, which closes every pad.
    bool (*start)(const char* mappings, int length);
    void (*end)();
    // Lets SDL look at the devices and the pads, and hands out at most `capacity` of the events since;
    // returns how many. Pads present at the start come as PadAdded. Call again while it fills them all.
    int (*update)(PadEvent* events, int capacity);
    // A new descriptor, the caller's to close, that turns readable when the pad has input for SDL; -1 when
    // the pad has none to offer.
    int (*watch)(std::int32_t pad);

    // For tests and measurements: SDL's own virtual joysticks. A standard one has SDL's game-controller
    // layout (buttons and axes numbered as SDL_GameControllerButton and SDL_GameControllerAxis); a plain
    // one has 4 buttons and 2 axes, and is a pad only where a mapping names it. A virtual joystick's
    // descriptor from `watch` turns readable when a button or axis is set, as a device node would.
    std::int32_t (*attachVirtual)(bool standard); // the pad's id, or -1
    bool (*detachVirtual)(std::int32_t pad);
    bool (*setVirtualButton)(std::int32_t pad, int button, bool down);
    bool (*setVirtualAxis)(std::int32_t pad, int axis, int value);
    // The virtual joystick's GUID as SDL writes it in a mapping, into `text` of `size` bytes.
    bool (*virtualGuid)(std::int32_t pad, char* text, int size);
};

} // extern "C"

// The library's file, in the "lib/" folder beside the executable, and its one entry point,
// `const PadInputApi* VornidelPadInput(const GameLibraryShared*)`.
inline constexpr const char* PadInputLibrary = "libvornidel_sdl_pad.so";
inline constexpr const char* PadInputEntry = "VornidelPadInput";
