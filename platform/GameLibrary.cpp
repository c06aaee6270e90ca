// GameLibrary: dlopen(3) beside the executable first, and the lock the libraries share.
#include "platform/GameLibrary.h"

#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <string>

#include "platform/FileSystem.h"

namespace {

// A folder of its own keeps the game's libraries out of the places the system's library cache looks at.
constexpr const char* LibraryFolder = "lib/";

std::mutex sdlLock;

void LockSdl() {
    sdlLock.lock();
}

void UnlockSdl() {
    sdlLock.unlock();
}

const GameLibraryShared Shared{&LockSdl, &UnlockSdl};

// The library's handle, or null with why in `error`. The reason of the copy beside the executable wins:
// when it is there but a library it needs is not, the second attempt's "not found" would hide that.
void* OpenLibrary(const char* library, std::string& error) {
    error.clear();
    if (const std::string folder = RunningExecutableFolder(); !folder.empty()) {
        const std::string beside = folder + LibraryFolder + library;
        if (void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return handle;
        }
        error = dlerror();
    }
    if (void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    const char* second = dlerror();
    if (error.empty()) {
        error = second != nullptr ? second : "cannot be loaded";
    }
    return nullptr;
}

} // namespace

const GameLibraryShared& SharedWithGameLibraries() {
    return Shared;
}

void* GameLibraryEntry(const char* library, const char* entry, const char* without) {
    std::string error;
    void* handle = OpenLibrary(library, error);
    if (handle != nullptr) {
        if (void* found = dlsym(handle, entry)) {
            return found;
        }
        dlclose(handle);
        error = "no entry point";
    }
    std::fprintf(stderr, "vornidel: playing without %s: %s: %s\n", without, library, error.c_str());
    return nullptr;
}
