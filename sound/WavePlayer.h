// WavePlayer: plays wave images from memory, one sound at a time; playing never waits for the audio system.
//
// Images are decoded and converted to the output's sample format once, when they are prepared; playing
// only hands the ready samples over. Everything that can wait on the audio system (loading its library,
// starting it, opening and closing the output) happens on the player's own thread, so the game's thread
// does not; only the player's end waits for that thread, and for a bounded time. A new sound cuts off the
// one playing.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "resources/AppInfo.h"
#include "sound/WaveDecoder.h"

struct WaveOutputApi;

// One wave image in the output's sample format (signed 16-bit), ready to play. Made by WavePlayer::Prepare.
class WaveSound {
public:
    const std::uint8_t* Samples() const {
        return borrowed != nullptr ? borrowed : reinterpret_cast<const std::uint8_t*>(data.get());
    }
    std::size_t ByteCount() const { return frames * sizeof(std::int16_t); }
    std::size_t FrameCount() const { return frames; }

private:
    friend class WavePlayer;
    std::unique_ptr<std::int16_t[]> data;
    const std::uint8_t* borrowed = nullptr; // the image's own samples, in place of `data`
    std::size_t frames = 0;
};

// The output is open only around sounds: an open output keeps the audio system's thread waking, so the
// player closes it, and ends the audio system, after a quiet spell. An output that cannot be opened, or
// that is lost (or stalls: its audio thread stops asking for samples), is tried again by a later sound, at
// most once per retry spell (twice, four and eight times that after two, three and four failures in a row).
// While the output is open and its audio thread runs, a sound only goes through atomics: the player's thread
// is not woken, and looks about once a second for a lost output and for the quiet spell's end.
class WavePlayer {
public:
    using milliseconds = std::chrono::milliseconds;
    // `quietSpell`: how long the output stays open after the last sound was started. `audio`: the audio
    // system to play through; null for the output library, loaded with the first sound. `appName`: what
    // the sound server shows the output as.
    explicit WavePlayer(milliseconds quietSpell = std::chrono::seconds(5),
                        milliseconds retrySpell = std::chrono::seconds(1),
                        const WaveOutputApi* audio = nullptr, std::string appName = AppInfo.title);
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;
    // Stops playback, closes the output and ends the player's thread. A thread still inside the audio
    // system after a while (a sound server that does not answer) is not waited for: the process ends
    // there, with code 0 and without the libraries' teardown.
    ~WavePlayer();

    // False while the last try to open the output failed; true before the first try.
    bool HasOutput() const { return !outputMissing.load(); }
    // True while the output is open (from a sound until a quiet spell after it).
    bool IsOpen() const { return outputOpen.load(); }
    // The format sounds are prepared in: signed 16-bit at this rate and channel count.
    static int SampleRate();
    static int Channels();
    // Samples made ready by `Prepare` take no more than this; a longer sound is unplayable.
    static constexpr std::size_t LargestSound = LargestSoundBytes;

    // Decodes a RIFF WAVE image of `length` bytes, reading none beyond them, and converts it to the
    // output's format. Null when the image is not a whole, playable wave image.
    static std::unique_ptr<WaveSound> Prepare(const std::uint8_t* image, std::size_t length);
    // The same, but a sound whose image is already in the output's format plays the image's own samples
    // instead of a copy of them: the image must then stay, unchanged, as long as the sound.
    static std::unique_ptr<WaveSound> PrepareInPlace(const std::uint8_t* image, std::size_t length);

    // Hands the sound over and returns at once, cutting off the sound playing; null only stops playback.
    // Allocates nothing, touches no file and calls nothing of the audio system; it wakes the player's
    // thread only when the output has to be opened. The sound must live until it is stopped or replaced.
    void Play(const WaveSound* sound);
    // While on, the output is opened (on the player's thread) and not closed after a quiet spell, so that
    // the next sound is not kept waiting by the opening. Off, the quiet spell counts from the last sound.
    void KeepOpen(bool on);
    // Stops playback; once it returns, the audio thread reads no sound's samples.
    void Stop();
    // True from `Play` until the sound has ended, was replaced, or found no output.
    bool IsPlaying() const;
    // The sound now playing, or null.
    const WaveSound* Current() const;
    // Waits until the player's thread has dealt with every sound and `KeepOpen` that woke it so far, for
    // at most `timeout`; false when it had not. For tests and measurements.
    bool Settle(milliseconds timeout = std::chrono::seconds(10)) const;
    // The audio system's driver while the output is open ("pulseaudio", "pipewire", "alsa", ...).
    std::string Driver() const;
    // How often `Play` and `KeepOpen` have woken the player's thread. For tests and measurements.
    std::uint64_t Wakes() const;

private:
    static void fillBuffer(void* player, std::uint8_t* buffer, int length);
    void run();
    void serve();
    void look();
    void ask();
    bool openOutput();
    bool wanted() const;
    bool outputGone() const;
    void closeOutput();
    void dropRequest();

    const milliseconds quietSpell;
    const milliseconds retrySpell;
    std::string appName;

    // Handed from the game's thread to the audio thread without a lock: `sequence` is odd while
    // `requested` is being changed, and grows by two with each sound handed over.
    std::atomic<std::uint32_t> sequence{0};
    std::atomic<const WaveSound*> requested{nullptr};
    std::atomic<std::uint32_t> finished{0}; // the sequence of the last sound that ended or was dropped
    std::atomic<bool> filling{false};       // the audio thread is inside fillBuffer
    std::atomic<std::int64_t> lastPlay{0};  // steady clock, nanoseconds
    std::atomic<std::int64_t> lastFill{0};  // when the audio thread last asked for samples
    std::atomic<bool> filledSinceOpen{false};
    std::int64_t openedAt = 0; // the player's thread's own
    bool reportsLoss = false;  // the open output's driver says when it is lost; the player's thread's own
    // The output is open and a sound needs no wake; cleared before the player's thread closes it.
    std::atomic<bool> taking{false};
    std::atomic<bool> kept{false};
    std::atomic<std::int64_t> retryFrom{0}; // after a failed opening: no new try before this; 0: none
    int failedOpenings = 0;                 // in a row; the player's thread's own
    // The audio thread's own.
    const WaveSound* playing = nullptr;
    std::size_t position = 0;
    std::uint32_t seen = 0;

    // The player's thread (named "vornidel-sound"): woken when the output needs opening.
    mutable std::mutex lock;
    mutable std::condition_variable wake;
    mutable std::condition_variable served;
    std::uint64_t requests = 0;
    std::uint64_t handled = 0;
    bool quitting = false;
    std::string driverName;
    // The player's thread's own, read elsewhere only through the atomics.
    const WaveOutputApi* audio = nullptr; // the audio system, through the output library
    std::uint32_t device = 0;
    std::atomic<bool> outputOpen{false};
    std::atomic<bool> outputMissing{false};
    std::promise<void> workerEnded; // kept once the player's thread has done all it does
    std::thread worker;
};
