// AudioDriver: PipeWire is found where its clients find it, by its socket in the runtime folder.
#include "sound/AudioDriver.h"

#include <cstdlib>

#include "platform/FileSystem.h"

std::string PreferredAudioDriver(const EnvironmentLookup& env,
                                 const std::function<bool(const std::string& path)>& isSocket) {
    if (!env("SDL_AUDIODRIVER").empty()) {
        return {};
    }
    std::string folder = env("PIPEWIRE_RUNTIME_DIR");
    if (folder.empty()) {
        folder = env("XDG_RUNTIME_DIR");
    }
    std::string remote = env("PIPEWIRE_REMOTE");
    if (remote.empty()) {
        remote = "pipewire-0";
    }
    // A remote given as a path stands on its own.
    const std::string socket = remote.front() == '/' ? remote : folder.empty() ? "" : folder + "/" + remote;
    if (socket.empty() || !isSocket(socket)) {
        return {};
    }
    return "pipewire";
}

std::string PreferredAudioDriver() {
    return PreferredAudioDriver(
        [](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value != nullptr ? value : "");
        },
        IsSocket);
}
