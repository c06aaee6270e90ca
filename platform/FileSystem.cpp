// FileSystem: /proc/self/exe and stat(2).
#include "platform/FileSystem.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

std::string RunningExecutableFolder() {
    char real[PATH_MAX];
    if (::realpath("/proc/self/exe", real) == nullptr) {
        return {};
    }
    std::string folder(real);
    folder.erase(folder.rfind('/') + 1);
    return folder;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsSocket(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}
