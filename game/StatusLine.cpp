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
    // All five kinds return above, so only a value outside the enumerators gets here; it reads as
    // Ready.
    return text::StatusReady;
}

std::string FormatStatus(std::string_view pattern, const StatusLine& line, std::string_view digits) {
    // Both numbers are passed whatever the kind, as the pattern decides which appear. Each is made
    // in plain decimal first, then rewritten in the language's digits.
    return FillPlaceholders(pattern, WriteDigits(std::to_string(line.score), digits),
                            WriteDigits(std::to_string(line.high), digits));
}

std::string EnglishStatus(const StatusLine& line) {
    return FormatStatus(StatusTemplate(line.kind).english, line);
}
