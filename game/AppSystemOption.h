// AppSystemOption: the five options of the game, with their defaults.
#pragma once

#include <cstdint>

// The speed's bounds as the options dialog takes it; the settings file's value is used as it stands.
inline constexpr std::int32_t FastestSpeed = 30;
inline constexpr std::int32_t SlowestSpeed = 600;

class AppSystemOption {
public:
    AppSystemOption() = default;
    AppSystemOption(const AppSystemOption&) = default;
    AppSystemOption& operator=(const AppSystemOption&) = default;
    virtual ~AppSystemOption() = default;

    std::int32_t speed = 100;   // timer interval in milliseconds
    bool sound = true;          // play the effects
    bool characters = true;     // draw pictures; false draws coloured blocks
    bool highscore = true;      // keep the best score in the settings file
    bool windowPosition = true; // keep the window position in the settings file
};
