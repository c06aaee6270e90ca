// ProcessStats: /proc/<pid>/task/*/schedstat and status.
#include "bench/window_watch/ProcessStats.h"

#include <filesystem>
#include <fstream>
#include <string>

ProcessStats ReadProcessStats(pid_t pid) {
    ProcessStats total;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t onCpu = 0;
        if (schedstat >> onCpu) {
            total.cpuNanoseconds += onCpu;
        }
        std::ifstream status(task.path() / "status");
        std::string key;
        std::uint64_t value = 0;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:" && status >> value) {
                total.voluntarySwitches += value;
            } else if (key == "nonvoluntary_ctxt_switches:" && status >> value) {
                total.involuntarySwitches += value;
            }
        }
    }
    return total;
}
