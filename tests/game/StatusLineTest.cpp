// The status line's words: the design's English, and any language's pattern with the numbers put in.
#include <gtest/gtest.h>

#include "game/StatusLine.h"

TEST(StatusLine, EnglishIsTheDesignsTextSpacingIncluded) {
    EXPECT_EQ(EnglishStatus({StatusKind::Hello}), "H e l l o !");
    EXPECT_EQ(EnglishStatus({StatusKind::Ready}), "Ready.");
    EXPECT_EQ(EnglishStatus({StatusKind::Started}), "Started.");
    EXPECT_EQ(EnglishStatus({StatusKind::Score, 0}), "Score : 0");
    EXPECT_EQ(EnglishStatus({StatusKind::GameOver, 7, 12}), "Gameover.    Score : 7    High : 12");
}

TEST(StatusLine, APatternTakesTheNumbersWhereverItPutsThem) {
    const struct {
        const char* pattern;
        StatusLine line;
        const char* shown;
    } cases[] = {
        {"Punkte: %1", {StatusKind::Score, 41}, "Punkte: 41"},
        {"最高 %2 / 得点 %1", {StatusKind::GameOver, 3, 250}, "最高 250 / 得点 3"},
        {"%1%1 %2", {StatusKind::GameOver, 1, 2}, "11 2"},
        {"100 % sure, %3 and a lone %", {StatusKind::Score, 5}, "100 % sure, %3 and a lone %"},
        {"", {StatusKind::Score, 5}, ""},
        {"%1", {StatusKind::Score, -2147483647 - 1}, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatStatus(c.pattern, c.line), c.shown) << c.pattern;
    }
}

TEST(StatusLine, TheNumbersAreWrittenInTheLanguagesDigits) {
    const char* arabic = "٠١٢٣٤٥٦٧٨٩";
    const struct {
        const char* pattern;
        StatusLine line;
        const char* digits;
        const char* shown;
    } cases[] = {
        {"النتيجة: %1", {StatusKind::Score, 905}, arabic, "النتيجة: ٩٠٥"},
        {"%1 / %2", {StatusKind::GameOver, -12, 3}, arabic, "-١٢ / ٣"},
        // Only the numbers put in: a digit of the pattern's own stays as the translator wrote it.
        {"100 %1", {StatusKind::Score, 5}, arabic, "100 ٥"},
        {"Score : %1", {StatusKind::Score, 42}, "0123456789", "Score : 42"},
        // Digits that are not ten give plain decimal rather than a number nobody can read.
        {"%1", {StatusKind::Score, 789}, "٠١٢٣", "789"},
        {"%1", {StatusKind::Score, 789}, "٠١٢٣٤٥٦٧٨٩٠", "789"},
        {"%1", {StatusKind::Score, 789}, "", "789"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatStatus(c.pattern, c.line, c.digits), c.shown) << c.pattern << " with " << c.digits;
    }
}
