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
