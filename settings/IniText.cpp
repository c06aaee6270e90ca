// IniText: parsing and editing an initialization file's text in place.
#include "settings/IniText.h"

#include <stdexcept>

namespace {

// '\n' is left out because it divides the lines; a '\r' outside a line ending is trimmed like a
// space at the ends of a name or value.
constexpr std::string_view Blanks = " \t\r\f\v";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return Blanks.find(c) != std::string_view::npos;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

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
    // A range of blanks alone shrinks to begin == end, which parseLine reads as a missing key name
    // or an empty value.
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
}

bool isQuoted(std::string_view value) {
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

bool isOneLineWithoutBlankEnds(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos &&
           (text.empty() || (!isBlank(text.front()) && !isBlank(text.back())));
}

} // namespace

bool IsValidSectionName(std::string_view name) {
    return !name.empty() && isOneLineWithoutBlankEnds(name) && name.find(']') == std::string_view::npos;
}

bool IsValidKeyName(std::string_view name) {
    // With a '=' inside, the name would be cut there on reading; with '[', ';' or '#' in front,
    // the line would be read as a header or a comment.
    return !name.empty() && isOneLineWithoutBlankEnds(name) && name.find('=') == std::string_view::npos &&
           name.front() != '[' && name.front() != ';' && name.front() != '#';
}

// A value in quotes is refused because Find takes off the pair, so what is read would differ from
// what was set; blank ends would be lost to trim in the same way.
bool IsValidValue(std::string_view value) {
    return isOneLineWithoutBlankEnds(value) && !isQuoted(value);
}

IniText::IniText(std::string text) : source(std::move(text)) {
    // Headers alone are remembered. Keys are parsed again at each lookup, so an edit has no key
    // positions to correct.
    for (std::size_t begin = 0; begin < source.size();) {
        const Line line = parseLine(begin);
        if (line.kind == LineKind::Section) {
            sections.push_back(line);
        }
        begin = line.next();
    }
}

// Name and value positions count from line.begin, so a moved header needs a new begin and nothing
// else. For "Speed = 100\r\n" at the text's start, length is 11, ending 2, the name 5 characters
// at 0 and the value 3 at 8.
IniText::Line IniText::parseLine(std::size_t begin) const {
    Line line;
    line.begin = begin;
    const std::size_t newline = source.find('\n', begin);
    std::size_t end = newline == std::string::npos ? source.size() : newline;
    if (newline != std::string::npos) {
        line.ending = 1;
        if (end > begin && source[end - 1] == '\r') {
            line.ending = 2;
            --end;
        }
    }
    line.length = end - begin;

    const std::string_view content = std::string_view(source).substr(begin, line.length);
    // Without this skip, a mark before '[' would keep the first header from being seen as one.
    std::size_t first = begin == 0 && content.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (first < content.size() && isBlank(content[first])) {
        ++first;
    }
    // Blank lines and comments go back with the kind a new Line starts with, as do lines with no
    // '=' or no name before it.
    if (first == content.size() || content[first] == ';' || content[first] == '#') {
        return line;
    }
    if (content[first] == '[') {
        std::size_t nameBegin = first + 1;
        std::size_t nameEnd = content.find(']', nameBegin);
        if (nameEnd == std::string_view::npos) {
            nameEnd = content.size();
        }
        trim(content, nameBegin, nameEnd);
        line.kind = LineKind::Section;
        line.nameBegin = nameBegin;
        line.nameLength = nameEnd - nameBegin;
        return line;
    }
    // The first '=' divides the line, so "a=b=c" is key a with value b=c.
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

std::string_view IniText::name(const Line& line) const {
    return std::string_view(source).substr(line.begin + line.nameBegin, line.nameLength);
}

std::string_view IniText::storedValue(const Line& line) const {
    return std::string_view(source).substr(line.begin + line.valueBegin, line.valueLength);
}

std::size_t IniText::sectionEnd(std::size_t sectionIndex) const {
    return sectionIndex + 1 < sections.size() ? sections[sectionIndex + 1].begin : source.size();
}

// Of sections with the same name the first is found; keys in a later one are out of reach for Find
// and Set.
std::optional<std::size_t> IniText::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sameName(name(sections[i]), section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<IniText::Line> IniText::findKey(std::size_t sectionIndex, std::string_view key) const {
    const std::size_t end = sectionEnd(sectionIndex);
    for (std::size_t begin = sections[sectionIndex].next(); begin < end;) {
        const Line line = parseLine(begin);
        if (line.kind == LineKind::Key && sameName(name(line), key)) {
            return line;
        }
        begin = line.next();
    }
    return std::nullopt;
}

// The result views source, so a Set that changes the text may leave it dangling. A key with
// nothing after '=' gives an empty value, an absent one nullopt.
std::optional<std::string_view> IniText::Find(std::string_view section, std::string_view key) const {
    const auto sectionIndex = findSection(section);
    if (!sectionIndex) {
        return std::nullopt;
    }
    const auto line = findKey(*sectionIndex, key);
    if (!line) {
        return std::nullopt;
    }
    std::string_view value = storedValue(*line);
    if (isQuoted(value)) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Unlike Find, this lists the keys of repeated sections and duplicate keys too, and keys above the
// first header with an empty section name. The strings are copies, so they outlive later edits.
std::vector<IniText::Entry> IniText::Entries() const {
    std::vector<Entry> entries;
    std::string_view section;
    for (std::size_t begin = 0; begin < source.size();) {
        const Line line = parseLine(begin);
        if (line.kind == LineKind::Section) {
            section = name(line);
        } else if (line.kind == LineKind::Key) {
            std::string_view value = storedValue(line);
            if (isQuoted(value)) {
                value = value.substr(1, value.size() - 2);
            }
            entries.push_back({std::string(section), std::string(name(line)), std::string(value)});
        }
        begin = line.next();
    }
    return entries;
}

std::string_view IniText::lineEnding() const {
    // New lines follow the file's own convention, taken from its first line ending.
    const std::size_t newline = source.find('\n');
    return newline != std::string::npos && newline > 0 && source[newline - 1] == '\r' ? "\r\n" : "\n";
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidSectionName(section) || !IsValidKeyName(key) || !IsValidValue(value)) {
        throw std::invalid_argument("not a name or value an initialization file can hold");
    }
    const std::string ending(lineEnding());
    const auto sectionIndex = findSection(section);
    if (!sectionIndex) {
        std::string lines;
        if (!endsWithBlankLine()) {
            lines += ending; // a blank line keeps sections apart
        }
        const std::size_t header = lines.size();
        lines.append("[").append(section).append("]").append(ending);
        lines.append(key).append("=").append(value).append(ending);
        const std::size_t at = insertLines(source.size(), lines);
        // Added after the insertion, or edit would move it once more; at the end, since sectionEnd
        // relies on the sections being in text order.
        sections.push_back(parseLine(at + header));
        return true;
    }
    if (const auto line = findKey(*sectionIndex, key)) {
        // Compared without quotes: setting 10 over a quoted "10" changes nothing and keeps the
        // quotes, while another value replaces them too.
        if (Find(section, key) == value) {
            return false;
        }
        edit(line->begin + line->valueBegin, line->valueLength, value);
        return true;
    }
    // After the section's last key, so blank lines and comments before the next section stay there.
    std::size_t after = sections[*sectionIndex].next();
    const std::size_t end = sectionEnd(*sectionIndex);
    for (std::size_t begin = after; begin < end;) {
        const Line line = parseLine(begin);
        begin = line.next();
        if (line.kind == LineKind::Key) {
            // begin is already past the key's line here; in a section without keys, after stays
            // right behind the header.
            after = begin;
        }
    }
    insertLines(after, std::string(key).append("=").append(value).append(ending));
    return true;
}

bool IniText::endsWithBlankLine() const {
    if (source.empty()) {
        return true; // nothing to keep apart from
    }
    if (source.back() != '\n') {
        return false;
    }
    // For "a=1\n\n" end is 4 and begin 4, a blank line; for "a=1\n" they are 3 and 0.
    std::size_t end = source.size() - 1;
    if (end > 0 && source[end - 1] == '\r') {
        --end;
    }
    // With no newline before it the last line is the first one: npos + 1 wraps to 0.
    const std::size_t begin = end == 0 ? 0 : source.rfind('\n', end - 1) + 1;
    return begin == end;
}

void IniText::edit(std::size_t at, std::size_t length, std::string_view with) {
    source.replace(at, length, with);
    for (Line& header : sections) {
        // A header at the very place of an insertion moves as well, as the new text goes in front
        // of it. Replacing "100" by "50" takes later headers back by one; adding before
        // subtracting keeps the unsigned sum from wrapping.
        if (header.begin >= at) {
            header.begin = header.begin + with.size() - length;
        }
    }
}

// Gives back where the new lines start, which is later than the given place when an ending had to
// be added first; Set finds its new header from this.
std::size_t IniText::insertLines(std::size_t at, std::string_view lines) {
    // Only the last line can lack an ending; it needs one before anything can follow it.
    if (at > 0 && source[at - 1] != '\n') {
        const std::string ending(lineEnding());
        edit(at, 0, ending);
        at += ending.size();
    }
    edit(at, 0, lines);
    return at;
}
