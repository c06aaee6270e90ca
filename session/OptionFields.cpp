// OptionFields: the options dialog's conversion.
#include "session/OptionFields.h"

#include <algorithm>

#include "game/Digits.h"
#include "settings/StrToIntDef.h"

namespace {

// The room beyond the design's that the longer words may take, in design units.
constexpr int ButtonsMostGrowthLeft = 11;
constexpr int ButtonsMostGrowth = 21;
constexpr int SpeedLabelMostGrowth = 32;

} // namespace

OptionPlaces PlaceOptionControls(int buttonsNeeded, int speedLabelNeeded) {
    const int buttons = std::clamp(buttonsNeeded - 97, 0, ButtonsMostGrowth);
    const int buttonsLeft = 320 - std::min(buttons, ButtonsMostGrowthLeft);
    const int label = std::clamp(speedLabelNeeded - 87, 0, SpeedLabelMostGrowth);
    return {{buttonsLeft, 18, 97 + buttons, 31},
            {buttonsLeft, 56, 97 + buttons, 33},
            {buttonsLeft, 104, 97 + buttons, 33},
            {26, 16, 87 + label, 33},
            {120 + label, 16, 81, 28},
            {210 + label, 16, 95 - label, 33}};
}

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
