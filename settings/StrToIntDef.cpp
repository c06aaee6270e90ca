// StrToIntDef: the number conversion the options dialog and the settings file share.
#include "settings/StrToIntDef.h"

#include <cstdint>

namespace {

// Letters get their value before the base is checked, so "a" gives 10 in base 16 but -1 in base
// 10.
int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    return StrToInt(text).value_or(fallback);
}

std::optional<std::int32_t> StrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    // The sign comes before the "$": "-$10" gives -16, while "$-10" gives nothing.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Blanks, a sign or "$" without a digit after them are no number.
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate in 64 bits and stop as soon as the value cannot fit any more.
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        // Cannot overflow: value is at most 2^31 here, so the result stays below 2^36.
        value = value * base + digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    // Negated while still 64 bits wide, as "-2147483648" accumulates 2147483648, which no int32_t
    // holds.
    return static_cast<std::int32_t>(negative ? -value : value);
}
