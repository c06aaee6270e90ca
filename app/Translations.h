// Translations: the game speaks the desktop's language when it has a translation for it, else English.
#pragma once

#include <QString>
#include <QStringList>

// The first of the desktop's languages (most wanted first, as QLocale::uiLanguages lists them) that one
// of the available translations serves: its own name ("de"), the territory's ("pt_BR"), or the
// language's usual one in the same script (Portugal's Portuguese is served by "pt_BR", Taiwan's Chinese
// is not by "zh_CN"). An English or "C" language before it, or none served, gives "": English.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// The translations in a folder of vornidel_<name>.qm files, by name.
QStringList AvailableLanguages(const QString& folder);

// Installs the game's translation from the folder and Qt's own (its buttons and key names) for the
// desktop's language, and returns the language's name; "" when the game speaks English.
QString InstallTranslations(const QString& folder);
