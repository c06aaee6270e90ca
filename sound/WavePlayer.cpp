// WavePlayer: a thread of its own for the audio system, and a lock-free hand-over to its audio thread.
#include "sound/WavePlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <string_view>

#include "platform/GameLibrary.h"
#include "sound/AudioDriver.h"
#include "sound/WaveDecoder.h"
#include "sound/WaveOutput.h"

namespace {

// 512 frames at 48 kHz is under 11 ms per buffer, which keeps a new sound within about 25 ms.
constexpr int OutputRate = 48000;
constexpr int OutputBufferFrames = 512;
// SDL's dummy driver plays to no one, so a long buffer there delays nothing anybody hears; its thread
// then wakes a dozen times a second instead of a hundred.
constexpr int SilentBufferFrames = 4096;
constexpr std::string_view SilentDriver = "dummy";
constexpr int OutputChannels = 1;
// An audio thread that has asked for no samples for this long may be stuck or gone: a sound wakes the
// player's thread to look at the output.
constexpr std::int64_t StalledAfter = 250'000'000;
// The output counts as lost when its audio thread has asked for nothing for this long; a new output gets
// longer for its first request, as a server that has just started may take its time.
constexpr std::int64_t LostAfter = 1'000'000'000;
constexpr std::int64_t FirstFillWithin = 3'000'000'000;
// Drivers that report a lost output themselves (a server ended, a device unplugged). A PulseAudio server
// on a busy machine, just started, can hold back the requests after the first for over a second; with
// these a silence is taken for a loss only after much longer, so a slow server is not left for a dead one.
constexpr std::string_view ReportingDrivers[] = {"pulseaudio", "alsa"};
constexpr std::int64_t ReportedLostAfter = 5'000'000'000;
// While the output is open, the player's thread looks this often for a lost output and a quiet spell.
constexpr auto LookSpell = std::chrono::seconds(1);
// How long an ending player waits for its thread: the game never waits on a stuck sound server.
constexpr auto EndWithin = std::chrono::seconds(2);

// While it waits, the player's thread is a batch thread: one the scheduler never lets preempt the
// thread that woke it, so that handing a sound over never gives the game's thread's processor away.
// It serves as an ordinary thread, so the audio system's threads it starts are ordinary too.
void BeBatch(bool batch) {
    const sched_param none{};
    pthread_setschedparam(pthread_self(), batch ? SCHED_BATCH : SCHED_OTHER, &none);
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

WavePlayer::WavePlayer(milliseconds quietSpell_, milliseconds retrySpell_, const WaveOutputApi* audioSystem,
                       std::string appName_)
    : quietSpell(quietSpell_), retrySpell(retrySpell_), appName(std::move(appName_)), audio(audioSystem) {
    // Started now, so that the first sound only wakes it.
    worker = std::thread([this] {
        run();
        workerEnded.set_value();
    });
}

WavePlayer::~WavePlayer() {
    // Nothing is wanted any more: an opening not yet begun is not begun at all.
    kept.store(false);
    Stop();
    {
        const std::lock_guard guard(lock);
        quitting = true;
    }
    wake.notify_one();
    if (workerEnded.get_future().wait_for(EndWithin) != std::future_status::ready) {
        // The thread is stuck in the audio system, whose teardown would wait on it too: the game ends
        // here. Whatever had to be kept (the settings) was written before.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    worker.join();
}

std::unique_ptr<WaveSound> WavePlayer::PrepareInPlace(const std::uint8_t* image, std::size_t length) {
    const WaveSamples own = SamplesAsTheyStand(image, length, OutputRate, LargestSound);
    if (own.bytes == nullptr) {
        return Prepare(image, length);
    }
    auto sound = std::make_unique<WaveSound>();
    sound->borrowed = own.bytes;
    sound->frames = own.frames;
    return sound;
}

std::unique_ptr<WaveSound> WavePlayer::Prepare(const std::uint8_t* image, std::size_t length) {
    DecodedWave decoded = DecodeWave(image, length, OutputRate, LargestSound);
    if (decoded.frames == 0) {
        return nullptr;
    }
    auto sound = std::make_unique<WaveSound>();
    sound->data = std::move(decoded.samples);
    sound->frames = decoded.frames;
    return sound;
}

void WavePlayer::Play(const WaveSound* sound) {
    const std::uint32_t at = sequence.load(std::memory_order_relaxed);
    sequence.store(at + 1);
    requested.store(sound);
    sequence.store(at + 2);
    if (sound == nullptr) {
        return; // silence needs no output
    }
    const std::int64_t now = Now();
    lastPlay.store(now);
    // An open output whose audio thread still asks for samples takes the sound up by itself. The player's
    // thread clears `taking` before it looks at `sequence` and closes, so one of the two sees the other.
    if (taking.load() && now - lastFill.load() < StalledAfter) {
        return;
    }
    if (now < retryFrom.load()) {
        finished.store(at + 2); // too soon after a failed opening: not heard
        return;
    }
    ask();
}

void WavePlayer::KeepOpen(bool on) {
    kept.store(on);
    if (on && !taking.load()) {
        ask();
    }
}

void WavePlayer::ask() {
    {
        const std::lock_guard guard(lock);
        ++requests;
    }
    wake.notify_one();
}

void WavePlayer::Stop() {
    Play(nullptr);
    // A buffer being filled may still read the old sound; every later one sees the silence.
    while (filling.load()) {
        std::this_thread::yield();
    }
}

bool WavePlayer::IsPlaying() const {
    const std::uint32_t at = sequence.load();
    return requested.load() != nullptr && finished.load() != at;
}

const WaveSound* WavePlayer::Current() const {
    const std::uint32_t at = sequence.load();
    const WaveSound* sound = requested.load();
    return finished.load() != at ? sound : nullptr;
}

bool WavePlayer::Settle(milliseconds timeout) const {
    std::unique_lock guard(lock);
    return served.wait_for(guard, timeout, [this] { return handled == requests; });
}

std::string WavePlayer::Driver() const {
    const std::lock_guard guard(lock);
    return driverName;
}

std::uint64_t WavePlayer::Wakes() const {
    const std::lock_guard guard(lock);
    return requests;
}

int WavePlayer::SampleRate() {
    return OutputRate;
}

int WavePlayer::Channels() {
    return OutputChannels;
}

// The player's thread: sleeps until a sound needs the output opened, or, while the output is open, until
// it is time to look at it again. A closed output leaves it asleep.
void WavePlayer::run() {
    using Clock = std::chrono::steady_clock;
    pthread_setname_np(pthread_self(), "vornidel-sound");
    std::unique_lock guard(lock);
    for (;;) {
        const auto asked = [this] { return quitting || requests != handled; };
        BeBatch(true);
        if (outputOpen.load()) {
            const auto now = Clock::now();
            auto lookAt = now + LookSpell;
            const auto quietEnd = Clock::time_point(std::chrono::nanoseconds(lastPlay.load())) + quietSpell;
            if (quietEnd > now && quietEnd < lookAt) {
                lookAt = quietEnd;
            }
            wake.wait_until(guard, lookAt, asked);
        } else {
            wake.wait(guard, asked);
        }
        BeBatch(false);
        if (quitting) {
            break;
        }
        const std::uint64_t upTo = requests;
        const bool fresh = upTo != handled;
        guard.unlock();
        if (fresh) {
            serve();
        } else {
            look();
        }
        guard.lock();
        handled = upTo;
        served.notify_all();
    }
    guard.unlock();
    closeOutput();
    if (audio != nullptr) {
        audio->leaveThread();
    }
}

// The output needs opening, for a sound or to be kept open: open it, or drop the sound.
void WavePlayer::serve() {
    if (outputOpen.load() && outputGone()) {
        closeOutput();
    }
    if (outputOpen.load()) {
        return;
    }
    if (Now() < retryFrom.load()) {
        dropRequest();
        return;
    }
    if (!wanted()) {
        return; // withdrawn before the opening began: nothing to open for
    }
    if (!openOutput()) {
        if (!wanted()) {
            return; // withdrawn while opening: no failure of the output's
        }
        // Each failure in a row doubles the wait, up to eight spells: a machine without sound does not
        // have the audio system probe for devices at every hit, and a device that appears is still
        // heard within seconds.
        failedOpenings = std::min(failedOpenings + 1, 4);
        const auto wait = std::chrono::nanoseconds(retrySpell) * (1 << (failedOpenings - 1));
        retryFrom.store(Now() + wait.count());
        outputMissing.store(true);
        dropRequest();
        return;
    }
    failedOpenings = 0;
    retryFrom.store(0);
    outputMissing.store(false);
}

// The open output's regular look: close it when lost, or when the quiet spell after the last sound is over.
void WavePlayer::look() {
    if (!outputOpen.load()) {
        return;
    }
    if (outputGone()) {
        closeOutput();
        if (wanted()) {
            serve(); // a sound not yet taken up, or a run's output, gets a new output at once
        } else {
            dropRequest();
        }
        return;
    }
    if (kept.load() || IsPlaying()) {
        return; // kept open, or a sound longer than the quiet spell
    }
    const std::uint32_t at = sequence.load();
    if (Now() - lastPlay.load() < std::chrono::nanoseconds(quietSpell).count()) {
        return;
    }
    // From here a sound wakes this thread; one handed over before that did not, and is left to play.
    taking.store(false);
    if (sequence.load() != at || kept.load()) {
        taking.store(true);
        return;
    }
    closeOutput();
}

// Lost as the audio system tells, or stalled: an audio thread that has long stopped asking for samples
// will not play the next sound either. SDL's own PipeWire driver reports no loss when its server ends;
// its output just stops asking.
bool WavePlayer::outputGone() const {
    const std::int64_t now = Now();
    const std::int64_t after = reportsLoss ? ReportedLostAfter : LostAfter;
    const std::int64_t first = reportsLoss ? ReportedLostAfter : FirstFillWithin;
    const bool silent = filledSinceOpen.load() ? now - lastFill.load() >= after : now - openedAt >= first;
    return silent || audio->lost(device);
}

// A sound still waits to be played, or the output is to be kept open. A sound withdrawn (stopped, or the
// player ending) before the output opened opens nothing: the audio system is not started only to be
// ended again.
bool WavePlayer::wanted() const {
    return kept.load() || IsPlaying();
}

// Between its steps the opening looks again whether it is still wanted; a step begun is finished.
bool WavePlayer::openOutput() {
    if (audio == nullptr) {
        audio = LoadGameLibrary<WaveOutputApi>(WaveOutputLibrary, WaveOutputEntry, "sound");
        if (audio == nullptr || !wanted()) {
            return false;
        }
    }
    // Asked at each opening: the session's sound server may have changed since the last.
    if (!audio->start(appName.c_str(), PreferredAudioDriver().c_str())) {
        return false;
    }
    if (!wanted()) {
        audio->end();
        return false;
    }
    // No audio thread runs: a sound cut off or dropped while closed is not to be picked up on opening.
    // One taken up by a lost output and not played out is cut off: it is not started again.
    playing = nullptr;
    position = 0;
    const std::uint32_t at = sequence.load();
    if ((at & 1) == 0 && (finished.load() == at || seen == at)) {
        seen = at;
        finished.store(at);
    }
    lastFill.store(Now());
    openedAt = Now();
    filledSinceOpen.store(false);
    const char* name = audio->driver();
    const bool silent = name != nullptr && name == SilentDriver;
    reportsLoss = name != nullptr && std::find(std::begin(ReportingDrivers), std::end(ReportingDrivers),
                                               std::string_view(name)) != std::end(ReportingDrivers);
    device = audio->open(OutputRate, OutputChannels, silent ? SilentBufferFrames : OutputBufferFrames,
                         &WavePlayer::fillBuffer, this);
    if (device == 0) {
        audio->end();
        return false;
    }
    {
        const std::lock_guard guard(lock);
        driverName = name != nullptr ? name : "";
    }
    outputOpen.store(true);
    taking.store(true);
    return true;
}

// Closing waits for the audio thread's last buffer, and ending the audio system stops its threads, so
// that an idle game has none waking.
void WavePlayer::closeOutput() {
    if (!outputOpen.load()) {
        return;
    }
    taking.store(false);
    audio->close(device);
    audio->end();
    device = 0;
    outputOpen.store(false);
    const std::lock_guard guard(lock);
    driverName.clear();
}

// The sound handed over last will not be heard (unless another has replaced it meanwhile).
void WavePlayer::dropRequest() {
    std::uint32_t at = sequence.load();
    while (at & 1) {
        std::this_thread::yield();
        at = sequence.load();
    }
    finished.store(at);
}

// Runs on the audio system's thread. Takes up the sound handed over last, and plays silence after it.
void WavePlayer::fillBuffer(void* player, std::uint8_t* buffer, int length) {
    auto* self = static_cast<WavePlayer*>(player);
    self->filling.store(true);
    self->lastFill.store(Now(), std::memory_order_relaxed);
    self->filledSinceOpen.store(true, std::memory_order_relaxed);
    const std::uint32_t at = self->sequence.load();
    const WaveSound* sound = self->requested.load();
    // A hand-over in progress is taken up by the next buffer.
    if ((at & 1) == 0 && self->sequence.load() == at && at != self->seen) {
        self->seen = at;
        self->playing = sound;
        self->position = 0;
        if (sound == nullptr) {
            self->finished.store(at);
        }
    }
    const auto wanted = static_cast<std::size_t>(length);
    std::size_t copied = 0;
    if (self->playing != nullptr) {
        copied = std::min(wanted, self->playing->ByteCount() - self->position);
        std::memcpy(buffer, self->playing->Samples() + self->position, copied);
        self->position += copied;
        if (self->position == self->playing->ByteCount()) {
            self->playing = nullptr;
            self->finished.store(self->seen);
        }
    }
    std::memset(buffer + copied, 0, wanted - copied);
    self->filling.store(false);
}
