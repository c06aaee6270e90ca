// The options dialog's conversion between its controls and an options record.
#include <gtest/gtest.h>

#include "session/OptionFields.h"

TEST(OptionFields, ShowTheSpeedInDecimalAndEachOptionsTick) {
    AppSystemOption o;
    o.speed = -7;
    o.characters = false;
    o.windowPosition = false;
    const OptionFields f = FieldsFromOptions(o);
    EXPECT_EQ(f.speed, "-7");
    EXPECT_TRUE(f.sound);
    EXPECT_FALSE(f.characters);
    EXPECT_TRUE(f.highscore);
    EXPECT_FALSE(f.windowPosition);
}

TEST(OptionFields, GiveTheSpeedAsANumberWithin30To600AndTheTicksAsTheyStand) {
    const struct {
        const char* text;
        std::int32_t speed;
    } cases[] =
        {
            {"29", 30},  {"30", 30},    {"600", 600},        {"601", 600}, {"0", 30},
            {"-5", 30},  {"", 100},     {"abc", 100},        {"12a", 100}, {"50 ", 100},
            {" 50", 50}, {"$1F4", 500}, {"2147483648", 100}, // beyond the signed range: no number, so not the
                                                             // upper bound
        };
    for (const auto& c : cases) {
        const AppSystemOption o = OptionsFromFields({c.text, false, true, false, true});
        EXPECT_EQ(o.speed, c.speed) << '"' << c.text << '"';
        EXPECT_FALSE(o.sound);
        EXPECT_TRUE(o.characters);
        EXPECT_FALSE(o.highscore);
        EXPECT_TRUE(o.windowPosition);
    }
}

// The speed box shows the speed in the language's digits and takes back those or 0-9, as typed.
TEST(OptionFields, TheSpeedBoxWritesAndReadsTheLanguagesDigits) {
    const char* arabic = "٠١٢٣٤٥٦٧٨٩";
    AppSystemOption o;
    o.speed = 150;
    EXPECT_EQ(FieldsFromOptions(o, arabic).speed, "١٥٠");
    EXPECT_EQ(FieldsFromOptions(o, "0123456789").speed, "150");
    const struct {
        const char* text;
        const char* digits;
        std::int32_t speed;
    } cases[] = {
        {"١٥٠", arabic, 150},
        // The Arabic keyboard types 0-9 unless asked otherwise.
        {"150", arabic, 150},
        {"١5٠", arabic, 150},
        {"٧٠٠", arabic, 600},
        {"٢٩", arabic, 30},
        {" ٥٠", arabic, 50},
        {"١٠x", arabic, 100},
        {"۱۵۰", arabic, 100}, // Persian digits are not the language's
        {"١٥٠", "0123456789", 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OptionsFromFields({c.text, true, true, true, true}, c.digits).speed, c.speed)
            << '"' << c.text << "\" with " << c.digits;
    }
}
