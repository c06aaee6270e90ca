// Digits: the language's digits in and out of plain decimal.
#include "game/Digits.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte, so nothing is skipped.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC2 && lead < 0xE0) {
        return 2;
    }
    return 1;
}

// The ten characters of `digits`, or nothing when it holds another number of them.
std::optional<std::array<std::string_view, 10>> splitDigits(std::string_view digits) {
    std::array<std::string_view, 10> each;
    std::size_t count = 0;
    for (std::size_t at = 0; at < digits.size(); ++count) {
        const std::size_t length =
            std::min(sequenceLength(static_cast<unsigned char>(digits[at])), digits.size() - at);
        if (count == each.size()) {
            return std::nullopt;
        }
        each[count] = digits.substr(at, length);
        at += length;
    }
    if (count != each.size()) {
        return std::nullopt;
    }
    return each;
}

} // namespace

std::string WriteDigits(std::string_view ascii, std::string_view digits) {
    const auto each = splitDigits(digits);
    if (!each) {
        return std::string(ascii);
    }
    std::string out;
    out.reserve(ascii.size() * 2);
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            out += (*each)[static_cast<std::size_t>(c - '0')];
        } else {
            out += c;
        }
    }
    return out;
}

std::string ReadDigits(std::string_view text, std::string_view digits) {
    const auto each = splitDigits(digits);
    if (!each) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool matched = false;
        for (std::size_t value = 0; value < each->size() && !matched; ++value) {
            const std::string_view digit = (*each)[value];
            if (text.substr(at, digit.size()) == digit) {
                out += static_cast<char>('0' + value);
                at += digit.size();
                matched = true;
            }
        }
        if (!matched) {
            out += text[at];
            ++at;
        }
    }
    return out;
}
