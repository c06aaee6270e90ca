// AppSound: the four effects, read whole at start and played from memory without waiting.
#pragma once

#include <cstdint>
#include <QString>

enum SoundEffect : std::int32_t {
    seTitle = 0,    // "title.wav": the title screen is left
    seTarget = 1,   // "target.wav": a hit that leaves live targets
    seNext = 2,     // "next.wav": the hit that uses up a deal
    seGameOver = 3, // "gameover.wav": the run ends
};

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

    bool enabled = true;
    bool loadFailed = false;

    // (the sound work fills in the images and their storage)
};
