// WaveOutput: what the wave player needs of an audio system, behind one entry point of a library that is
// loaded only when the first sound is wanted. The game's executable does not link the audio system, so
// starting the game never pays for loading it.
#pragma once

#include <cstdint>

extern "C" {

// Runs on the audio system's own thread: fills `length` bytes of signed 16-bit samples.
using WaveFillFunction = void (*)(void* user, std::uint8_t* buffer, int length);

struct WaveOutputApi {
    // Starts the audio system, trying `driver` first unless it is null or empty; false when there is
    // none. Every successful start is ended by `end`.
    bool (*start)(const char* appName, const char* driver);
    void (*end)();
    // Opens the default output, running at once, as signed 16-bit samples; 0 when it cannot be opened.
    std::uint32_t (*open)(int rate, int channels, int bufferFrames, WaveFillFunction fill, void* user);
    // True once an open output has been lost: its server ended or its device went away.
    bool (*lost)(std::uint32_t output);
    void (*close)(std::uint32_t output);
    // The name of the driver the audio system took, or null when it is not started.
    const char* (*driver)();
    // Frees what the audio system keeps for the calling thread, which is about to end.
    void (*leaveThread)();
};

} // extern "C"

// The library's file, in the "lib/" folder beside the executable, and its one entry point,
// `const WaveOutputApi* VornidelWaveOutput(const GameLibraryShared*)`.
inline constexpr const char* WaveOutputLibrary = "libvornidel_sdl_output.so";
inline constexpr const char* WaveOutputEntry = "VornidelWaveOutput";
