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

// The design's pieces; the about box shows them as one translated sentence, text::IdentityLine.
inline constexpr AppInfoStrings AppInfo{
    "Vornidel", "for Win 32", "version 1.0.1", "© 2026 the Vornidel developers.", "\r\n",
};
