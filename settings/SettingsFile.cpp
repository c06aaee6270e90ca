// The settings file's keys and the order they are read and written in.
#include "settings/SettingsFile.h"

#include <optional>

#include "settings/IniFile.h"
#include "settings/IniFileError.h"

StoredSettings LoadSettingsFile(const SettingsLocation& location, const CentreFunction& centre) {
    StoredSettings s;
    std::optional<std::pair<std::int32_t, std::int32_t>> centred;
    const auto centreOnce = [&] {
        if (!centred) {
            centred = centre();
        }
        return *centred;
    };
    IniFile file(location.path, location.defaultsPath);
    try {
        AppSystemOption& r = s.options;
        r.speed = file.ReadInteger("system", "speed", r.speed);
        r.sound = file.ReadBool("system", "sound", r.sound);
        r.characters = file.ReadBool("system", "characters", r.characters);
        r.highscore = file.ReadBool("system", "highscore", r.highscore);
        r.windowPosition = file.ReadBool("system", "windowPosition", r.windowPosition);
        if (r.highscore) {
            s.highScore = file.ReadInteger("value", "highscore", 0);
        }
        std::optional<std::int32_t> left;
        std::optional<std::int32_t> top;
        if (r.windowPosition) {
            left = file.ReadInteger("value", "left");
            top = file.ReadInteger("value", "top");
        }
        s.left = left ? *left : centreOnce().first;
        s.top = top ? *top : centreOnce().second;
        file.UpdateFile();
    } catch (const IniFileError&) {
        // The settings are a convenience: what was read so far stays, the rest keeps its defaults.
    }
    return s;
}

void SaveSettingsFile(const SettingsLocation& location, const StoredSettings& s) {
    IniFile file(location.path, location.defaultsPath);
    try {
        file.WriteInteger("system", "speed", s.options.speed);
        file.WriteBool("system", "sound", s.options.sound);
        file.WriteBool("system", "characters", s.options.characters);
        file.WriteBool("system", "highscore", s.options.highscore);
        file.WriteBool("system", "windowPosition", s.options.windowPosition);
        if (s.options.highscore) {
            file.WriteInteger("value", "highscore", s.highScore);
        }
        if (s.options.windowPosition && s.placeKnown) {
            file.WriteInteger("value", "left", s.left);
            file.WriteInteger("value", "top", s.top);
        }
        file.UpdateFile();
    } catch (const IniFileError&) {
        // A folder the player made read-only, or a full disk: the game ends quietly, the old file intact.
    }
}
