// GameTexts: the about box's line, with the title and the version's number put into its sentence.
#include "resources/GameTexts.h"

#include <string_view>

#include "resources/AppInfo.h"

std::string AboutLine(const TranslateFunction& translate) {
    constexpr std::string_view Word = "version ";
    std::string_view number = AppInfo.version;
    if (number.starts_with(Word)) {
        number.remove_prefix(Word.size());
    }
    // One pass, so that neither piece put in is read for markers itself.
    const std::string pattern = translate(text::IdentityLine);
    std::string line;
    line.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            line += pattern[i + 1] == '1' ? std::string_view(AppInfo.title) : number;
            ++i;
        } else {
            line += pattern[i];
        }
    }
    return line;
}
