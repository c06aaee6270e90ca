// The settings file: the stored settings over an initialization file on disk.
#include "settings/SettingsFile.h"

#include "settings/IniFile.h"

StoredSettings LoadSettingsFile(const SettingsLocation& location, const CentreFunction& centre) {
    IniFile file(location.path, location.defaultsPath);
    return ReadStoredSettings(file, centre);
}

void SaveSettingsFile(const SettingsLocation& location, const StoredSettings& settings) {
    IniFile file(location.path, location.defaultsPath);
    WriteStoredSettings(file, settings);
}
