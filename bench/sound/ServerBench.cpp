// The wave player on a real sound server: what `Play` costs the game's thread, how long a sound takes
// to reach the sink, and whether a tick at 30 ms steps keeps time while effects play.
//
// Run by bench/sound/servers, which starts each server on a null sink named "out"; the sink's monitor
// is recorded with parec, and each chunk is stamped when it arrives, so the latency includes the
// recorder's own few milliseconds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "sound/WavePlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Rate = 48000;
constexpr int Loud = 2000;

// A 50 ms square tone that is loud from its first sample, as a RIFF WAVE image.
std::string ToneImage() {
    std::vector<std::int16_t> samples(Rate / 20);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = (i / 24) % 2 == 0 ? 12000 : -12000;
    }
    const auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string image = "RIFF";
    put(image, 36 + dataBytes, 4);
    image += "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {48000u, 4}, {96000u, 4}, {2u, 2}, {16u, 2}}) {
        put(image, value, bytes);
    }
    image += "data";
    put(image, dataBytes, 4);
    for (std::int16_t s : samples) {
        put(image, static_cast<std::uint16_t>(s), 2);
    }
    return image;
}

// The sink's monitor, read by parec in the background; every sample with the time it arrived.
class Monitor {
public:
    Monitor() {
        pipe = popen(
            "exec parec -d out.monitor --raw --format=s16le --rate=48000 --channels=1 --latency-msec=2", "r");
        if (pipe == nullptr) {
            std::fprintf(stderr, "parec cannot be started\n");
            std::exit(2);
        }
        // Reads until the program ends; parec then ends on its next write.
        std::thread([this] { read(); }).detach();
        std::this_thread::sleep_for(500ms);
    }
    // Milliseconds from `from` to the first loud sample after it, or -1 when none came within 1 s.
    double firstLoudAfter(Clock::time_point from) {
        const auto deadline = Clock::now() + 1s;
        while (Clock::now() < deadline) {
            {
                const std::lock_guard guard(lock);
                for (const Chunk& chunk : chunks) {
                    if (chunk.arrived < from) {
                        continue;
                    }
                    for (std::size_t i = 0; i < chunk.samples.size(); ++i) {
                        if (std::abs(chunk.samples[i]) > Loud) {
                            const auto after = std::chrono::duration<double>(chunk.samples.size() - i) / Rate;
                            const auto at =
                                chunk.arrived - std::chrono::duration_cast<Clock::duration>(after);
                            if (at >= from) {
                                return std::chrono::duration<double, std::milli>(at - from).count();
                            }
                        }
                    }
                }
            }
            std::this_thread::sleep_for(5ms);
        }
        return -1;
    }
    void forget() {
        const std::lock_guard guard(lock);
        chunks.clear();
    }
    FILE* pipe = nullptr;

private:
    struct Chunk {
        Clock::time_point arrived;
        std::vector<std::int16_t> samples;
    };
    void read() {
        std::int16_t buffer[256];
        const int fd = fileno(pipe);
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0) {
                return;
            }
            const std::lock_guard guard(lock);
            chunks.push_back({Clock::now(), std::vector<std::int16_t>(buffer, buffer + got / 2)});
        }
    }
    std::mutex lock;
    std::vector<Chunk> chunks;
};

struct Figures {
    std::vector<double> values;
    int unheard = 0;
    void add(double v) { values.push_back(v); }
    // A latency; -1 (nothing heard within a second) is counted apart, not as a figure.
    void heard(double ms) {
        if (ms < 0) {
            ++unheard;
        } else {
            add(ms);
        }
    }
    double at(double quantile) {
        if (values.empty()) {
            return NAN;
        }
        std::sort(values.begin(), values.end());
        const auto index =
            static_cast<std::size_t>(std::ceil(quantile * static_cast<double>(values.size()))) - 1;
        return values[std::min(index, values.size() - 1)];
    }
};

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// One `Play` on this thread, timed.
double TimedPlay(WavePlayer& player, const WaveSound* sound, Clock::time_point& when) {
    when = Clock::now();
    player.Play(sound);
    return Microseconds(Clock::now() - when);
}

// The machine's own floor for a hand-over that has to wake a sleeping thread: one condition variable
// notified, with nothing of the player around it, timed as `Play` is.
class BareWake {
public:
    BareWake() : sleeper([this] { run(); }) {}
    ~BareWake() {
        {
            const std::lock_guard guard(lock);
            quitting = true;
        }
        wake.notify_one();
        sleeper.join();
    }
    double timed() {
        const auto start = Clock::now();
        {
            const std::lock_guard guard(lock);
            ++asked;
        }
        wake.notify_one();
        return Microseconds(Clock::now() - start);
    }

private:
    void run() {
        std::unique_lock guard(lock);
        std::uint64_t seen = 0;
        while (!quitting) {
            wake.wait(guard, [&] { return quitting || asked != seen; });
            seen = asked;
        }
    }
    std::mutex lock;
    std::condition_variable wake;
    std::uint64_t asked = 0;
    bool quitting = false;
    std::thread sleeper;
};

// A tick every 30 ms for `seconds`, as the game's timer runs; `hits` says at which ticks an effect plays.
// Returns the ticks' deviations from their schedule, in milliseconds.
Figures Ticks(WavePlayer& player, const WaveSound* sound, int seconds, bool effects) {
    Figures deviations;
    auto next = Clock::now() + 30ms;
    const int ticks = seconds * 1000 / 30;
    for (int tick = 0; tick < ticks; ++tick) {
        std::this_thread::sleep_until(next);
        deviations.add(std::chrono::duration<double, std::milli>(Clock::now() - next).count());
        // Hits every 10 ticks, then 7 s without one (the output closes), then hits again.
        const int second = tick * 30 / 1000;
        if (effects && tick % 10 == 0 && (second < 3 || second >= 10)) {
            player.Play(sound);
        }
        next += 30ms;
    }
    return deviations;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    std::printf("SDL_AUDIODRIVER %s\n", driver != nullptr ? driver : "(unset)");
    const std::string image = ToneImage();
    Monitor monitor;
    Figures bareWake, playFirst, playQuiet, playSteady, playKept, latencyFirst, latencyQuiet, latencySteady,
        latencyKept;
    {
        // The first sound after start, each time on a new player (SDL is loaded by the first only).
        for (int round = 0; round < rounds; ++round) {
            WavePlayer player(1s);
            const auto sound =
                player.Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
            // The game builds its player at start, well before a key can leave the title: its thread
            // is asleep by then, not still starting.
            std::this_thread::sleep_for(100ms);
            Clock::time_point when;
            playFirst.add(TimedPlay(player, sound.get(), when));
            latencyFirst.heard(monitor.firstLoudAfter(when));
            player.Settle();
            if (round == 0) {
                std::printf("driver taken: %s\n", player.Driver().c_str());
            }
            std::this_thread::sleep_for(200ms);
            monitor.forget();
        }
    }
    BareWake waker;
    WavePlayer player(1s); // a short quiet spell, to see many first sounds after one
    const auto sound = player.Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    for (int round = 0; round < rounds; ++round) {
        player.Play(sound.get());
        player.Settle();
        while (player.IsOpen()) {
            std::this_thread::sleep_for(20ms);
        }
        monitor.forget();
        Clock::time_point when;
        playQuiet.add(TimedPlay(player, sound.get(), when));
        std::this_thread::sleep_for(200ms);
        bareWake.add(waker.timed()); // after the same kind of sleep as the play before it
        latencyQuiet.heard(monitor.firstLoudAfter(when));
        std::this_thread::sleep_for(200ms);
    }
    for (int round = 0; round < rounds * 10; ++round) {
        Clock::time_point when;
        playSteady.add(TimedPlay(player, sound.get(), when));
        latencySteady.heard(monitor.firstLoudAfter(when));
        std::this_thread::sleep_until(when + 150ms);
        monitor.forget();
    }
    // A run's first hit: the window keeps the output open from the run's start, a step before the hit.
    for (int round = 0; round < rounds; ++round) {
        while (player.IsOpen()) {
            std::this_thread::sleep_for(20ms);
        }
        player.KeepOpen(true);
        std::this_thread::sleep_for(100ms);
        monitor.forget();
        Clock::time_point when;
        playKept.add(TimedPlay(player, sound.get(), when));
        latencyKept.heard(monitor.firstLoudAfter(when));
        std::this_thread::sleep_for(200ms);
        player.KeepOpen(false);
    }
    std::printf("\nplay on the game's thread, microseconds   median    max\n");
    std::printf("  first sound after start               %7.1f %7.1f\n", playFirst.at(0.5), playFirst.at(1));
    std::printf("  first after a quiet spell             %7.1f %7.1f\n", playQuiet.at(0.5), playQuiet.at(1));
    std::printf("  steady play                           %7.1f %7.1f\n", playSteady.at(0.5),
                playSteady.at(1));
    std::printf("  first of a run, kept open             %7.1f %7.1f\n", playKept.at(0.5), playKept.at(1));
    std::printf("  floor: waking a sleeping thread       %7.1f %7.1f\n", bareWake.at(0.5), bareWake.at(1));
    std::printf("\nplay to the first sound at the monitor, ms   median    p95    max   (heard, unheard)\n");
    const auto row = [](const char* name, Figures& figures) {
        std::printf("  %-40s %6.1f %6.1f %6.1f (%zu, %d)\n", name, figures.at(0.5), figures.at(0.95),
                    figures.at(1), figures.values.size(), figures.unheard);
    };
    Figures all;
    for (const auto& [name, figures] : {std::pair{"first sound after start", &latencyFirst},
                                        {"first after a quiet spell", &latencyQuiet},
                                        {"steady play", &latencySteady}}) {
        row(name, *figures);
        all.values.insert(all.values.end(), figures->values.begin(), figures->values.end());
        all.unheard += figures->unheard;
    }
    row("all", all);
    // Not in "all": the output was opened ahead of it.
    row("first of a run, kept open", latencyKept);

    WavePlayer ticking; // the game's own quiet spell: 5 s
    const auto tickSound = ticking.Prepare(reinterpret_cast<const std::uint8_t*>(image.data()), image.size());
    const int seconds = 15;
    for (const bool effects : {false, true}) {
        Figures deviations = Ticks(ticking, tickSound.get(), seconds, effects);
        std::printf("%s ticks at 30 ms for %d s, deviation ms p50 / p99 / max: %.3f / %.3f / %.3f\n",
                    effects ? "with effects   " : "without effects", seconds, deviations.at(0.5),
                    deviations.at(0.99), deviations.at(1));
    }
    std::fflush(stdout);
    std::_Exit(0); // the output is left to the process's end, as the recorder is
}
