// StoredSettings: what the settings keep between runs (the options, the best score and the window's
// place), read from and written to an initialization text with the design's keys, wherever that text is
// kept.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/AppSystemOption.h"
#include "settings/IniStore.h"

struct StoredSettings {
    AppSystemOption options;
    std::int32_t highScore = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    // False where the window cannot learn its place (a native Wayland client, a browser's tab): the stored
    // one stays.
    bool placeKnown = true;
};

// The centred place (left, top) of the window, asked for only where a stored place is not used: finding it
// may ask the window manager for the frame.
using CentreFunction = std::function<std::pair<std::int32_t, std::int32_t>()>;

// A best score only when the highscore option is on, else 0; the stored position only when the
// windowPosition option is on, else the centre (and the centre's left or top for a stored one that is
// missing or no number). A text that cannot be read gives the defaults; one that fails part way keeps what
// was read before.
StoredSettings ReadStoredSettings(IniStore& store, const CentreFunction& centre);

// Writes the options, and the best score and the position each only while its option is on, so that
// switching an option on again finds the value it kept. A text that cannot be written stops the writing
// there, quietly.
void WriteStoredSettings(IniStore& store, const StoredSettings& settings);
