// OptionFields: the options dialog's controls as plain values (the speed as its text, the four ticks),
// and the one conversion between them and an options record that every dialog uses.
#pragma once

#include <string>
#include <string_view>

#include "game/AppSystemOption.h"
#include "game/Digits.h"

struct OptionFields {
    std::string speed;
    bool sound = true;
    bool characters = true;
    bool highscore = true;
    bool windowPosition = true;
};

// A control's place in the options dialog, in the design's units.
struct DesignPlace {
    int left, top, width, height;
};

// The buttons and the speed's row, where a language's words take the room they need: the buttons widen
// together towards the check boxes, stopping short of them, and then towards the dialog's edge; the speed's
// label widens into the unit's slack, which still holds "(ms)" and its like, the box moving over with it.
// The design's English needs no more than the design's places.
struct OptionPlaces {
    DesignPlace ok, cancel, defaults, speedLabel, speedEdit, speedUnit;
};

// `buttonsNeeded`: the widest button caption with its margin; `speedLabelNeeded`: the speed's label; both in
// design units.
OptionPlaces PlaceOptionControls(int buttonsNeeded, int speedLabelNeeded);

// The speed in decimal written with the language's `digits` (see game/Digits.h), and each option's tick.
OptionFields FieldsFromOptions(const AppSystemOption& o, std::string_view digits = AsciiDigits);

// The speed as StrToIntDef reads its text (100 for text that is no number), brought within 30..600; the
// options as ticked. The language's `digits` read as 0-9 do, so the box takes either. The only place the
// speed is bounded.
AppSystemOption OptionsFromFields(const OptionFields& fields, std::string_view digits = AsciiDigits);
