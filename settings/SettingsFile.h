// The settings file: the options, the best score and the window position, read at start and written at
// the end. Plain C++ over our initialization file; the window only applies what it returns.
#pragma once

#include <cstdint>
#include <string>

#include "game/AppSystemOption.h"
#include "settings/SettingsLocation.h"

struct StoredSettings {
    AppSystemOption options;
    std::int32_t highScore = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    // False where the window cannot learn its place (a native Wayland client): the stored one stays.
    bool placeKnown = true;
};

// Reads the settings where `location` says. A best score only when the highscore option is on, else 0; the
// stored position only when the windowPosition option is on, else (centreLeft, centreTop). A missing or
// unreadable file gives the defaults.
StoredSettings LoadSettingsFile(const SettingsLocation& location, std::int32_t centreLeft,
                                std::int32_t centreTop);

// Writes the options, and the best score and the position each only while its option is on, so that
// switching an option on again finds the value it kept. A file that cannot be written is left as it was.
void SaveSettingsFile(const SettingsLocation& location, const StoredSettings& settings);
