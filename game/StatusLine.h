// StatusLine: what the status strip should say, as the rules decide it: which message, with its numbers.
//
// The rules stay free of any language; the window turns a line into the player's words, and
// EnglishStatus gives the game's own English text, exactly as designed.
#pragma once

#include <cstdint>
#include <string>

enum class StatusKind { Hello, Ready, Started, Score, GameOver };

struct StatusLine {
    StatusKind kind = StatusKind::Ready;
    std::int32_t score = 0; // Score and GameOver
    std::int32_t high = 0;  // GameOver

    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

// The English text of a line, spacing included.
std::string EnglishStatus(const StatusLine& line);
