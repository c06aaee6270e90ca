// SdlLock: for the game's libraries over SDL2, which share one SDL in one process.
#pragma once

#include <SDL.h>

#include "platform/GameLibrary.h"

// Holds the lock the executable hands its libraries, for as long as it lives. Every start and end of an
// SDL subsystem and every hint change goes under it: SDL2 counts the users of its subsystems (and of the
// events subsystem both the sound and the pads imply) without a lock, and keeps its hints in one list.
class SdlLock {
public:
    // `shared` is what the library's entry point was handed, before any of its other functions is called.
    explicit SdlLock(const GameLibraryShared* shared) : held(*shared) { held.lock(); }
    ~SdlLock() { held.unlock(); }
    SdlLock(const SdlLock&) = delete;
    SdlLock& operator=(const SdlLock&) = delete;

private:
    const GameLibraryShared& held;
};

// The hints every library sets before it starts anything of SDL, under the lock. SDL would otherwise take
// over SIGINT and SIGTERM, and the game would ignore being told to stop.
inline void SetGameHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}
