// GameLibrary: the game's own libraries (the sound output, the pads), from lib/ beside the executable.
#pragma once

extern "C" {

// What the executable hands each of its libraries when loading it: the one lock around everything that
// changes SDL's state for the whole process (starting or ending a subsystem, setting a hint). The
// libraries are loaded privately, so a lock of each library's own would be two locks.
struct GameLibraryShared {
    void (*lock)();
    void (*unlock)();
};

} // extern "C"

// The entry point `entry` of `library`, looked for in the "lib/" folder beside the executable, else
// wherever the loader finds it (LD_LIBRARY_PATH, the run path). On failure says on stderr, in one line,
// that the game goes on `without` what the library brings, with the first attempt's reason, and returns
// null; a library loaded without the entry is closed again.
void* GameLibraryEntry(const char* library, const char* entry, const char* without);

// The lock every library of the game is handed.
const GameLibraryShared& SharedWithGameLibraries();

// The interface a library's entry point hands out, `const Api* entry(const GameLibraryShared*)`. Loaded
// on the first call only, so a library that cannot be loaded is tried, and said, once for the process;
// each Api is one library.
template <typename Api>
const Api* LoadGameLibrary(const char* library, const char* entry, const char* without) {
    static const Api* const api = [&] {
        using Entry = const Api* (*)(const GameLibraryShared*);
        const auto found = reinterpret_cast<Entry>(GameLibraryEntry(library, entry, without));
        return found != nullptr ? found(&SharedWithGameLibraries()) : nullptr;
    }();
    return api;
}
