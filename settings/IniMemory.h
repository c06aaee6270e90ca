// IniMemory: an initialization text held in memory, read and edited as IniFile reads and edits a file.
// The browser keeps the settings this way; whoever holds the text stores it when it has changed.
#pragma once

#include <string>

#include "settings/IniStore.h"
#include "settings/IniText.h"

class IniMemory final : public IniStore {
public:
    explicit IniMemory(std::string initial = {}) : text(std::move(initial)) {}

    using IniStore::ReadInteger;
    std::optional<std::int32_t> ReadInteger(std::string_view section, std::string_view key) override;
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) override;
    // The text is kept by its holder: nothing to do.
    void UpdateFile() override {}

    // Whether a write changed the text since it was given.
    bool Changed() const { return changed; }
    const std::string& Text() const { return text.Text(); }

private:
    IniText text;
    bool changed = false;
};
