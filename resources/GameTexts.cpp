// GameTexts: the about box's line, with the title and the version's number put into its sentence.
#include "resources/GameTexts.h"

#include <string_view>

#include "resources/AppInfo.h"

std::string FillPlaceholders(std::string_view pattern, std::string_view first, std::string_view second) {
    std::string out;
    out.reserve(pattern.size() + first.size() + second.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the end, or one before a character other than '1' and '2', is copied as it
        // stands; the check on i + 1 comes first, so nothing past the pattern is read.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string AboutLine(const TranslateFunction& translate) {
    constexpr std::string_view Word = "version ";
    std::string_view number = AppInfo.version;
    // The sentence brings its own word for the version, so "version 1.0.1" puts in just "1.0.1".
    if (number.starts_with(Word)) {
        number.remove_prefix(Word.size());
    }
    return FillPlaceholders(translate(text::IdentityLine), AppInfo.title, number);
}
