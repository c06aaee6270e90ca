// Translations: choosing the language and installing the game's and Qt's translators for it.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "display/TranslatedText.h"

namespace {

const QString Prefix = QStringLiteral("vornidel_");

} // namespace

QStringList DesktopLanguages(const char* lcAll, const char* lcMessages, const char* lang,
                             const char* language) {
    QString messages = QStringLiteral("C");
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            messages = QString::fromLocal8Bit(value);
            break;
        }
    }
    // Qt's uiLanguages would not do: it leaves a C out of LANGUAGE and reads LANGUAGE under the C locale
    // too, so the language after the C would be spoken.
    if (messages == QStringLiteral("C") || messages == QStringLiteral("POSIX") || language == nullptr ||
        *language == '\0') {
        return {messages};
    }
    return QString::fromLocal8Bit(language).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QStringList DesktopLanguages() {
    return DesktopLanguages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                            std::getenv("LANGUAGE"));
}

QString ChooseLanguage(const QStringList& desktopLanguages, const QStringList& available) {
    for (const QString& wanted : desktopLanguages) {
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

Qt::LayoutDirection LayoutDirection() {
    return Translated(text::LayoutDirection) == QStringLiteral("RTL") ? Qt::RightToLeft : Qt::LeftToRight;
}

QStringList AvailableLanguages(const QString& folder) {
    QStringList names;
    for (const QString& file : QDir(folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        names.append(file.mid(Prefix.size()).chopped(3));
    }
    return names;
}

QString InstallTranslations(const QString& folder) {
    const QString language = ChooseLanguage(DesktopLanguages(), AvailableLanguages(folder));
    if (language.isEmpty()) {
        return {};
    }
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!game->load(Prefix + language, folder)) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    // Set at once rather than on Qt's language-change event, so no window is ever laid out the wrong way.
    QGuiApplication::setLayoutDirection(LayoutDirection());
    // Qt's own words (the message boxes' buttons, the shortcuts' key names) from the system's Qt.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return language;
}
