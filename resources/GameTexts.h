// GameTexts: every text the game shows in its own words, in the design's English, each with the context
// its translations are kept under in translations/*.ts. The English here is the one source of these texts:
// the desktop translates them through Qt, the browser through tables built from the same .ts files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct GameText {
    const char* context;
    const char* english;
};

// Marks a text for the translators' tools: Qt's lupdate reads the sources and takes this as it takes
// QT_TRANSLATE_NOOP.
constexpr GameText TranslatableText(const char* context, const char* english) {
    return {context, english};
}

namespace text {

// The main window.
inline constexpr GameText Playfield = TranslatableText("TSys", "Playfield");
inline constexpr GameText MenuGame = TranslatableText("TSys", "&Game");
inline constexpr GameText MenuStart = TranslatableText("TSys", "&Start");
inline constexpr GameText MenuOption = TranslatableText("TSys", "&Option");
inline constexpr GameText MenuExit = TranslatableText("TSys", "E&xit");
inline constexpr GameText MenuHelp = TranslatableText("TSys", "&Help");
inline constexpr GameText MenuAbout = TranslatableText("TSys", "&About");
inline constexpr GameText HelpQuestion = TranslatableText("TSys", "Opening HTML help file.");
inline constexpr GameText HelpSure = TranslatableText("TSys", "Sure?");
inline constexpr GameText HelpCaption = TranslatableText("TSys", "Help");
inline constexpr GameText HelpFailed = TranslatableText("TSys", "Failed to open file.");
inline constexpr GameText ErrorCaption = TranslatableText("TSys", "Error");

// The status strip.
inline constexpr GameText StatusHello = TranslatableText("StatusText", "H e l l o !");
inline constexpr GameText StatusReady = TranslatableText("StatusText", "Ready.");
inline constexpr GameText StatusStarted = TranslatableText("StatusText", "Started.");
//: The score during a run; %1 is the number of hits.
inline constexpr GameText StatusScore = TranslatableText("StatusText", "Score : %1");
//: The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the
//: playfield's width, three-digit numbers included.
inline constexpr GameText StatusGameOver =
    TranslatableText("StatusText", "Gameover.    Score : %1    High : %2");

// The options dialog.
inline constexpr GameText OptionCaption = TranslatableText("TOptionDialog", "Option");
inline constexpr GameText OptionOk = TranslatableText("TOptionDialog", "OK");
inline constexpr GameText OptionCancel = TranslatableText("TOptionDialog", "Cancel");
inline constexpr GameText OptionDefault = TranslatableText("TOptionDialog", "Default");
inline constexpr GameText OptionSpeed = TranslatableText("TOptionDialog", "&Speed : ");
inline constexpr GameText OptionSpeedUnit = TranslatableText("TOptionDialog", "(ms.)");
inline constexpr GameText OptionSound = TranslatableText("TOptionDialog", "&Play sound.");
inline constexpr GameText OptionCharacters = TranslatableText("TOptionDialog", "&Draw characters.");
inline constexpr GameText OptionHighscore = TranslatableText("TOptionDialog", "&Reserve high-score.");
inline constexpr GameText OptionWindowPosition =
    TranslatableText("TOptionDialog", "Reserve &window position.");

// The about box, and the identity line it shows.
inline constexpr GameText AboutCaption = TranslatableText("TAboutDialog", "About");
inline constexpr GameText AboutOk = TranslatableText("TAboutDialog", "OK");
//: The about box's one line: %1 is the title, Vornidel, and %2 the version's number, 1.0.1; both stay as
//: they are. Order and punctuate the sentence as the language does.
inline constexpr GameText IdentityLine =
    TranslatableText("AppInfo", "%1 for Win 32 version %2. © 2026 the Vornidel developers.");

// How the language is written and counted.
//: "RTL" for a language written right to left, "LTR" for any other: Qt mirrors the menus and dialogs by
//: it, and the browser's page its menu bar and dialogs.
inline constexpr GameText LayoutDirection = TranslatableText("QGuiApplication", "QT_LAYOUT_DIRECTION");
//: The ten digits, zero to nine, that the language's desktop writes numbers with, in the status line
//: and in the options' speed box alike: "0123456789" unless the language writes other digits.
inline constexpr GameText Digits = TranslatableText("Numbers", "0123456789");

// The browser's page.
//: Shown once beside the game in a browser that refuses it storage (a private window, a full disk).
inline constexpr GameText StorageRefused = TranslatableText(
    "WebWindow",
    "This browser keeps nothing for the game: it plays with the defaults and saves no settings.");

} // namespace text

// A text in the player's language, as UTF-8; the English itself where there is no translation.
using TranslateFunction = std::function<std::string(const GameText&)>;

// `pattern` with every "%1" replaced by `first` and every "%2" by `second`, in one pass, so that neither
// piece put in is read for markers itself.
std::string FillPlaceholders(std::string_view pattern, std::string_view first, std::string_view second);

// The about box's line in the player's language: one sentence with the title and the version's number
// put in, so a new version needs no new translation.
std::string AboutLine(const TranslateFunction& translate);
