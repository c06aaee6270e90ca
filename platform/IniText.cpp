// IniText: parsing and editing an initialization file's text in place.
#include "platform/IniText.h"

#include <stdexcept>

namespace {

// '\n' is left out because lines are already split at it; '\r' counts as blank, so a stray one at
// either end of a name or value is trimmed away.
constexpr std::string_view Blanks = " \t\r\f\v";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return Blanks.find(c) != std::string_view::npos;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only ASCII letters match regardless of case; every other byte, such as those of a UTF-8 letter,
// must be identical.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The range [begin, end) of text without blanks at either end.
void trim(std::string_view text, std::size_t& begin, std::size_t& end) {
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
}

// The size check keeps a lone quote character from counting as both its own opening and closing
// quote.
bool isQuoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// A line break would split the text over two lines, and blank ends would be trimmed on reading, so
// neither would come back as it was written.
bool isOneLineWithoutBlankEnds(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos &&
           (text.empty() || (!isBlank(text.front()) && !isBlank(text.back())));
}

} // namespace

bool IsValidSectionName(std::string_view name) {
    return !name.empty() && isOneLineWithoutBlankEnds(name) && name.find(']') == std::string_view::npos;
}

// A name starting with '[', ';' or '#' would be read back as a section or a comment, and an '='
// inside it would end the name early.
bool IsValidKeyName(std::string_view name) {
    return !name.empty() && isOneLineWithoutBlankEnds(name) && name.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';' && name.front() != '#';
}

// A value wrapped in matching quotes is refused because Find would return it without them. An
// empty value is accepted.
bool IsValidValue(std::string_view value) {
    return isOneLineWithoutBlankEnds(value) && !isQuoted(value);
}

// The lines cover the text without gaps: each starts where the previous one's length plus ending
// stops. Only the last line can lack an ending, and it is then not empty, so every round moves
// forward. Empty text gives no lines, and a final newline adds no empty one.
IniText::IniText(std::string text) : text_(std::move(text)) {
    std::size_t begin = 0;
    while (begin < text_.size()) {
        lines_.push_back(parseLine(text_, begin, begin == 0));
        const Line& line = lines_.back();
        begin += line.length + line.ending;
    }
}

// Name and value offsets count from the line's own start, so moving a line changes only its begin.
// For "key = 10\r\n" the length is 8, the ending 2, the name at 0 with length 3 and the value at 6
// with length 2.
IniText::Line IniText::parseLine(std::string_view text, std::size_t begin, bool firstLine) {
    Line line;
    line.begin = begin;
    const std::size_t newline = text.find('\n', begin);
    std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    if (newline != std::string_view::npos) {
        line.ending = 1;
        // Without the end > begin check, an empty first line would index before the start of the
        // text.
        if (end > begin && text[end - 1] == '\r') {
            line.ending = 2;
            --end;
        }
    }
    line.length = end - begin;

    const std::string_view content = text.substr(begin, line.length);
    // The mark is skipped but stays part of the line, so a first line of mark plus "[a]" has its
    // name at offset 4. Unskipped, it would hide the '[' and the section would not be recognized.
    std::size_t first = firstLine && content.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (first < content.size() && isBlank(content[first])) {
        ++first;
    }
    // Comments are recognized only at the start of a line: "a=1 ; note" has the value "1 ; note".
    if (first == content.size() || content[first] == ';' || content[first] == '#') {
        return line;
    }
    if (content[first] == '[') {
        std::size_t nameBegin = first + 1;
        std::size_t nameEnd = content.find(']', nameBegin);
        // An unclosed header takes the rest of the line as its name; text after a ']' is ignored.
        if (nameEnd == std::string_view::npos) {
            nameEnd = content.size();
        }
        trim(content, nameBegin, nameEnd);
        line.kind = LineKind::Section;
        line.nameBegin = nameBegin;
        line.nameLength = nameEnd - nameBegin;
        return line;
    }
    // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c".
    const std::size_t equals = content.find('=', first);
    if (equals == std::string_view::npos) {
        return line;
    }
    std::size_t nameBegin = first;
    std::size_t nameEnd = equals;
    trim(content, nameBegin, nameEnd);
    if (nameBegin == nameEnd) {
        return line;
    }
    // An empty value sits at the end of the line, so writing one leaves "key = " as "key = 10".
    std::size_t valueBegin = equals + 1;
    std::size_t valueEnd = content.size();
    trim(content, valueBegin, valueEnd);
    if (valueBegin == valueEnd) {
        valueBegin = valueEnd = content.size();
    }
    line.kind = LineKind::Key;
    line.nameBegin = nameBegin;
    line.nameLength = nameEnd - nameBegin;
    line.valueBegin = valueBegin;
    line.valueLength = valueEnd - valueBegin;
    return line;
}

// The view points into text_, so it holds only until the next edit.
std::string_view IniText::name(const Line& line) const {
    return std::string_view(text_).substr(line.begin + line.nameBegin, line.nameLength);
}

std::string_view IniText::storedValue(const Line& line) const {
    return std::string_view(text_).substr(line.begin + line.valueBegin, line.valueLength);
}

// The first section of that name wins; Find and Set do not look into a later duplicate.
std::optional<std::size_t> IniText::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section && sameName(name(lines_[i]), section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> IniText::findKey(std::size_t sectionLine, std::string_view key) const {
    for (std::size_t i = sectionLine + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        if (lines_[i].kind == LineKind::Key && sameName(name(lines_[i]), key)) {
            return i;
        }
    }
    return std::nullopt;
}

// The result is a view into text_, valid until the next change by Set. A key with an empty value
// gives an empty view, while a missing section or key gives nullopt.
std::optional<std::string_view> IniText::Find(std::string_view section, std::string_view key) const {
    const auto sectionLine = findSection(section);
    if (!sectionLine) {
        return std::nullopt;
    }
    const auto keyLine = findKey(*sectionLine, key);
    if (!keyLine) {
        return std::nullopt;
    }
    std::string_view value = storedValue(lines_[*keyLine]);
    if (isQuoted(value)) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Goes through the lines in file order and copies the texts, so the entries outlive later edits.
// Unlike Find, it also reports repeated keys and sections, and keys ahead of the first header,
// which get an empty section name.
std::vector<IniText::Entry> IniText::Entries() const {
    std::vector<Entry> entries;
    std::string_view section;
    for (const Line& line : lines_) {
        if (line.kind == LineKind::Section) {
            section = name(line);
        } else if (line.kind == LineKind::Key) {
            std::string_view value = storedValue(line);
            if (isQuoted(value)) {
                value = value.substr(1, value.size() - 2);
            }
            entries.push_back({std::string(section), std::string(name(line)), std::string(value)});
        }
    }
    return entries;
}

std::string_view IniText::lineEnding() const {
    // New lines follow the file's own convention, taken from its first line ending.
    for (const Line& line : lines_) {
        if (line.ending == 2) {
            return "\r\n";
        }
        if (line.ending == 1) {
            return "\n";
        }
    }
    return "\n";
}

// Returns whether the text changed. The checks come before any edit, so a refused name or value
// leaves the text as it was.
bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidSectionName(section) || !IsValidKeyName(key) || !IsValidValue(value)) {
        throw std::invalid_argument("not a name or value an initialization file can hold");
    }
    const std::string ending(lineEnding());
    const auto sectionLine = findSection(section);
    if (!sectionLine) {
        std::string lines;
        if (!lines_.empty() && lines_.back().length > 0) {
            lines += ending; // a blank line keeps sections apart
        }
        lines.append("[").append(section).append("]").append(ending);
        lines.append(key).append("=").append(value).append(ending);
        insertLines(lines_.size(), lines);
        return true;
    }
    if (const auto keyLine = findKey(*sectionLine, key)) {
        // The comparison ignores stored quotes: setting 10 over "10" in quotes changes nothing,
        // while setting 11 replaces the quotes along with the value.
        if (Find(section, key) == value) {
            return false;
        }
        const Line& line = lines_[*keyLine];
        replace(*keyLine, line.valueBegin, line.valueLength, value);
        return true;
    }
    // After the section's last key, so blank lines and comments before the next section stay there.
    std::size_t after = *sectionLine;
    for (std::size_t i = after + 1; i < lines_.size() && lines_[i].kind != LineKind::Section; ++i) {
        if (lines_[i].kind == LineKind::Key) {
            after = i;
        }
    }
    insertLines(after + 1, std::string(key).append("=").append(value).append(ending));
    return true;
}

// The new text must hold no line break, since exactly one line is parsed again and the number of
// lines stays the same.
void IniText::replace(std::size_t lineIndex, std::size_t offset, std::size_t length, std::string_view with) {
    Line& line = lines_[lineIndex];
    text_.replace(line.begin + offset, length, with);
    const std::size_t begin = line.begin;
    line = parseLine(text_, begin, begin == 0);
    for (std::size_t i = lineIndex + 1; i < lines_.size(); ++i) {
        // Later lines move by the difference in size: replacing 2 characters with 1 takes a begin
        // of 20 to 19. Adding first keeps the unsigned sum from dipping below zero.
        lines_[i].begin = lines_[i].begin + with.size() - length;
    }
}

// Expects whole lines, each with its ending; otherwise the last one added would run into the line
// after it.
void IniText::insertLines(std::size_t lineIndex, std::string_view lines) {
    // Only the last line can lack an ending; it needs one before anything can follow it.
    if (lineIndex > 0 && lines_[lineIndex - 1].ending == 0) {
        Line& previous = lines_[lineIndex - 1];
        const std::string_view ending = lineEnding();
        text_.insert(previous.begin + previous.length, ending);
        previous.ending = ending.size();
    }
    // Computed after the missing ending is added, so that the new text lands behind it.
    const std::size_t at = lineIndex == 0 ? 0
                                          : lines_[lineIndex - 1].begin + lines_[lineIndex - 1].length +
                                                lines_[lineIndex - 1].ending;
    text_.insert(at, lines);
    // Runs before lines_ grows, while lineIndex still names the first old line behind the
    // insertion.
    for (std::size_t i = lineIndex; i < lines_.size(); ++i) {
        lines_[i].begin += lines.size();
    }
    std::vector<Line> added;
    for (std::size_t begin = at; begin < at + lines.size();) {
        added.push_back(parseLine(text_, begin, begin == 0));
        begin += added.back().length + added.back().ending;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lineIndex), added.begin(), added.end());
}
