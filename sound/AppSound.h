// AppSound: the four effects, read whole at start and played from memory without waiting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/GameTypes.h"
#include "sound/WavePlayer.h"

// The effects' files are EffectFileNames, in the folder given.

// A file larger than this is no effect; it is left out rather than read at start.
inline constexpr std::size_t LargestWaveFile = 16 * 1024 * 1024;

class AppSound {
public:
    // Reads the effects from `soundFolder` (with a trailing "/"): the "sound/" folder beside the game.
    explicit AppSound(const std::string& soundFolder);
    AppSound(const AppSound&) = delete;
    AppSound& operator=(const AppSound&) = delete;
    virtual ~AppSound(); // stops playback, then frees the images

    // Starts an effect and returns at once; the newest effect cuts off the one playing.
    // Values other than 0..3 do nothing at all.
    void Play(std::int32_t effect);
    void StopAll();
    void SetEnabled(bool on);
    // While a run lasts the output stays open, so that its first hit does not wait for the opening;
    // a disabled player opens nothing.
    void KeepOutputOpen(bool on);

    using WaveImage = std::unique_ptr<std::uint8_t[]>;

    // One entry per SoundEffect: the effect's file byte for byte, or null when it could not be read.
    std::unique_ptr<WaveImage[]> waves;
    bool enabled = true;

    // Beside each image: its length, and its samples ready for the output (null: plays nothing).
    std::size_t waveLengths[SoundEffectCount] = {};
    std::unique_ptr<WaveSound> sounds[SoundEffectCount];
    WavePlayer player;

private:
    void DropEffects();
};
