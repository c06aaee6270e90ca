// The wave player's output over SDL2's audio: the only code that calls SDL, built as a library of its
// own so that SDL and the libraries it pulls in are loaded with the first sound, not at start.
#include <SDL.h>

#include "platform/SdlLock.h"
#include "sound/WaveOutput.h"

namespace {

// The lock shared with the pads' library, from the entry point.
const GameLibraryShared* shared = nullptr;

bool Start(const char* appName, const char* driver) {
    const SdlLock lock(shared);
    SetGameHints();
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    if (appName != nullptr && appName[0] != '\0') {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName);
    }
    // A driver asked for first that cannot start leaves the choice to SDL again.
    if (driver != nullptr && driver[0] != '\0') {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (started) {
            return true;
        }
    }
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void End() {
    const SdlLock lock(shared);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t Open(int rate, int channels, int bufferFrames, WaveFillFunction fill, void* user) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = fill;
    wanted.userdata = user;
    // No changes allowed: SDL converts for a device that wants another format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    }
    return device;
}

// The output is never paused, so a stopped one is one SDL found disconnected.
bool Lost(std::uint32_t output) {
    return SDL_GetAudioDeviceStatus(output) == SDL_AUDIO_STOPPED;
}

void Close(std::uint32_t output) {
    SDL_CloseAudioDevice(output);
}

const char* Driver() {
    return SDL_GetCurrentAudioDriver();
}

void LeaveThread() {
    SDL_TLSCleanup();
}

const WaveOutputApi Api{&Start, &End, &Open, &Lost, &Close, &Driver, &LeaveThread};

} // namespace

extern "C" __attribute__((visibility("default"))) const WaveOutputApi*
VornidelWaveOutput(const GameLibraryShared* sharedWithGame) {
    shared = sharedWithGame;
    return &Api;
}
