// Fuzz target for the initialization-file text: any bytes parse without harm, and every write reads
// back as written while the rest of the text keeps its bytes and its values.
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/IniText.h"
#include "settings/StrToIntDef.h"

namespace {

// Splits the fuzzer's bytes into up to four edits and an initialization text, then checks reading
// and writing in turn. Lookups in the parsed text must agree with those in a second parse of it.
// The edits are then applied one after another to the same IniText, so each works on what the
// former ones left. A snapshot taken before each edit is compared with the text after it. A broken
// rule aborts the process, which the fuzzer records as a crash.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Folds only A to Z, so "Key" equals "KEY" while bytes outside ASCII letters must match exactly.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Changes letters only and keeps the length, so sameName holds between a name and its result:
// "Ab1" becomes "aB1".
std::string flipCase(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

struct Edit {
    bool reuse = false; // aim at a key the text already has
    std::uint16_t index = 0;
    bool flip = false;
    std::int32_t value = 0;
    std::string section;
    std::string key;
};

struct Lookup {
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// Asks Find for each entry instead of taking entry.value, so a key listed twice is recorded with
// the answer a caller would get. Names the validators refuse are left out. Lookup holds its own
// strings, so the snapshot stays valid after a later Set.
std::vector<Lookup> lookUpAll(const IniText& text, const std::vector<IniText::Entry>& entries) {
    std::vector<Lookup> all;
    for (const IniText::Entry& entry : entries) {
        if (IsValidSectionName(entry.section) && IsValidKeyName(entry.key)) {
            const auto found = text.Find(entry.section, entry.key);
            all.push_back(
                {entry.section, entry.key, found ? std::optional<std::string>(*found) : std::nullopt});
        }
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<Edit> edits(input.ConsumeIntegralInRange<int>(0, 4));
    for (Edit& edit : edits) {
        edit.reuse = input.ConsumeBool();
        edit.index = input.ConsumeIntegral<std::uint16_t>();
        edit.flip = input.ConsumeBool();
        edit.value = input.ConsumeIntegral<std::int32_t>();
    }
    for (Edit& edit : edits) {
        if (!edit.reuse) {
            edit.section = input.ConsumeRandomLengthString(16);
            edit.key = input.ConsumeRandomLengthString(16);
        }
    }
    // Must come last, as it takes all the bytes that are left.
    IniText text(input.ConsumeRemainingBytesAsString());

    // Reading: every value converts without harm, and a fresh parse of the same text agrees.
    const auto entries = text.Entries();
    for (const IniText::Entry& entry : entries) {
        (void)StrToIntDef(entry.value, 0);
    }
    const auto lookups = lookUpAll(text, entries);
    const IniText again(text.Text());
    for (const Lookup& lookup : lookups) {
        const auto found = again.Find(lookup.section, lookup.key);
        require(found.has_value() == lookup.value.has_value() && (!found || *found == *lookup.value));
    }

    for (Edit& edit : edits) {
        // The entries date from before the first edit; the modulo brings any index into range, 10
        // of 4 entries giving 2. Without entries the names stay empty and go through the same
        // validity check.
        if (edit.reuse && !entries.empty()) {
            const IniText::Entry& target = entries[edit.index % entries.size()];
            edit.section = edit.flip ? flipCase(target.section) : target.section;
            edit.key = edit.flip ? flipCase(target.key) : target.key;
        }
        const std::string value = std::to_string(edit.value);
        if (!IsValidSectionName(edit.section) || !IsValidKeyName(edit.key)) {
            bool refused = false;
            try {
                text.Set(edit.section, edit.key, value);
            } catch (const std::invalid_argument&) {
                // Only invalid_argument counts as a refusal; any other exception escapes and ends
                // the run.
                refused = true;
            }
            require(refused);
            continue;
        }

        const std::string before = text.Text();
        const auto others = lookUpAll(text, text.Entries());
        text.Set(edit.section, edit.key, value);
        const std::string& after = text.Text();

        // What was written reads back, from memory and from the text parsed afresh.
        const IniText reread(after);
        // The cast gives both list elements one type, without which the loop could not deduce it.
        for (const IniText* view : {static_cast<const IniText*>(&text), &reread}) {
            const auto found = view->Find(edit.section, edit.key);
            // The default ~v differs from v for every v (for 0 it is -1), so a default handed back
            // cannot pass for the number.
            require(found && *found == value && StrToIntDef(*found, ~edit.value) == edit.value);
        }
        // Every other key keeps its value.
        for (const Lookup& other : others) {
            if (sameName(other.section, edit.section) && sameName(other.key, edit.key)) {
                continue;
            }
            const auto found = reread.Find(other.section, other.key);
            require(found.has_value() == other.value.has_value() && (!found || *found == *other.value));
        }
        // Outside the one edited spot the bytes stay: what was taken out lies within a single line.
        std::size_t prefix = 0;
        while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
            ++prefix;
        }
        std::size_t suffix = 0;
        // Leaving out the prefix keeps the two matches from overlapping. From "k=10\n" to "k=25\n"
        // the prefix is 2 and the suffix 1, so "10" was taken out.
        while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
            ++suffix;
        }
        // Only removed bytes are tested; added ones may hold a line break, as a new key needs a
        // line.
        require(before.substr(prefix, before.size() - prefix - suffix).find('\n') == std::string::npos);
    }
    return 0;
}
