// The stored settings over a text held in memory, as the browser keeps them: damaged or hand-edited
// values read exactly as the settings file's do, and a save changes only the game's own keys.
#include <gtest/gtest.h>

#include <string>

#include "settings/IniMemory.h"
#include "settings/StoredSettings.h"

namespace {

// The callback supplies the pair {0, 0}, and the table test below checks no position. The settings
// are returned by value, so they outlast the local IniMemory.
StoredSettings read(const std::string& text) {
    IniMemory memory(text);
    return ReadStoredSettings(memory, [] { return std::pair<std::int32_t, std::int32_t>{0, 0}; });
}

} // namespace

TEST(IniMemory, DamagedOrHandEditedTextsReadAsTheSettingsFileReadsThem) {
    const struct {
        const char* name;
        // This is a std::string because one row holds a zero byte, at which a plain C string would
        // end and lose the highscore=4 behind it.
        std::string text;
        std::int32_t speed;
        bool sound;
        std::int32_t highScore;
    } cases[] = {
        {"nothing stored", "", 100, true, 0},
        {"as saved", "[system]\nspeed=45\nsound=0\n[value]\nhighscore=12\n", 45, false, 12},
        {"a speed that is no number", "[system]\nspeed=fast\n", 100, true, 0},
        {"a hand-edited speed is taken as it stands", "[SYSTEM]\n  Speed = 10 \n", 10, true, 0},
        {"a sound that is no number", "[system]\nsound=off\n", 100, true, 0},
        {"any number but 0 is on", "[system]\nsound=2\n", 100, true, 0},
        {"the highscore option off", "[system]\nhighscore=0\n[value]\nhighscore=80\n", 100, true, 0},
        {"no section header", "speed=45\nhighscore=3\n", 100, true, 0},
        {"bytes that are no text",
         "[system]\nspeed=\xff\xfe" + std::string(1, '\0') + "\x01\n[value]\nhighscore=4\n", 100, true, 4},
        {"a megabyte of junk before the keys",
         std::string(1 << 20, 'x') + "\n[system]\nspeed=300\n[value]\nhighscore=5\n", 300, true, 5},
    };
    for (const auto& c : cases) {
        // Each field falls back by itself: with "speed=fast" the speed becomes 100 while sound
        // stays true. With the option highscore=0 in [system], the stored 80 is not taken and the
        // score reads as 0.
        const StoredSettings s = read(c.text);
        EXPECT_EQ(s.options.speed, c.speed) << c.name;
        EXPECT_EQ(s.options.sound, c.sound) << c.name;
        EXPECT_EQ(s.highScore, c.highScore) << c.name;
    }
}

TEST(IniMemory, ASaveChangesOnlyTheGamesKeysAndOnlyWhenTheyDiffer) {
    // Four of the game's options are missing from [system] and there is no [value] section, so a
    // single save has to keep lines, add keys and add a section, each with CRLF.
    const std::string kept = "; my notes\r\n[system]\r\nspeed=45\r\nextra=yes\r\n";
    IniMemory memory(kept);
    StoredSettings s = ReadStoredSettings(memory, [] { return std::pair<std::int32_t, std::int32_t>{0, 0}; });
    s.highScore = 7;
    s.placeKnown = false; // a browser's tab has no place of its own
    // The speed is still 45, so its line stays. The four missing options go after extra=yes, and
    // the score 7 brings a blank line and a new [value] section. With placeKnown false, no left or
    // top is written.
    WriteStoredSettings(memory, s);
    EXPECT_TRUE(memory.Changed());
    EXPECT_EQ(memory.Text(), "; my notes\r\n[system]\r\nspeed=45\r\nextra=yes\r\nsound=1\r\ncharacters=1\r\n"
                             "highscore=1\r\nwindowPosition=1\r\n\r\n[value]\r\nhighscore=7\r\n");

    // This second memory starts from the saved text, so its Changed() tells about the second save
    // alone.
    IniMemory again(memory.Text());
    StoredSettings reread = read(memory.Text());
    // Cleared again because the settings were read anew; otherwise the save could add a position
    // that the text does not have.
    reread.placeKnown = false;
    WriteStoredSettings(again, reread);
    EXPECT_FALSE(again.Changed()) << "what was read, written back, changes nothing";
}
