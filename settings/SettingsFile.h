// The settings file: the stored settings read from the file the location names at start, and written
// there at the end. The window only applies what it returns.
#pragma once

#include "settings/SettingsLocation.h"
#include "settings/StoredSettings.h"

// Reads the settings where `location` says; a missing or unreadable file gives the defaults.
StoredSettings LoadSettingsFile(const SettingsLocation& location, const CentreFunction& centre);

// Writes them there; a file that cannot be written is left as it was.
void SaveSettingsFile(const SettingsLocation& location, const StoredSettings& settings);
