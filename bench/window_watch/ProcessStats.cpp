// ProcessStats: /proc/<pid>/task/*/schedstat and status.
#include "bench/window_watch/ProcessStats.h"

#include <filesystem>
#include <fstream>
#include <string>

// Walks the thread directories under /proc/<pid>/task and adds them up into one snapshot, and
// CostBetween turns two such snapshots into a cost. The kernel's counters only give totals since a
// thread began, so a caller reads once before and once after the stretch it measures and passes
// both in that order.
ProcessStats ReadProcessStats(pid_t pid) {
    ProcessStats process;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    // With the error_code overload, a directory that can't be opened gives an empty loop, so a
    // process that is gone yields zero figures.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadStats thread;
        std::ifstream schedstat(task.path() / "schedstat");
        if (!(schedstat >> thread.cpuNanoseconds)) {
            continue; // ended while being read
        }
        std::ifstream status(task.path() / "status");
        std::string key;
        std::uint64_t value = 0;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:" && status >> value) {
                thread.voluntarySwitches = value;
            } else if (key == "nonvoluntary_ctxt_switches:" && status >> value) {
                thread.involuntarySwitches = value;
            }
        }
        process.threads[static_cast<pid_t>(std::stol(task.path().filename().string()))] = thread;
        process.cpuNanoseconds += thread.cpuNanoseconds;
    }
    return process;
}

// If thread 10 goes from 5 to 8 ms, 11 ends and 12 appears with 1 ms, the total is 3 + 1 = 4 ms
// with one ended thread.
ProcessCost CostBetween(const ProcessStats& before, const ProcessStats& after) {
    ProcessCost cost;
    for (const auto& [id, now] : after.threads) {
        const auto earlier = before.threads.find(id);
        const ThreadStats then = earlier != before.threads.end() ? earlier->second : ThreadStats{};
        cost.total.cpuNanoseconds += now.cpuNanoseconds - then.cpuNanoseconds;
        cost.total.voluntarySwitches += now.voluntarySwitches - then.voluntarySwitches;
        cost.total.involuntarySwitches += now.involuntarySwitches - then.involuntarySwitches;
    }
    for (const auto& [id, then] : before.threads) {
        cost.endedThreads += after.threads.contains(id) ? 0 : 1;
    }
    return cost;
}
