// Preloaded into the real game by the sound-server test: logs each call that starts or ends SDL's audio,
// or opens, pauses, locks or closes an output, with the thread it came from ("game" is the main thread),
// to the file named by VORNIDEL_SDL_CALL_LOG. The game's thread must never appear.
//
// Preloaded into the SDL sharing test: counts the calls that change SDL's state for the whole process
// (starting or ending a subsystem, setting a hint) that were under way at once. With
// VORNIDEL_SDL_SLOW_CALLS=<ms> each start and end takes that much longer, so that two threads doing
// theirs at about the same time overlap for certain unless they take turns. It also counts the game's
// edits of the environment, which other threads may be reading.
#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// SDL is loaded privately by the game's sound library, so it is looked up by its file, not RTLD_NEXT.
void* Real(const char* name) {
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* function = sdl != nullptr ? dlsym(sdl, name) : nullptr;
    if (function == nullptr) {
        std::abort();
    }
    return function;
}

bool OnGameThread() {
    return syscall(SYS_gettid) == getpid();
}

void Log(const char* call) {
    const char* path = std::getenv("VORNIDEL_SDL_CALL_LOG");
    if (path == nullptr) {
        return;
    }
    char line[128];
    const bool game = OnGameThread();
    const int length = std::snprintf(line, sizeof line, "%s %s\n", game ? "game" : "other", call);
    const int file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file >= 0) {
        [[maybe_unused]] const ssize_t written = write(file, line, static_cast<std::size_t>(length));
        close(file);
    }
}

std::atomic<int> changing{0};      // calls under way that change SDL's shared state
std::atomic<int> changingAside{0}; // of those, the ones from threads other than the main one
std::atomic<int> overlaps{0};
std::atomic<int> environmentEdits{0};

// Counts one such call for as long as it lives; `slow` ones first wait as asked.
class Changing {
public:
    explicit Changing(bool slow) : aside(!OnGameThread()) {
        if (changing.fetch_add(1) > 0) {
            overlaps.fetch_add(1);
        }
        if (aside) {
            changingAside.fetch_add(1);
        }
        if (const char* wait = std::getenv("VORNIDEL_SDL_SLOW_CALLS"); slow && wait != nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(wait)));
        }
    }
    ~Changing() {
        if (aside) {
            changingAside.fetch_sub(1);
        }
        changing.fetch_sub(1);
    }
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;

private:
    bool aside;
};

template <typename Function> Function RealOf(const char* name) {
    return reinterpret_cast<Function>(Real(name));
}

} // namespace

extern "C" {

// For the sharing test: how many of those calls began while another was under way, and how many are under
// way now on threads other than the main one.
__attribute__((visibility("default"))) int VornidelSdlOverlaps() {
    return overlaps.load();
}

__attribute__((visibility("default"))) int VornidelSdlChangingAside() {
    return changingAside.load();
}

__attribute__((visibility("default"))) int VornidelEnvironmentEdits() {
    return environmentEdits.load();
}

__attribute__((visibility("default"))) int setenv(const char* name, const char* value, int overwrite) {
    environmentEdits.fetch_add(1);
    return reinterpret_cast<int (*)(const char*, const char*, int)>(dlsym(RTLD_NEXT, "setenv"))(name, value,
                                                                                                overwrite);
}

__attribute__((visibility("default"))) int unsetenv(const char* name) {
    environmentEdits.fetch_add(1);
    return reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unsetenv"))(name);
}

__attribute__((visibility("default"))) int SDL_InitSubSystem(Uint32 flags) {
    Log("SDL_InitSubSystem");
    const Changing counted(true);
    return RealOf<int (*)(Uint32)>("SDL_InitSubSystem")(flags);
}

__attribute__((visibility("default"))) void SDL_QuitSubSystem(Uint32 flags) {
    Log("SDL_QuitSubSystem");
    const Changing counted(true);
    RealOf<void (*)(Uint32)>("SDL_QuitSubSystem")(flags);
}

__attribute__((visibility("default"))) SDL_bool SDL_SetHint(const char* name, const char* value) {
    const Changing counted(false);
    return RealOf<SDL_bool (*)(const char*, const char*)>("SDL_SetHint")(name, value);
}

__attribute__((visibility("default"))) SDL_bool SDL_ResetHint(const char* name) {
    const Changing counted(false);
    return RealOf<SDL_bool (*)(const char*)>("SDL_ResetHint")(name);
}

__attribute__((visibility("default"))) SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture,
                                                                             const SDL_AudioSpec* wanted,
                                                                             SDL_AudioSpec* obtained,
                                                                             int allowed) {
    // The driver too: the test checks which way the sound went to the server.
    const char* driver = RealOf<const char* (*)()>("SDL_GetCurrentAudioDriver")();
    char call[96];
    std::snprintf(call, sizeof call, "SDL_OpenAudioDevice %s", driver != nullptr ? driver : "none");
    Log(call);
    return RealOf<SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int)>(
        "SDL_OpenAudioDevice")(device, capture, wanted, obtained, allowed);
}

__attribute__((visibility("default"))) void SDL_PauseAudioDevice(SDL_AudioDeviceID device, int pause) {
    Log("SDL_PauseAudioDevice");
    RealOf<void (*)(SDL_AudioDeviceID, int)>("SDL_PauseAudioDevice")(device, pause);
}

__attribute__((visibility("default"))) void SDL_LockAudioDevice(SDL_AudioDeviceID device) {
    Log("SDL_LockAudioDevice");
    RealOf<void (*)(SDL_AudioDeviceID)>("SDL_LockAudioDevice")(device);
}

__attribute__((visibility("default"))) void SDL_CloseAudioDevice(SDL_AudioDeviceID device) {
    Log("SDL_CloseAudioDevice");
    RealOf<void (*)(SDL_AudioDeviceID)>("SDL_CloseAudioDevice")(device);
}

} // extern "C"
