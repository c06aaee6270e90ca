// WebKeys: the key positions the game reads.
#include "web/WebKeys.h"

#include "game/VirtualKeys.h"

// Turns a key position's name into a virtual-key code by trying letters, digits, function keys and
// then a few named keys, with 0 for everything else. Matching is exact and case-sensitive, and
// each length check comes before the indexing it guards.
std::uint16_t VirtualKeyFromCode(std::string_view code) {
    // Letters and digits have their ASCII upper-case value, as on the desktop.
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
        return static_cast<std::uint16_t>(code[3]);
    }
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
        return static_cast<std::uint16_t>(code[5]);
    }
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int number = 0;
        for (const char c : code.substr(1)) {
            if (c < '0' || c > '9') {
                return 0;
            }
            number = number * 10 + (c - '0');
        }
        // "F12" reads as 1, then 1 * 10 + 2 = 12, giving vk::F1 + 11; "F0" and "F25" fall outside
        // the range and give 0.
        return number >= 1 && number <= 24 ? static_cast<std::uint16_t>(vk::F1 + number - 1) : 0;
    }
    if (code == "Enter" || code == "NumpadEnter") {
        return vk::Return;
    }
    if (code == "Space") {
        return vk::Space;
    }
    if (code == "ArrowLeft") {
        return vk::Left;
    }
    if (code == "ArrowUp") {
        return vk::Up;
    }
    if (code == "ArrowRight") {
        return vk::Right;
    }
    if (code == "ArrowDown") {
        return vk::Down;
    }
    return 0;
}
