// OptionFields: the options dialog's conversion.
#include "session/OptionFields.h"

#include <algorithm>

#include "game/Digits.h"
#include "settings/StrToIntDef.h"

OptionFields FieldsFromOptions(const AppSystemOption& o, std::string_view digits) {
    return {WriteDigits(std::to_string(o.speed), digits), o.sound, o.characters, o.highscore,
            o.windowPosition};
}

AppSystemOption OptionsFromFields(const OptionFields& fields, std::string_view digits) {
    AppSystemOption r;
    r.speed = StrToIntDef(ReadDigits(fields.speed, digits), r.speed);
    r.sound = fields.sound;
    r.characters = fields.characters;
    r.highscore = fields.highscore;
    r.windowPosition = fields.windowPosition;
    // Text that is no number already gave 100, inside the bounds.
    r.speed = std::clamp(r.speed, FastestSpeed, SlowestSpeed);
    return r;
}
