// The settings file: the options, the best score and the window position, read at start and written at
// the end. Plain C++ over our initialization file; the window only applies what it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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

// The centred place (left, top) of the window, asked for only where a stored place is not used: finding it
// may ask the window manager for the frame.
using CentreFunction = std::function<std::pair<std::int32_t, std::int32_t>()>;

// Reads the settings where `location` says. A best score only when the highscore option is on, else 0; the
// stored position only when the windowPosition option is on, else the centre (and the centre's left or
// top for a stored one that is missing or no number). A missing or unreadable file gives the defaults.
StoredSettings LoadSettingsFile(const SettingsLocation& location, const CentreFunction& centre);

// Writes the options, and the best score and the position each only while its option is on, so that
// switching an option on again finds the value it kept. A file that cannot be written is left as it was.
void SaveSettingsFile(const SettingsLocation& location, const StoredSettings& settings);
