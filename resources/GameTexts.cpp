// GameTexts: the about box's line, joined from the identity strings.
#include "resources/GameTexts.h"

#include <string_view>

#include "resources/AppInfo.h"

namespace {

// "version 1.0.1" with the word in the player's language.
std::string versionText(const TranslateFunction& translate) {
    const std::string_view version = AppInfo.version;
    constexpr std::string_view Word = "version ";
    if (!version.starts_with(Word)) {
        return std::string(version);
    }
    std::string pattern = translate(text::IdentityVersion);
    const std::size_t marker = pattern.find("%1");
    if (marker != std::string::npos) {
        pattern.replace(marker, 2, version.substr(Word.size()));
    }
    return pattern;
}

} // namespace

std::string AboutLine(const TranslateFunction& translate) {
    return std::string(AppInfo.title) + " " + translate(text::IdentityPlatform) + " " +
           versionText(translate) + ". " + translate(text::IdentityNotice);
}
