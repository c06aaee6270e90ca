// IniText: the text of an initialization file, read and edited in memory without disturbing it.
//
// The format: a line whose first non-blank character is "[" opens a section named by the text up to the
// next "]"; a line "key=value" holds a key; every other line (blank, "; comment", "# comment", junk) is
// kept and ignored. Names match without regard to ASCII case, blanks around names and values do not
// count, and of two equal sections or keys the first one wins.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names and values that read back as they were written: non-empty names on one line without blanks at
// either end; a key may not contain "=" nor start with "[", ";" or "#"; a section may not contain "]".
// A value may be empty, but not span lines, start or end with a blank, or stand in a pair of quotes.
bool IsValidSectionName(std::string_view name);
bool IsValidKeyName(std::string_view name);
bool IsValidValue(std::string_view value);

class IniText {
public:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };

    explicit IniText(std::string text = {});

    // The value of the first matching key in the first matching section, without surrounding blanks
    // and without one pair of quotes around it; nothing when either is absent.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Gives the key this value. An existing key keeps its line but for the value; a new key goes after
    // the last key of its section, a new section at the end of the text; every other byte stays.
    // Returns whether the text changed. Throws std::invalid_argument for a name or value that could
    // not be read back (see IsValid...).
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Every key line in file order, with the section it stands in (empty before the first section).
    std::vector<Entry> Entries() const;

    const std::string& Text() const { return source; }

private:
    enum class LineKind : unsigned char { Other, Section, Key };

    // One line of source, found by scanning; only section headers are kept between calls, so a large
    // file costs little memory beyond its text.
    struct Line {
        std::size_t begin = 0;     // first byte of the line
        std::size_t length = 0;    // bytes before the line ending
        std::size_t ending = 0;    // 0, 1 ("\n") or 2 ("\r\n")
        std::size_t nameBegin = 0; // section or key name, relative to begin
        std::size_t nameLength = 0;
        std::size_t valueBegin = 0; // key value as stored (quotes included), relative to begin
        std::size_t valueLength = 0;
        LineKind kind = LineKind::Other;

        std::size_t next() const { return begin + length + ending; }
    };

    Line parseLine(std::size_t begin) const;
    std::string_view name(const Line& line) const;
    std::string_view storedValue(const Line& line) const;
    std::size_t sectionEnd(std::size_t sectionIndex) const;
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<Line> findKey(std::size_t sectionIndex, std::string_view key) const;
    std::string_view lineEnding() const;
    bool endsWithBlankLine() const;
    void edit(std::size_t at, std::size_t length, std::string_view with);
    std::size_t insertLines(std::size_t at, std::string_view lines); // returns where they went

    std::string source;
    std::vector<Line> sections; // the section headers, in file order
};
