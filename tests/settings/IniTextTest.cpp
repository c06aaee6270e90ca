// The initialization-file text: what it reads, and that an edit touches nothing but its own line.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "settings/IniText.h"

namespace {

struct FindCase {
    const char* what;
    std::string text;
    const char* section;
    const char* key;
    // No value means that the key is not found, while an empty string means that it is there with
    // nothing after the equals sign. The row "an empty value" depends on this difference.
    std::optional<std::string> expected;
};

// The row with '@' and '`' guards the case folding: the two differ by 0x20, exactly as 'A' (0x41)
// and 'a' (0x61) do, so folding by that bit without checking for a letter would match them. Where
// two sections share a name, the search stays in the first, so a k that stands only in the second
// is not found.
TEST(IniText, FindsValuesByTheFormatsRules) {
    const FindCase cases[] = {
        {"plain", "[system]\nspeed=50\n", "system", "speed", "50"},
        {"names in any case", "[SYSTEM]\nSpeed=50\n", "system", "SPEED", "50"},
        {"every letter folds, 'A' to 'Z'", "[Az]\nZA=50\n", "aZ", "za", "50"},
        {"only letters fold: '@' is not '`'", "[s]\n@k=1\n", "s", "`k", std::nullopt},
        {"blanks around names and values", "  [ system ]  \n \t speed  =  50 \t\n", "system", "speed", "50"},
        {"the first of two equal keys", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        {"only the first of two equal sections", "[s]\na=1\n[S]\nk=2\n", "s", "k", std::nullopt},
        {"one key name in two sections", "[system]\nhighscore=0\n[value]\nhighscore=57\n", "value",
         "highscore", "57"},
        {"comments are not keys", "[s]\n;k=1\n  # k=2\nk=3\n", "s", "k", "3"},
        {"a key before any section", "k=1\n[s]\n", "s", "k", std::nullopt},
        {"a section ends at the next one", "[a]\n[b]\nk=1\n", "a", "k", std::nullopt},
        {"CRLF line endings", "[s]\r\nk=1\r\n", "s", "k", "1"},
        {"a byte order mark before the first section", "\xEF\xBB\xBF[s]\nk=1\n", "s", "k", "1"},
        {"one pair of quotes", "[s]\nk=\"1\"\n", "s", "k", "1"},
        {"a lone quote is no pair", "[s]\nk = \"\n", "s", "k", "\""},
        {"an equals sign in the value", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"an empty value", "[s]\nk=  \n", "s", "k", ""},
        {"a line without equals sign is junk", "[s]\nk\nk=2\n", "s", "k", "2"},
        {"text after the closing bracket", "[s] ; note\nk=1\n", "s", "k", "1"},
        {"no newline at the end", "[s]\nk=1", "s", "k", "1"},
        {"absent section", "[s]\nk=1\n", "t", "k", std::nullopt},
    };
    for (const FindCase& c : cases) {
        const IniText text(c.text);
        const auto found = text.Find(c.section, c.key);
        // Both sides are brought to an optional string, so that absent and empty stay different in
        // the comparison: "k=  " gives "", a missing key gives nullopt.
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.expected) << c.what;
    }
}

// The new value is "7" in every row, so a row needs just the text before and after.
struct SetCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    std::string after;
};

// In "Speed = 50 \r\n" just the 50 is exchanged: the key's spelling, the blanks on both sides and
// the CRLF stay. A new key goes behind the section's last key, before blank lines and comments
// that lead to the next section; without a key it goes right under the header. A new section gets
// one blank line before it, unless the text is empty or already ends with one.
TEST(IniText, WritingChangesOnlyTheKeysLineOrAddsOne) {
    const SetCase cases[] = {
        {"the value alone changes", "[System]\r\nSpeed = 50 \r\nx=1\r\n", "system", "speed",
         "[System]\r\nSpeed = 7 \r\nx=1\r\n"},
        {"quotes go with the old value", "[s]\nk=\"5\"\n", "s", "k", "[s]\nk=7\n"},
        {"an empty value is filled in", "[s]\nk = \n", "s", "k", "[s]\nk = 7\n"},
        {"the first of two equal keys", "[s]\nk=1\nk=2\n", "s", "k", "[s]\nk=7\nk=2\n"},
        {"a new key after the section's last key", "[a]\nx=1\n\n; b follows\n[b]\n", "a", "k",
         "[a]\nx=1\nk=7\n\n; b follows\n[b]\n"},
        {"a new key in an empty section", "[a]\n[b]\n", "a", "k", "[a]\nk=7\n[b]\n"},
        {"a new key after a last line without newline", "[a]\nx=1", "a", "k", "[a]\nx=1\nk=7\n"},
        {"a new key takes the file's CRLF", "[a]\r\nx=1\r\n", "a", "k", "[a]\r\nx=1\r\nk=7\r\n"},
        {"a new key goes into the first of two equal sections", "[s]\na=1\n[s]\nb=2\n", "s", "k",
         "[s]\na=1\nk=7\n[s]\nb=2\n"},
        {"a new section at the end", "[a]\nx=1\n", "b", "k", "[a]\nx=1\n\n[b]\nk=7\n"},
        {"a new section after a blank line", "[a]\n\n", "b", "k", "[a]\n\n[b]\nk=7\n"},
        {"a new section in an empty file", "", "b", "k", "[b]\nk=7\n"},
        {"a new section in a CRLF file without final newline", "[a]\r\nx=1", "b", "k",
         "[a]\r\nx=1\r\n\r\n[b]\r\nk=7\r\n"},
        {"comments and junk stay", "; top\njunk\n[b]\n# c\n", "b", "k", "; top\njunk\n[b]\nk=7\n# c\n"},
    };
    for (const SetCase& c : cases) {
        IniText text(c.before);
        // Set answers true when it changed the text; the test of the value already read covers the
        // false answer.
        EXPECT_TRUE(text.Set(c.section, c.key, "7")) << c.what;
        EXPECT_EQ(text.Text(), c.after) << c.what;
        // This asks the edited object itself, so it checks the object's own record of its lines,
        // while the check below parses the resulting text.
        EXPECT_EQ(text.Find(c.section, c.key), "7") << c.what;
        // The edited text reads back the same when parsed afresh.
        EXPECT_EQ(IniText(text.Text()).Find(c.section, c.key), "7") << c.what;
    }
}

TEST(IniText, WritingTheValueAlreadyReadChangesNothing) {
    // The quoted \"7\" reads as 7, so writing 7 is no change and the quotes stay, whereas a
    // different value would have dropped them. The names S and K also match the small letters in
    // the text.
    for (const std::string before : {"[s]\nk=7\n", "[s]\nk = \"7\"\r\n"}) {
        IniText text(before);
        EXPECT_FALSE(text.Set("S", "K", "7")) << before;
        EXPECT_EQ(text.Text(), before);
    }
}

TEST(IniText, EditsKeepLaterLinesInStep) {
    // Several edits in a row: each one must find the lines that earlier edits moved.
    IniText text("[a]\nx=1\n[b]\ny=2\n");
    // This makes the line three bytes longer, and the added z=3 line takes four more, so y=2 has
    // moved by seven bytes when it is edited last.
    text.Set("a", "x", "1000");
    text.Set("a", "z", "3");
    text.Set("c", "w", "4");
    // Edited after [c] was added, this line grows by one byte and moves that section as well,
    // which the last Find below checks.
    text.Set("b", "y", "-5");
    EXPECT_EQ(text.Text(), "[a]\nx=1000\nz=3\n[b]\ny=-5\n\n[c]\nw=4\n");
    EXPECT_EQ(text.Find("b", "y"), "-5");
    EXPECT_EQ(text.Find("c", "w"), "4");
}

// Each row has one part that would read back as something else: ";k" and "#k" as comments, "[k" as
// a section header, "k=" split at its first equals sign. Blanks at the ends would be trimmed, a
// pair of quotes taken off, and a line break would cut the value in two.
TEST(IniText, RefusesNamesAndValuesThatWouldNotReadBack) {
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"", "k", "1"},   {" s", "k", "1"},     {"s]", "k", "1"},    {"s\nt", "k", "1"}, {"s", "", "1"},
        {"s", "k=", "1"}, {"s", "[k", "1"},     {"s", ";k", "1"},    {"s", "#k", "1"},   {"s", "k ", "1"},
        {"s", "k", " 1"}, {"s", "k", "1\r\n2"}, {"s", "k", "\"1\""},
    };
    for (const auto& c : cases) {
        // The text already has section s and key k, so a refusal that came after a partial edit
        // would show in the comparison below.
        IniText text("[s]\nk=0\n");
        EXPECT_THROW(text.Set(c.section, c.key, c.value), std::invalid_argument)
            << c.section << "/" << c.key << "=" << c.value;
        EXPECT_EQ(text.Text(), "[s]\nk=0\n");
    }
}

// Unlike Find, the list keeps both of two equal keys, here x=3 and x=4 in [b]. The comment "; y=2"
// is left out, and values come without their quotes.
TEST(IniText, ListsEveryKeyWithItsSection) {
    const IniText text("top=0\n[a]\nx = 1\n; y=2\n[b]\nx=\"3\"\nx=4\n");
    const auto entries = text.Entries();
    // Fatal on purpose: the lines below index up to entries[3], which would be out of range in a
    // shorter list.
    ASSERT_EQ(entries.size(), 4u);
    // A key before the first header is listed too, with an empty section name.
    EXPECT_EQ(entries[0].section, "");
    EXPECT_EQ(entries[1].section + "/" + entries[1].key + "=" + entries[1].value, "a/x=1");
    EXPECT_EQ(entries[2].section + "/" + entries[2].key + "=" + entries[2].value, "b/x=3");
    EXPECT_EQ(entries[3].value, "4");
}

} // namespace
