// IniMemory: keys read and written in a text of its own.
#include "settings/IniMemory.h"

#include "settings/StrToIntDef.h"

std::optional<std::int32_t> IniMemory::ReadInteger(std::string_view section, std::string_view key) {
    const auto value = text.Find(section, key);
    return value ? StrToInt(*value) : std::nullopt;
}

void IniMemory::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    if (text.Set(section, key, std::to_string(value))) {
        changed = true;
    }
}
