// IniStore: the operations of an initialization file that the settings use, wherever its text is kept:
// a file on disk (IniFile) or a text held in memory (IniMemory, the browser's storage).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class IniStore {
public:
    virtual ~IniStore() = default;

    // The key's whole number as StrToIntDef reads it; nothing when the key is absent, is no whole number,
    // or the text cannot be read.
    virtual std::optional<std::int32_t> ReadInteger(std::string_view section, std::string_view key) = 0;
    // The key holds value in decimal from now on. May throw IniFileError where the text cannot be written.
    virtual void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) = 0;
    // Puts every change not yet kept where the text is kept. May throw IniFileError.
    virtual void UpdateFile() = 0;

    // The same number, or fallback.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) {
        return ReadInteger(section, key).value_or(fallback);
    }
    // ReadInteger with fallback as 1 or 0, true when the number is not 0.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) {
        return ReadInteger(section, key, fallback ? 1 : 0) != 0;
    }
    // WriteInteger with 1 for true and 0 for false.
    void WriteBool(std::string_view section, std::string_view key, bool value) {
        WriteInteger(section, key, value ? 1 : 0);
    }
};
