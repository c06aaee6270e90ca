// ProcessStats: what a running process has cost so far, thread by thread, read from /proc.
#pragma once

#include <cstdint>
#include <map>
#include <sys/types.h>

struct ThreadStats {
    std::uint64_t cpuNanoseconds = 0; // time on a processor (schedstat: exact, unlike the 10 ms clock ticks)
    std::uint64_t voluntarySwitches = 0;   // the thread blocked, so each is one sleep and one wake-up
    std::uint64_t involuntarySwitches = 0; // the thread was preempted
};

struct ProcessStats {
    std::map<pid_t, ThreadStats> threads; // by thread id
    std::uint64_t cpuNanoseconds = 0;     // summed over the threads
};

// The threads that exist now.
ProcessStats ReadProcessStats(pid_t pid);

// What the process cost from one reading to a later one: the threads of the later one, each from its
// earlier figure or from nothing if it started meanwhile. A thread that ended meanwhile takes its share
// with it; such threads are counted, since a process that was to stay idle then did something.
struct ProcessCost {
    ThreadStats total;
    int endedThreads = 0;
};
ProcessCost CostBetween(const ProcessStats& before, const ProcessStats& after);
