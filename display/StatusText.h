// StatusText: a status line in the player's language.
#pragma once

#include <QString>

#include "game/StatusLine.h"

// Without a translation this is EnglishStatus's text, character for character.
QString StatusText(const StatusLine& line);
