// The settings' keys and the order they are read and written in.
#include "settings/StoredSettings.h"

#include <optional>

#include "settings/IniFileError.h"

StoredSettings ReadStoredSettings(IniStore& store, const CentreFunction& centre) {
    StoredSettings s;
    std::optional<std::pair<std::int32_t, std::int32_t>> centred;
    const auto centreOnce = [&] {
        if (!centred) {
            centred = centre();
        }
        return *centred;
    };
    try {
        AppSystemOption& r = s.options;
        r.speed = store.ReadInteger("system", "speed", r.speed);
        r.sound = store.ReadBool("system", "sound", r.sound);
        r.characters = store.ReadBool("system", "characters", r.characters);
        r.highscore = store.ReadBool("system", "highscore", r.highscore);
        r.windowPosition = store.ReadBool("system", "windowPosition", r.windowPosition);
        if (r.highscore) {
            s.highScore = store.ReadInteger("value", "highscore", 0);
        }
        std::optional<std::int32_t> left;
        std::optional<std::int32_t> top;
        if (r.windowPosition) {
            left = store.ReadInteger("value", "left");
            top = store.ReadInteger("value", "top");
        }
        s.left = left ? *left : centreOnce().first;
        s.top = top ? *top : centreOnce().second;
        store.UpdateFile();
    } catch (const IniFileError&) {
        // The settings are a convenience: what was read so far stays, the rest keeps its defaults.
    }
    return s;
}

void WriteStoredSettings(IniStore& store, const StoredSettings& s) {
    try {
        store.WriteInteger("system", "speed", s.options.speed);
        store.WriteBool("system", "sound", s.options.sound);
        store.WriteBool("system", "characters", s.options.characters);
        store.WriteBool("system", "highscore", s.options.highscore);
        store.WriteBool("system", "windowPosition", s.options.windowPosition);
        if (s.options.highscore) {
            store.WriteInteger("value", "highscore", s.highScore);
        }
        if (s.options.windowPosition && s.placeKnown) {
            store.WriteInteger("value", "left", s.left);
            store.WriteInteger("value", "top", s.top);
        }
        store.UpdateFile();
    } catch (const IniFileError&) {
        // A folder the player made read-only, or a full disk: the game ends quietly, the old file intact.
    }
}
