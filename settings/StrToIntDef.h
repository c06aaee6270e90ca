// StrToIntDef: text to a signed 32-bit integer, or a fallback.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Accepts leading blanks (nothing after the number), an optional sign, then decimal digits or "$" with
// hexadecimal digits. Empty text, any other text and values outside the signed 32-bit range give
// `fallback`.
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

// The same number, or nothing where StrToIntDef gives its fallback.
std::optional<std::int32_t> StrToInt(std::string_view text);
