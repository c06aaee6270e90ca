// The status strip's texts and their numbers.
#include "game/StatusLine.h"

#include "game/Digits.h"

const GameText& StatusTemplate(StatusKind kind) {
    switch (kind) {
    case StatusKind::Hello:
        return text::StatusHello;
    case StatusKind::Ready:
        return text::StatusReady;
    case StatusKind::Started:
        return text::StatusStarted;
    case StatusKind::Score:
        return text::StatusScore;
    case StatusKind::GameOver:
        return text::StatusGameOver;
    }
    return text::StatusReady;
}

std::string FormatStatus(std::string_view pattern, const StatusLine& line, std::string_view digits) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += WriteDigits(std::to_string(pattern[i + 1] == '1' ? line.score : line.high), digits);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string EnglishStatus(const StatusLine& line) {
    return FormatStatus(StatusTemplate(line.kind).english, line);
}
