// The status strip's English texts.
#include "game/StatusLine.h"

std::string EnglishStatus(const StatusLine& line) {
    switch (line.kind) {
    case StatusKind::Hello:
        return "H e l l o !";
    case StatusKind::Ready:
        return "Ready.";
    case StatusKind::Started:
        return "Started.";
    case StatusKind::Score:
        return "Score : " + std::to_string(line.score);
    case StatusKind::GameOver:
        return "Gameover.    Score : " + std::to_string(line.score) +
               "    High : " + std::to_string(line.high);
    }
    return {};
}
