// WebSound: the four effects in the browser. The page fetches the files; they are decoded by the game's own
// decoder once the page has audio, at its rate, and the page plays them, the newest cutting off the one
// playing. A missing or unplayable file is silent, as on the desktop.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameTypes.h"
#include "sound/WaveDecoder.h"

class WebSound {
public:
    // Asks the page for the four files of sound/, once for the page's life.
    void Fetch();
    // Effect `effect`'s file as fetched; empty when it could not be.
    void TakeFile(int effect, std::vector<std::uint8_t> image);
    // The page's audio runs at `rate` from now on: every effect read so far is made ready for it.
    void AudioReady(int rate);

    // Starts an effect and returns at once; values other than 0..3 do nothing at all.
    void Play(std::int32_t effect);
    // Off, effects are not played, and the page starts no audio for them.
    void SetEnabled(bool on);
    // During a run the audio keeps running between effects, so that a hit does not wait for it.
    void KeepRunning(bool on);

    bool enabled = true;

private:
    void prepare(int effect);

    std::vector<std::uint8_t> images[SoundEffectCount];
    int rate = 0;
    bool fetched = false;
};
