// Translated: one of the game's texts in the player's language, through the translations Qt has installed.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "resources/GameTexts.h"

inline QString Translated(const GameText& text) {
    return QCoreApplication::translate(text.context, text.english);
}

// The same as UTF-8, for the plain C++ that composes texts.
inline std::string TranslatedUtf8(const GameText& text) {
    return Translated(text).toStdString();
}
