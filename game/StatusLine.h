// StatusLine: what the status strip should say, as the rules decide it: which message, with its numbers.
//
// The rules stay free of any language; a front end translates the line's text (StatusTemplate) and puts the
// numbers in (FormatStatus); EnglishStatus gives the game's own English, exactly as designed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/Digits.h"
#include "resources/GameTexts.h"

enum class StatusKind { Hello, Ready, Started, Score, GameOver };

struct StatusLine {
    StatusKind kind = StatusKind::Ready;
    std::int32_t score = 0; // Score and GameOver
    std::int32_t high = 0;  // GameOver

    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

// The line's text with "%1" for the score and "%2" for the best score.
const GameText& StatusTemplate(StatusKind kind);

// `pattern` (the template, English or translated) with every "%1" replaced by the score and every "%2" by
// the best score, in decimal written with the language's `digits` (see game/Digits.h).
std::string FormatStatus(std::string_view pattern, const StatusLine& line,
                         std::string_view digits = AsciiDigits);

// The English text of a line, spacing included.
std::string EnglishStatus(const StatusLine& line);
