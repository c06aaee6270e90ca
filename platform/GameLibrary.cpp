// GameLibrary: dlopen(3) beside the executable first.
#include "platform/GameLibrary.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>

#include "platform/FileSystem.h"

namespace {

// A folder of its own keeps the game's libraries out of the places the system's library cache looks at.
constexpr const char* LibraryFolder = "lib/";

void* OpenLibrary(const char* library) {
    if (const std::string folder = RunningExecutableFolder(); !folder.empty()) {
        const std::string beside = folder + LibraryFolder + library;
        if (void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return handle;
        }
    }
    return dlopen(library, RTLD_NOW | RTLD_LOCAL);
}

} // namespace

void* GameLibraryEntry(const char* library, const char* entry, const char* without) {
    const char* error = nullptr;
    if (void* handle = OpenLibrary(library); handle == nullptr) {
        error = dlerror();
    } else if (void* found = dlsym(handle, entry)) {
        return found;
    } else {
        error = "no entry point";
    }
    std::fprintf(stderr, "vornidel: playing without %s: %s: %s\n", without, library,
                 error != nullptr ? error : "cannot be loaded");
    return nullptr;
}
