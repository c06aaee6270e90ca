// Which audio driver the game asks SDL for first, from the session's environment and sockets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "sound/AudioDriver.h"

namespace {

// Checks which driver name PreferredAudioDriver gives for made-up sessions. Each one lists its
// environment variables and the socket paths that exist, and two lambdas answer the function's
// questions from those lists, so neither the real environment nor the real file system decides the
// result. An empty driver means that no preference is expected.
struct Session {
    const char* name;
    std::map<std::string, std::string> variables;
    std::set<std::string> sockets;
    const char* driver;
};

// The socket's path is the runtime folder joined with the remote's name, "pipewire-0" unless
// PIPEWIRE_REMOTE is set: /run/user/1000/pipewire-1, for example. The case without a runtime
// folder lists both "/pipewire-0" and "pipewire-0", so a path built from an empty folder would be
// noticed.
TEST(SoundServer, PipeWireIsAskedForWhereItListensUnlessThePlayerChose) {
    const Session sessions[] = {
        {"PipeWire in the runtime folder",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/pipewire-0"},
         "pipewire"},
        {"PulseAudio only", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, {"/run/user/1000/pulse/native"}, ""},
        {"no runtime folder", {}, {"/pipewire-0", "pipewire-0"}, ""},
        {"the player chose a driver",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"SDL_AUDIODRIVER", "pulseaudio"}},
         {"/run/user/1000/pipewire-0"},
         ""},
        {"a remote of another name",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_REMOTE", "pipewire-1"}},
         {"/run/user/1000/pipewire-1"},
         "pipewire"},
        {"a remote named elsewhere than the socket",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_REMOTE", "pipewire-1"}},
         {"/run/user/1000/pipewire-0"},
         ""},
        {"a remote given as a path", {{"PIPEWIRE_REMOTE", "/tmp/pw/socket"}}, {"/tmp/pw/socket"}, "pipewire"},
        {"PipeWire's own runtime folder first",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_RUNTIME_DIR", "/srv/pw"}},
         {"/srv/pw/pipewire-0"},
         "pipewire"},
        {"a stale name that is no socket", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, {}, ""},
    };
    for (const Session& session : sessions) {
        const std::string driver = PreferredAudioDriver(
            [&](const char* name) {
                // A variable the session doesn't list reads as an empty string, so unset and empty
                // look the same to the function.
                const auto found = session.variables.find(name);
                return found != session.variables.end() ? found->second : std::string();
            },
            [&](const std::string& path) { return session.sockets.count(path) != 0; });
        EXPECT_EQ(driver, session.driver) << session.name;
    }
}

} // namespace
