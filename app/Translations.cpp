// Translations: choosing the language and installing the game's and Qt's translators for it.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString Prefix = QStringLiteral("vornidel_");

} // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    for (const QString& wanted : uiLanguages) {
        const QLocale locale(wanted);
        // English is the game's own language: a desktop that prefers it gets it, whatever follows.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
            return {};
        }
        const QString language = QLocale::languageToCode(locale.language());
        const QLocale usual(language);
        QStringList candidates{locale.name(), language};
        if (usual.script() == locale.script()) {
            candidates.append(usual.name());
        }
        for (const QString& candidate : candidates) {
            if (available.contains(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

QStringList AvailableLanguages(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        names.append(file.mid(Prefix.size()).chopped(3));
    }
    return names;
}

QString InstallTranslations(const QString& folder) {
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), AvailableLanguages(folder));
    if (language.isEmpty()) {
        return {};
    }
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!game->load(Prefix + language, folder)) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    // Qt's own words (the message boxes' buttons, the shortcuts' key names) from the system's Qt.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}
