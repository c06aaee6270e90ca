// Digits: numbers written with the digits the player's language counts with, and read back from them.
//
// A language names its ten digits, zero to nine, in one UTF-8 text ("0123456789" for most, Arabic's
// "٠١٢٣٤٥٦٧٨٩"); the status line and the options' speed box both write with them, so the two agree.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view AsciiDigits = "0123456789";

// `ascii` with every digit 0-9 replaced by the language's own; text that does not name exactly ten
// digits leaves it as it is.
std::string WriteDigits(std::string_view ascii, std::string_view digits);

// `text` with every one of the language's digits given back as 0-9, the rest kept as it is: what the
// player typed, in either set of digits, as StrToIntDef reads it.
std::string ReadDigits(std::string_view text, std::string_view digits);
