// SettingsLocation: where the settings file is read and written, chosen once at start. The game keeps
// settings.ini beside its executable; where that folder cannot be written (a system-wide install), each
// player gets an own copy under the configuration home instead, and the file beside the executable
// becomes the defaults that copy starts from. A read-only settings.ini in a folder the game may write is
// the player's pinned file: read, and never replaced, nor copied elsewhere.
#pragma once

#include <string>

struct SettingsLocation {
    std::string path;         // written, and read while it exists
    std::string defaultsPath; // read while path does not exist; empty when path lies beside the game
};

// gameFolder is the executable's folder; xdgConfigHome and home are the environment's XDG_CONFIG_HOME
// and HOME, null when unset. The player's copy is $XDG_CONFIG_HOME/vornidel/settings.ini, or
// $HOME/.config/vornidel/settings.ini when that is unset or not absolute. Without an absolute
// configuration home (and a HOME that is a folder) the file beside the game stays the one read, and a
// save is refused as for any read-only file.
SettingsLocation ChooseSettingsLocation(const std::string& gameFolder, const char* xdgConfigHome,
                                        const char* home);

// The same with this process's environment.
SettingsLocation ChooseSettingsLocation(const std::string& gameFolder);

// The player's own configuration folder, $XDG_CONFIG_HOME/vornidel or $HOME/.config/vornidel as above,
// without a trailing "/", whether or not it exists; empty without an absolute configuration home. The
// player's settings file lives there on a system-wide install; other files of the player's own (their
// gamepad mappings) live there on any install.
std::string PlayerConfigFolder(const char* xdgConfigHome, const char* home);
std::string PlayerConfigFolder();
