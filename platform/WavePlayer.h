// WavePlayer: plays wave images from memory through SDL audio, one sound at a time, never waiting.
//
// Images are decoded and converted to the output's sample format once, when they are prepared;
// playing then only hands the ready samples to the audio thread. A new sound cuts off the one playing.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

class QTimer;

// One wave image in the output's sample format (signed 16-bit), ready to play. Made by WavePlayer::prepare.
class WaveSound {
public:
    const std::uint8_t* samples() const { return bytes.get(); }
    std::size_t byteCount() const { return size; }
    std::size_t frameCount() const { return frames; }

private:
    friend class WavePlayer;
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    std::size_t frames = 0;
};

// The output device is open only around sounds: an open SDL device keeps its audio thread waking even
// while paused, so the player closes it after a quiet spell and opens it again for the next sound.
class WavePlayer {
public:
    // Finds the default audio output's format, with a buffer short enough to start a sound within about
    // 25 ms. Without an audio device the player is silent: no message, no waiting.
    // `quietSpell`: how long the output stays open after the last sound was started.
    explicit WavePlayer(std::chrono::milliseconds quietSpell = std::chrono::seconds(5));
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;
    ~WavePlayer(); // stops playback and closes the output

    // False once the output could not be opened (it is first opened by the first sound); every
    // later call is then silent.
    bool hasOutput() const { return !outputMissing; }
    // True while the output device is open (from a sound until a quiet spell after it).
    bool isOpen() const { return device != 0; }
    // The format sounds are prepared in: signed 16-bit at this rate and channel count.
    static int sampleRate();
    static int channels();

    // Decodes a RIFF WAVE image of `length` bytes, reading none beyond them, and converts it to the
    // output's format. Null when the image is not a whole, playable wave image.
    std::unique_ptr<WaveSound> prepare(const std::uint8_t* image, std::size_t length) const;

    // Starts the sound and returns at once, cutting off the sound playing; null only stops playback.
    // Touches no file; while the output is open it allocates nothing. After a quiet spell it first opens
    // the output again. The sound must live until it is stopped or replaced.
    void play(const WaveSound* sound);
    // Stops playback; once it returns, the audio thread reads no sound's samples.
    void stop();
    // True while a sound is playing; the output is paused otherwise.
    bool isPlaying() const;
    // The sound now playing, or null.
    const WaveSound* current() const;

private:
    static void fillBuffer(void* player, std::uint8_t* buffer, int length);
    bool openDevice();
    void closeWhenQuiet();

    std::uint32_t device = 0;
    bool audioStarted = false;
    bool outputMissing = false;
    std::unique_ptr<QTimer> quietCheck; // none without a Qt event loop: the output then stays open
    std::chrono::milliseconds quietSpell;
    std::chrono::steady_clock::time_point lastStart;
    // Shared with the audio thread; changed only under the device's lock.
    const WaveSound* playing = nullptr;
    std::size_t position = 0;
};
