// IniFile: an initialization file on disk, read with the conventions of IniText and replaced whole on
// writing, so that a failed write never leaves a damaged file behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/IniStore.h"
#include "settings/IniText.h"

class IniFile final : public IniStore {
public:
    // Remembers the path; the file is first read by the first operation that needs it.
    explicit IniFile(std::string path);

    // A player's own copy of a file whose defaults lie elsewhere: reads path, or defaultsPath while path
    // does not exist; writes path alone, making its missing folders (0700) at the first UpdateFile with
    // changes. An empty defaultsPath is IniFile(path).
    IniFile(std::string path, std::string defaultsPath);

    // Whether a save to path would be taken now: its folder can be written, and so can the file where it
    // exists (links followed). Write bits count even for root, as in WriteInteger.
    static bool CanWrite(const std::string& path);

    // The key's whole number as StrToIntDef reads it; nothing when the key is absent, is no whole
    // number, or the file does not exist or cannot be read.
    using IniStore::ReadInteger;
    std::optional<std::int32_t> ReadInteger(std::string_view section, std::string_view key) override;

    // The key holds value in decimal from now on; the disk sees it at UpdateFile. Throws IniFileError
    // when the file cannot be written: it or its folder is read-only or missing (for a player's copy: the
    // nearest folder that exists is read-only), or the file exists but could not be read.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) override;

    // Puts every change not yet on disk there: the whole text goes to a new file in the same folder,
    // which then replaces the old one, so the old file stays whole if anything fails. Does nothing
    // without changes. Throws IniFileError when the file cannot be written.
    void UpdateFile() override;

private:
    const IniText& text();
    void ensureWritable();

    std::string filePath;
    std::string defaultsFilePath;
    std::optional<IniText> parsed; // empty until first read
    bool exists = false;
    bool unreadable = false;
    bool changed = false;
};
