// The number conversion shared by the speed box and the settings file.
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

#include "settings/StrToIntDef.h"

namespace {

// A fallback no case below can produce by converting, so a wrong "it is a number" verdict shows.
constexpr std::int32_t Fallback = -7777;

struct Conversion {
    std::string_view text;
    std::int32_t expected;
};

TEST(StrToIntDef, ConvertsDecimalAndDollarHexWithinTheSigned32BitRange) {
    const Conversion cases[] = {
        {"0", 0},
        {"29", 29},
        {"600", 600},
        {"-5", -5},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {" 50", 50},
        {"   -12", -12},
        {"$1F4", 500},
        {"$1f4", 500},
        {"-$10", -16},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"-$80000000", INT32_MIN},
        {"00000000000000000000042", 42},
    };
    for (const Conversion& c : cases) {
        EXPECT_EQ(StrToIntDef(c.text, Fallback), c.expected) << '"' << c.text << '"';
    }
}

TEST(StrToIntDef, GivesTheFallbackForAnythingElse) {
    const std::string_view cases[] = {
        "",
        " ",
        "+",
        "-",
        "$",
        "-$",
        "abc",
        "12a",
        "50 ",  // blanks only before the number
        "\t50", // and only blanks, not tabs
        "- 5",  // nothing between the sign and the digits
        "1 2",
        "$1G",
        "0x1F", // hexadecimal is written with "$" only
        "1e3",
        "2147483648",
        "-2147483649",
        "$80000000", // beyond the signed range, though it fits 32 bits
        "99999999999999999999999999",
        std::string_view("5\0", 2),
    };
    for (std::string_view text : cases) {
        EXPECT_EQ(StrToIntDef(text, Fallback), Fallback) << '"' << text << '"';
    }
}

} // namespace
