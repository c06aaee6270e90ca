// GameLibrary: one of the game's own libraries, from lib/ beside the executable.
#pragma once

// The entry point `entry` of `library`, looked for in the "lib/" folder beside the executable, else
// wherever the loader finds it (LD_LIBRARY_PATH, the run path). On failure says once on stderr that the
// game goes on `without` what the library brings, and returns null.
void* GameLibraryEntry(const char* library, const char* entry, const char* without);
