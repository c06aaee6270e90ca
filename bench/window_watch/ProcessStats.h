// ProcessStats: what a running process has cost so far, summed over its threads, read from /proc.
#pragma once

#include <cstdint>
#include <sys/types.h>

struct ProcessStats {
    std::uint64_t cpuNanoseconds = 0; // time on a processor (schedstat: exact, unlike the 10 ms clock ticks)
    std::uint64_t voluntarySwitches = 0;   // a thread blocked, so each is one sleep and one wake-up
    std::uint64_t involuntarySwitches = 0; // a thread was preempted
};

// Sums over the threads that exist now; a thread that ended takes its share with it.
ProcessStats ReadProcessStats(pid_t pid);
