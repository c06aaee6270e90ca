// SettingsLocation: the file beside the game where it can be written, the player's own copy elsewhere.
#include "settings/SettingsLocation.h"

#include <cstdlib>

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

} // namespace

SettingsLocation ChooseSettingsLocation(const std::string& gameFolder, const char* xdgConfigHome,
                                        const char* home) {
    const std::string beside = join(gameFolder, "settings.ini");
    if (IniFile::CanWrite(beside)) {
        return {beside, {}};
    }
    std::string configHome;
    if (isAbsolute(xdgConfigHome)) {
        configHome = xdgConfigHome;
    } else if (isAbsolute(home) && IsFolder(home)) {
        // A home that does not exist (as /nonexistent for system users) is not made for the settings.
        configHome = join(home, ".config");
    } else {
        return {beside, {}};
    }
    return {join(join(configHome, "vornidel"), "settings.ini"), beside};
}

SettingsLocation ChooseSettingsLocation(const std::string& gameFolder) {
    return ChooseSettingsLocation(gameFolder, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
