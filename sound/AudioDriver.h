// AudioDriver: which of SDL's audio drivers to ask for first on this desktop.
#pragma once

#include <functional>
#include <string>

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;

// "pipewire" when PipeWire serves this session and the player has not chosen a driver through
// SDL_AUDIODRIVER; otherwise empty, which leaves the choice to SDL. SDL 2.26 reaches PipeWire through
// its PulseAudio layer unless told otherwise, and that layer holds every sound back by a quantum of its
// own (about 25 ms from a hit to the speaker against 11 ms over PipeWire's own protocol).
// `isSocket` says whether a path names a listening socket.
std::string PreferredAudioDriver(const EnvironmentLookup& env,
                                 const std::function<bool(const std::string& path)>& isSocket);

// The same for this process.
std::string PreferredAudioDriver();
