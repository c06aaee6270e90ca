// Translations: the game speaks the desktop's language when it has a translation for it, else English.
#pragma once

#include <QString>
#include <QStringList>

// The desktop's languages, most wanted first, read from the environment as gettext reads it, so that the
// game speaks as the desktop's other programs do: LANGUAGE's list (names joined by ":") unless the
// messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, which stays English whatever
// LANGUAGE says; without a list, that locale alone. A C in the list is kept: English from there on. Null
// stands for an unset variable.
QStringList DesktopLanguages(const char* lcAll, const char* lcMessages, const char* lang,
                             const char* language);
// The same with this process's environment.
QStringList DesktopLanguages();

// The first of the desktop's languages (most wanted first, as DesktopLanguages lists them) that one
// of the available translations serves: its own name ("de"), the territory's ("pt_BR"), or the
// language's usual one in the same script (Portugal's Portuguese is served by "pt_BR", Taiwan's Chinese
// is not by "zh_CN"). An English or "C" language before it, or none served, gives "": English.
QString ChooseLanguage(const QStringList& desktopLanguages, const QStringList& available);

// How the installed translation's language is written: right to left where its QT_LAYOUT_DIRECTION
// text says "RTL", as Qt reads it.
Qt::LayoutDirection LayoutDirection();

// The translations in a folder of vornidel_<name>.qm files, by name.
QStringList AvailableLanguages(const QString& folder);

// Installs the game's translation from the folder and Qt's own (its buttons and key names) for the
// desktop's language, and returns the language's name; "" when the game speaks English.
QString InstallTranslations(const QString& folder);
