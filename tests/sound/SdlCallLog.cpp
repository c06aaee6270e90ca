// Preloaded into the real game by the sound-server test: logs each call that starts or ends SDL's audio,
// or opens, pauses, locks or closes an output, with the thread it came from ("game" is the main thread),
// to the file named by VORNIDEL_SDL_CALL_LOG. The game's thread must never appear.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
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

void Log(const char* call) {
    const char* path = std::getenv("VORNIDEL_SDL_CALL_LOG");
    if (path == nullptr) {
        return;
    }
    char line[128];
    const bool game = syscall(SYS_gettid) == getpid();
    const int length = std::snprintf(line, sizeof line, "%s %s\n", game ? "game" : "other", call);
    const int file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file >= 0) {
        [[maybe_unused]] const ssize_t written = write(file, line, static_cast<std::size_t>(length));
        close(file);
    }
}

template <typename Function> Function RealOf(const char* name) {
    return reinterpret_cast<Function>(Real(name));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int SDL_InitSubSystem(Uint32 flags) {
    Log("SDL_InitSubSystem");
    return RealOf<int (*)(Uint32)>("SDL_InitSubSystem")(flags);
}

__attribute__((visibility("default"))) void SDL_QuitSubSystem(Uint32 flags) {
    Log("SDL_QuitSubSystem");
    RealOf<void (*)(Uint32)>("SDL_QuitSubSystem")(flags);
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
