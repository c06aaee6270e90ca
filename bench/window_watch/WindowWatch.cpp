// window_watch: measures a game's window from outside, as the X server sees it, so the game itself needs
// no switch for being measured.
//
//   window_watch launch <program>            starts it; prints when its first window is mapped and when it
//                                            is first drawn into, and the CPU time it took; leaves it running
//   window_watch idle <pid> <seconds>        what the process costs, and how often it draws, left alone
//   window_watch play <pid> <seconds> <ms> [log]
//                                            plays runs with real key presses at a speed of <ms> per step;
//                                            prints the tick's timing and the CPU spent while running; the
//                                            log gets each tick's interval and the areas its frames drew
//   window_watch sleep <seconds> <ms>        the same timing for a thread that only sleeps from step to
//                                            step: what the machine itself allows
//
// Figures are printed one to a line as "name value".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/window_watch/ProcessStats.h"
#include "bench/window_watch/XWatch.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::uint32_t KeySpace = 0x20, KeyLeft = 0xff51, KeyUp = 0xff52, KeyRight = 0xff53,
                        KeyDown = 0xff54;

// Everything one flush of the window draws reaches the server within this; a tick is far longer.
constexpr auto SameFrame = std::chrono::milliseconds(3);

double ms(Clock::duration d) {
    return Milliseconds(d).count();
}

int launch(char** command) {
    XWatch watch;
    watch.WatchTopLevelWindows();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The game must not hold the caller's output open after this program has finished.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(command[0], command);
        _exit(127);
    }
    std::optional<xcb_window_t> mapped;
    Clock::time_point mappedAt;
    while (std::optional<WatchEvent> event = watch.Next(start + std::chrono::seconds(20))) {
        if (event->kind == WatchEvent::Created) {
            watch.WatchDrawing(event->window); // before it can be mapped, so no drawing is missed
        } else if (event->kind == WatchEvent::Mapped && !mapped) {
            mapped = event->window;
            mappedAt = event->at;
        } else if (event->kind == WatchEvent::Drawn && mapped && event->window == *mapped) {
            // CPU time is what the start cost the game itself, whatever else the machine was doing.
            const ProcessStats cost = ReadProcessStats(pid);
            std::printf("pid %d\nmapped_ms %.2f\npainted_ms %.2f\ncpu_ms %.2f\n", pid, ms(mappedAt - start),
                        ms(event->at - start), static_cast<double>(cost.cpuNanoseconds) / 1e6);
            return 0;
        }
    }
    std::fprintf(stderr, "window_watch: %s showed no window within 20 s\n", command[0]);
    return 1;
}

xcb_window_t gameWindow(XWatch& watch, pid_t pid) {
    const std::optional<xcb_window_t> window = watch.FindMappedWindow(static_cast<std::uint32_t>(pid));
    if (!window) {
        throw std::runtime_error("process " + std::to_string(pid) + " has no mapped window");
    }
    watch.WatchDrawing(*window);
    return *window;
}

int idle(pid_t pid, double seconds) {
    XWatch watch;
    const xcb_window_t window = gameWindow(watch, pid);
    const ProcessStats before = ReadProcessStats(pid);
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Milliseconds(seconds * 1000));
    int draws = 0;
    while (std::optional<WatchEvent> event = watch.Next(end)) {
        draws += event->kind == WatchEvent::Drawn && event->window == window ? 1 : 0;
    }
    const ProcessCost cost = CostBetween(before, ReadProcessStats(pid));
    std::printf("cpu_ms %.3f\nwakeups %llu\npreemptions %llu\ndraws %d\nended_threads %d\n",
                static_cast<double>(cost.total.cpuNanoseconds) / 1e6,
                static_cast<unsigned long long>(cost.total.voluntarySwitches),
                static_cast<unsigned long long>(cost.total.involuntarySwitches), draws, cost.endedThreads);
    return 0;
}

// One run: the key that started it and the frames drawn after it, the first being the start itself
// and every later one a tick (a step, a hit, or the game over that ends the run).
struct Run {
    Clock::time_point startedAt;
    std::vector<Clock::time_point> frames;
    std::vector<int> framePixels; // the area each frame drew
    std::uint64_t cpuNanoseconds = 0;
};

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

int play(pid_t pid, double seconds, double periodMs, const char* tickLog) {
    XWatch watch;
    const xcb_window_t window = gameWindow(watch, pid);
    watch.Focus(window);
    const auto period = std::chrono::duration_cast<Clock::duration>(Milliseconds(periodMs));
    // A run has ended when nothing is drawn for several steps; the game over was its last frame.
    const auto silence = std::max<Clock::duration>(6 * period, std::chrono::milliseconds(200));
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Milliseconds(seconds * 1000));
    std::mt19937 random(12345);
    const std::uint32_t directions[] = {KeyLeft, KeyUp, KeyRight, KeyDown}; // a quarter turn is one on

    std::vector<Run> runs;
    int discarded = 0;
    while (Clock::now() < end) {
        // Space deals a ready board after the title or a game over; let its drawing pass.
        watch.Press(KeySpace);
        while (watch.Next(Clock::now() + std::chrono::milliseconds(100))) {
        }
        int heading = static_cast<int>(random() % 4);
        Run run;
        const ProcessStats before = ReadProcessStats(pid);
        run.startedAt = Clock::now();
        watch.Press(directions[heading]);
        // Blind steering: a quarter turn every few steps keeps a run going longer than walking straight.
        int stepsToTurn = 3 + static_cast<int>(random() % 6);
        Clock::time_point lastDraw = run.startedAt;
        while (std::optional<WatchEvent> event = watch.Next(std::min(lastDraw + silence, end))) {
            if (event->kind != WatchEvent::Drawn || event->window != window) {
                continue;
            }
            lastDraw = event->at;
            if (!run.frames.empty() && event->at - run.frames.back() <= SameFrame) {
                run.framePixels.back() += event->pixels;
                continue;
            }
            run.frames.push_back(event->at);
            run.framePixels.push_back(event->pixels);
            if (run.frames.size() > 1 && --stepsToTurn == 0) {
                heading = (heading + (random() % 2 == 0 ? 1 : 3)) % 4;
                watch.Press(directions[heading]);
                stepsToTurn = 3 + static_cast<int>(random() % 6);
            }
        }
        run.cpuNanoseconds = CostBetween(before, ReadProcessStats(pid)).total.cpuNanoseconds;
        // The start must show at once; otherwise the keys fell on another state and the run is not clean.
        if (run.frames.size() >= 2 && run.frames.front() - run.startedAt < std::chrono::milliseconds(15)) {
            runs.push_back(std::move(run));
        } else {
            ++discarded;
        }
    }

    std::vector<double> intervals;
    Clock::duration running{};
    std::uint64_t cpu = 0;
    FILE* log = tickLog != nullptr ? std::fopen(tickLog, "w") : nullptr;
    for (const Run& run : runs) {
        for (std::size_t i = 2; i < run.frames.size(); ++i) {
            intervals.push_back(ms(run.frames[i] - run.frames[i - 1]));
            if (log != nullptr) {
                std::fprintf(log, "%.3f %d %d\n", intervals.back(), run.framePixels[i - 1],
                             run.framePixels[i]);
            }
        }
        running += run.frames.back() - run.startedAt;
        cpu += run.cpuNanoseconds;
    }
    if (log != nullptr) {
        std::fclose(log);
    }
    if (intervals.empty()) {
        std::fprintf(stderr, "window_watch: no run lasted two steps\n");
        return 1;
    }
    std::vector<double> deviations;
    for (const double interval : intervals) {
        deviations.push_back(std::abs(interval - periodMs));
    }
    std::printf("runs %zu\ndiscarded_runs %d\nticks %zu\nrunning_s %.2f\n", runs.size(), discarded,
                intervals.size() + runs.size(), ms(running) / 1000);
    std::printf("cpu_running_percent %.2f\ncpu_per_tick_us %.1f\n",
                100.0 * static_cast<double>(cpu) / 1e6 / ms(running),
                static_cast<double>(cpu) / 1e3 / static_cast<double>(intervals.size() + runs.size()));
    std::printf("tick_interval_median_ms %.3f\ntick_deviation_median_ms %.3f\ntick_deviation_p99_ms %.3f\n"
                "tick_deviation_max_ms %.3f\n",
                percentile(intervals, 50), percentile(deviations, 50), percentile(deviations, 99),
                percentile(deviations, 100));
    return 0;
}

// The machine's own floor for the tick's figure: a thread that only sleeps until each next step, timed
// the same way as the ticks, between consecutive wake-ups.
int sleeper(double seconds, double periodMs) {
    const auto period = std::chrono::duration_cast<Clock::duration>(Milliseconds(periodMs));
    const auto steps = static_cast<int>(seconds * 1000 / periodMs);
    std::vector<double> deviations;
    Clock::time_point next = Clock::now() + period;
    Clock::time_point last{};
    for (int i = 0; i < steps; ++i, next += period) {
        std::this_thread::sleep_until(next);
        const Clock::time_point now = Clock::now();
        if (i > 0) {
            deviations.push_back(std::abs(ms(now - last) - periodMs));
        }
        last = now;
    }
    std::printf("sleep_deviation_median_ms %.3f\nsleep_deviation_p99_ms %.3f\nsleep_deviation_max_ms %.3f\n",
                percentile(deviations, 50), percentile(deviations, 99), percentile(deviations, 100));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "launch" && argc >= 3) {
            return launch(argv + 2);
        }
        if (command == "idle" && argc == 4) {
            return idle(std::atoi(argv[2]), std::atof(argv[3]));
        }
        if (command == "sleep" && argc == 4) {
            return sleeper(std::atof(argv[2]), std::atof(argv[3]));
        }
        if (command == "play" && (argc == 5 || argc == 6)) {
            return play(std::atoi(argv[2]), std::atof(argv[3]), std::atof(argv[4]),
                        argc == 6 ? argv[5] : nullptr);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_watch: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "usage: window_watch launch <program> | idle <pid> <seconds> | play <pid> <seconds> "
                         "<ms> [log] | sleep <seconds> <ms>\n");
    return 2;
}
