// AppPlayer: the marker's cell, its step per tick, and the scores.
#pragma once

#include <cstdint>

class AppPlayer {
public:
    AppPlayer() = default;
    AppPlayer(const AppPlayer&) = default;
    AppPlayer& operator=(const AppPlayer&) = default;
    virtual ~AppPlayer() = default;

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t dx = 0; // during a run exactly one of dx, dy is -1 or 1
    std::int32_t dy = 0;
    std::int32_t score = 0;
    std::int32_t highScore = 0;
};
