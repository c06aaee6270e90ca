// SettingsLocation: the file beside the game where it can be written, the player's own copy elsewhere.
#include "settings/SettingsLocation.h"

#include <cstdlib>
#include <sys/stat.h>

#include "platform/IniFile.h"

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

bool isFolder(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

SettingsLocation ChooseSettingsLocation(const std::string& gameFolder, const char* xdgConfigHome,
                                        const char* home) {
    const std::string beside = join(gameFolder, "settings.ini");
    if (IniFile::CanWrite(beside)) {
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
    if (isAbsolute(home) && isFolder(home)) {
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
