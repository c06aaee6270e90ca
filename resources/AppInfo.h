// AppInfo: the game's identity strings, shown in the caption, the about box and the message boxes.
#pragma once

#include "resources/GameTexts.h"

struct AppInfoStrings {
    const char* title;
    const char* platform;
    const char* version;
    const char* notice;
    const char* lineBreak;
};

// The platform line and the notice are translated; their English lives with the other texts.
inline constexpr AppInfoStrings AppInfo{
    "Vornidel", text::IdentityPlatform.english, "version 1.0.1", text::IdentityNotice.english, "\r\n",
};
