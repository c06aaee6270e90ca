// AppSound: the four effects, read whole at start and played from memory without waiting.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/WavePlayer.h"

enum SoundEffect : std::int32_t {
    seTitle = 0,    // "title.wav": the title screen is left
    seTarget = 1,   // "target.wav": a hit that leaves live targets
    seNext = 2,     // "next.wav": the hit that uses up a deal
    seGameOver = 3, // "gameover.wav": the run ends
};

inline constexpr int SoundEffectCount = 4;

// A file larger than this is no effect; it is left out rather than read at start.
inline constexpr std::size_t LargestWaveFile = 16 * 1024 * 1024;

class AppSound {
public:
    AppSound(); // reads the effects from the "sound/" folder beside the executable
    explicit AppSound(const QString& soundFolder);
    AppSound(const AppSound&) = delete;
    AppSound& operator=(const AppSound&) = delete;
    virtual ~AppSound(); // stops playback, then frees the images

    // Starts an effect and returns at once; the newest effect cuts off the one playing.
    // Values other than 0..3 do nothing at all.
    void Play(std::int32_t effect);
    void StopAll();
    void SetEnabled(bool on);

    using WaveImage = std::unique_ptr<std::uint8_t[]>;

    // One entry per SoundEffect: the effect's file byte for byte, or null when it could not be read.
    std::unique_ptr<WaveImage[]> waves;
    bool enabled = true;
    bool loadFailed = false; // loading raised a platform error: silent for good, every entry null

    // Beside each image: its length, and its samples ready for the output (null: plays nothing).
    std::size_t waveLengths[SoundEffectCount] = {};
    std::unique_ptr<WaveSound> sounds[SoundEffectCount];
    WavePlayer output;

private:
    void LoadEffect(int effect, const QString& path);
    void DropEffects();
};
