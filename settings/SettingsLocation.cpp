// SettingsLocation: the file beside the game where it can be written, the player's own copy elsewhere.
#include "settings/SettingsLocation.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "settings/IniFile.h"

namespace {

std::string join(std::string folder, const char* name) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + name;
}

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// A settings file the player made read-only in a folder the game may write: the player pinned it. Links
// are followed, as a save would follow them.
bool isPinned(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
        return false;
    }
    std::string folder(real);
    std::free(real);
    folder.erase(std::max<std::size_t>(folder.rfind('/'), 1));
    // Write bits count even for root, as for any save.
    const bool folderWritable = ::stat(folder.c_str(), &info) == 0 && (info.st_mode & 0222) != 0 &&
                                ::access(folder.c_str(), W_OK) == 0;
    return folderWritable && !IniFile::CanWrite(path);
}

} // namespace

SettingsLocation ChooseSettingsLocation(const std::string& gameFolder, const char* xdgConfigHome,
                                        const char* home) {
    const std::string beside = join(gameFolder, "settings.ini");
    // A read-only file in a writable folder is read and never written, nor written anywhere else.
    if (IniFile::CanWrite(beside) || isPinned(beside)) {
        return {beside, {}};
    }
    const std::string folder = PlayerConfigFolder(xdgConfigHome, home);
    if (folder.empty()) {
        return {beside, {}};
    }
    return {join(folder, "settings.ini"), beside};
}

std::string PlayerConfigFolder(const char* xdgConfigHome, const char* home) {
    if (isAbsolute(xdgConfigHome)) {
        return join(xdgConfigHome, "vornidel");
    }
    // A home that does not exist (as /nonexistent for system users) is not made for the settings.
    if (isAbsolute(home) && IsFolder(home)) {
        return join(join(home, ".config"), "vornidel");
    }
    return {};
}

SettingsLocation ChooseSettingsLocation(const std::string& gameFolder) {
    return ChooseSettingsLocation(gameFolder, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::string PlayerConfigFolder() {
    return PlayerConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
