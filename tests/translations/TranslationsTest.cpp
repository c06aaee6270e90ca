// The translations: every text finished, the language chosen from the desktop's, and for each language
// the status line, the menus and the dialogs as the player sees them: keys apart, texts uncut, glyphs
// drawn.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "app/ProgramPaths.h"
#include "app/Translations.h"
#include "dialogs/TAboutDialog.h"
#include "dialogs/TOptionDialog.h"
#include "display/StatusText.h"
#include "platform/MessageBox.h"
#include "resources/AppInfo.h"
#include "support/GameFixture.h"
#include "support/GlyphsDrawn.h"
#include "support/ModalScript.h"
#include "support/TextFits.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << 'x' << rect.height() << '+' << rect.left() << '+' << rect.top();
}

namespace {

const QString SourceFolder = QStringLiteral(VORNIDEL_TRANSLATIONS_SOURCE);
const QString BuiltFolder = QStringLiteral(VORNIDEL_TRANSLATIONS_BUILT);

std::vector<std::string> languages() {
    std::vector<std::string> names;
    for (const QString& name : QStringLiteral(VORNIDEL_LANGUAGE_LIST).split(QLatin1Char(','))) {
        names.push_back(name.toStdString());
    }
    return names;
}

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> readTs(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back(Message{context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().finished = type.isEmpty();
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

std::set<QString> placeholders(const QString& text) {
    std::set<QString> found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text)) {
        found.insert(match.captured());
    }
    return found;
}

std::vector<StatusLine> longestStatusLines() {
    return {{StatusKind::Hello},
            {StatusKind::Ready},
            {StatusKind::Started},
            {StatusKind::Score, 999},
            {StatusKind::GameOver, 999, 999}};
}

} // namespace

TEST(EnglishTexts, TheStatusLineReadsAsTheRulesWordItWithoutATranslation) {
    for (const StatusLine& line : longestStatusLines()) {
        EXPECT_EQ(StatusText(line).toStdString(), EnglishStatus(line));
    }
    EXPECT_EQ(StatusText({StatusKind::GameOver, 7, 12}),
              QStringLiteral("Gameover.    Score : 7    High : 12"));
    EXPECT_EQ(StatusText({StatusKind::Score, 0}), QStringLiteral("Score : 0"));
}

TEST(EnglishTexts, TheIdentityLineIsOneSentenceOfferedForTranslation) {
    // lupdate reads the texts' table: the line reaches the translators whole, with its two markers.
    std::set<QString> sources;
    for (const Message& m : readTs(SourceFolder + QStringLiteral("/vornidel_de.ts"))) {
        if (m.context == QStringLiteral("AppInfo")) {
            sources.insert(m.source);
        }
    }
    EXPECT_EQ(sources, std::set<QString>{QString::fromUtf8(text::IdentityLine.english)});
    // Untranslated, the sentence is the design's pieces as the design joins them.
    const TranslateFunction english = [](const GameText& t) { return std::string(t.english); };
    EXPECT_EQ(AboutLine(english), std::string(AppInfo.title) + " " + AppInfo.platform + " " +
                                      AppInfo.version + ". " + AppInfo.notice);
    // The number goes in where the language puts it, the title too, and a marker in neither is read.
    const TranslateFunction reordered = [](const GameText&) { return std::string("%2 (%1) 100%"); };
    EXPECT_EQ(AboutLine(reordered), "1.0.1 (Vornidel) 100%");
}

TEST(ChooseLanguage, TakesTheFirstServedLanguageAndEnglishOtherwise) {
    const QStringList available{"de", "fr", "pt_BR", "zh_CN", "ja"};
    const struct {
        QStringList wanted;
        QString chosen;
    } cases[] = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-CA", "en-US"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT", "pt"}, "pt_BR"}, // the same script: Brazil's words serve Portugal
        {{"zh-CN"}, "zh_CN"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-TW"}, ""}, // Traditional Chinese is not served by the Simplified translation
        {{"ja-JP"}, "ja"},
        {{"nl-NL", "de-DE"}, "de"}, // the first the game speaks
        {{"en-US", "de-DE"}, ""},   // English wanted first: the game's own
        {{"en-GB"}, ""},
        {{"C"}, ""},
        {{"C", "de"}, ""}, // a C first is English, whatever follows
        {{"tlh"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.wanted, available), c.chosen) << c.wanted.join(',').toStdString();
    }
}

// As gettext reads the environment, so that the game speaks as the desktop's other programs do.
TEST(ChooseLanguage, TheDesktopsLanguagesAreReadFromTheEnvironmentAsGettextReadsThem) {
    const QStringList available{"de", "fr", "pt_BR"};
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        QString chosen;
    } cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, "de"},
        {"", "", "fr_FR.UTF-8", "", "fr"}, // empty is unset
        {"de_DE.UTF-8", "fr_FR.UTF-8", "pt_BR.UTF-8", nullptr, "de"},
        {nullptr, "fr_FR.UTF-8", "pt_BR.UTF-8", nullptr, "fr"},
        {nullptr, nullptr, "de_DE.UTF-8", "nl:pt_BR:de", "pt_BR"}, // LANGUAGE's list comes first
        {nullptr, nullptr, "C.UTF-8", "fr:de", "fr"},              // and counts under C.UTF-8
        // A C in the list is English from there on, where Qt's own list would leave it out.
        {nullptr, nullptr, "de_DE.UTF-8", "C:de", ""},
        {nullptr, nullptr, "de_DE.UTF-8", "nl:POSIX:de", ""},
        {nullptr, nullptr, "de_DE.UTF-8", "fr:C", "fr"},
        // The C locale for messages is English whatever LANGUAGE says.
        {"C", nullptr, "de_DE.UTF-8", "de", ""},
        {nullptr, "POSIX", nullptr, "fr:de", ""},
        {nullptr, nullptr, nullptr, "de", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    const auto shown = [](const char* value) {
        return value != nullptr ? '"' + std::string(value) + '"' : "unset";
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(DesktopLanguages(c.lcAll, c.lcMessages, c.lang, c.language), available),
                  c.chosen)
            << "LC_ALL " << shown(c.lcAll) << ", LC_MESSAGES " << shown(c.lcMessages) << ", LANG "
            << shown(c.lang) << ", LANGUAGE " << shown(c.language);
    }
}

TEST(ChooseLanguage, AvailableLanguagesAreTheBuiltTranslations) {
    QStringList built = AvailableLanguages(BuiltFolder);
    built.sort();
    QStringList listed = QStringLiteral(VORNIDEL_LANGUAGE_LIST).split(QLatin1Char(','));
    listed.sort();
    EXPECT_EQ(built, listed);
    EXPECT_TRUE(AvailableLanguages(QStringLiteral("/nonexistent")).isEmpty());
}

TEST(HelpLanguage, APageInTheLanguageIsChosenWhenItExists) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("help/de"));
    QFile page(folder.path() + QStringLiteral("/help/de/index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    InitProgramPaths(folder.path());
    const QString english = folder.path() + QStringLiteral("/help/index.html");
    EXPECT_EQ(HelpPath, english);
    const struct {
        QString language;
        QString page;
    } cases[] = {
        {"de", folder.path() + QStringLiteral("/help/de/index.html")},
        {"fr", english}, // no page of its own
        {"", english},
    };
    for (const auto& c : cases) {
        UseHelpLanguage(c.language);
        EXPECT_EQ(HelpPath, c.page) << c.language.toStdString();
    }
}

TEST(HelpLanguage, EveryLanguageHasItsPageBesideTheGame) {
    for (const std::string& language : languages()) {
        const QString page = QStringLiteral(VORNIDEL_HELP_BUILT "/") + QString::fromStdString(language) +
                             QStringLiteral("/index.html");
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // Named for the browser's own choice of fonts and words, and styled like the English page.
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"") +
                                  QString::fromStdString(language).replace('_', '-')))
            << language;
        EXPECT_TRUE(text.contains(QStringLiteral("href=\"../style.css\""))) << language;
    }
}

// The status strip's text as drawn, whatever the language installed.
class StatusStrip : public GameFixture {
protected:
    struct Ink {
        int left, right, top, bottom;
    };

    // The runs of the strip's columns that hold any of the text's ink, left to right, each with the rows
    // its ink spans.
    std::vector<Ink> inkRuns() const {
        const QImage strip = statusStrip();
        std::vector<Ink> runs;
        for (int x = 0; x < strip.width(); ++x) {
            for (int y = 0; y < strip.height(); ++y) {
                if (strip.pixel(x, y) == WindowColour) {
                    continue;
                }
                if (runs.empty() || runs.back().right < x - 1) {
                    runs.push_back({x, x, y, y});
                }
                Ink& run = runs.back();
                run.right = x;
                run.top = std::min(run.top, y);
                run.bottom = std::max(run.bottom, y);
            }
        }
        return runs;
    }
};

// A line in a script written right to left ends at its left: its full stop, a dot on the baseline, stands
// there apart from the word. The line keeps the strip's centre, as every line does.
TEST_F(StatusStrip, ALineWrittenRightToLeftEndsAtItsLeftInTheSamePlace) {
    const struct {
        QString text;
        bool stopAtTheLeft;
    } cases[] = {
        {QStringLiteral("بدأت الجولة."), true},
        {QStringLiteral("Started."), false},
    };
    for (const auto& c : cases) {
        form->renderer->ShowStatus(c.text);
        const auto runs = inkRuns();
        ASSERT_GE(runs.size(), 2u) << c.text.toStdString();
        const Ink stop = c.stopAtTheLeft ? runs.front() : runs.back();
        EXPECT_LE(stop.bottom - stop.top, 3) << c.text.toStdString() << ": no full stop at that end";
        EXPECT_LE(stop.right - stop.left, 3) << c.text.toStdString() << ": no full stop at that end";
        const int left = runs.front().left;
        const int right = StatusRect.width() - 1 - runs.back().right;
        EXPECT_LE(std::abs(left - right), 3) << c.text.toStdString() << ": " << left << " and " << right;
    }
}

// The game, its menus and its dialogs in one language, with its translators installed as at start.
class Translated : public GameFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        language = QString::fromStdString(GetParam());
        ASSERT_TRUE(game.load(QStringLiteral("vornidel_") + language, BuiltFolder)) << GetParam();
        QCoreApplication::installTranslator(&game);
        // As the start does once the translation is in.
        QGuiApplication::setLayoutDirection(LayoutDirection());
        if (qt.load(QStringLiteral("qtbase_") + language,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt);
        }
        GameFixture::SetUp();
    }

    void TearDown() override {
        GameFixture::TearDown();
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&game);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Each control of the options dialog and the about box at `pixelsPerInch`, by name, where it stands:
    // in the language's words, or with the design's English.
    std::vector<std::pair<std::string, QRect>> dialogPlaces(int pixelsPerInch, bool english) {
        if (english) {
            QCoreApplication::removeTranslator(&game);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        }
        TOptionDialog options(nullptr, pixelsPerInch / 120.0);
        TAboutDialog about(nullptr, pixelsPerInch / 120.0);
        std::vector<std::pair<std::string, QRect>> places{
            {"Ok_Button", options.Ok_Button->geometry()},
            {"Cancel_Button", options.Cancel_Button->geometry()},
            {"Default_Button", options.Default_Button->geometry()},
            {"Speed_Label1", options.Speed_Label1->geometry()},
            {"Speed_Edit", options.Speed_Edit->geometry()},
            {"Speed_Label2", options.Speed_Label2->geometry()},
            {"Sound_ChkBox", options.Sound_ChkBox->geometry()},
            {"Characters_ChkBox", options.Characters_ChkBox->geometry()},
            {"Highscore_ChkBox", options.Highscore_ChkBox->geometry()},
            {"WindowPosition_ChkBox", options.WindowPosition_ChkBox->geometry()},
            {"MessageBevel", about.MessageBevel->geometry()},
            {"MessageLabel", about.MessageLabel->geometry()},
            {"MessageImage", about.MessageImage->geometry()},
            {"OkButton", about.OkButton->geometry()},
        };
        optionsWidth = options.width();
        aboutWidth = about.width();
        if (english) {
            QCoreApplication::installTranslator(&game);
            QGuiApplication::setLayoutDirection(LayoutDirection());
        }
        return places;
    }

    int optionsWidth = 0;
    int aboutWidth = 0;

    QString language;
    QTranslator game;
    QTranslator qt;
};

TEST_P(Translated, EveryTextHasAFinishedTranslationWithItsNumbersAndKey) {
    const std::vector<Message> messages =
        readTs(SourceFolder + QStringLiteral("/vornidel_") + language + ".ts");
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
        const std::string where = m.context.toStdString() + " \"" + m.source.toStdString() + "\"";
        EXPECT_TRUE(m.finished) << where;
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
        // A text with an access key keeps one, a text without gets none.
        EXPECT_EQ(QKeySequence::mnemonic(m.translation).isEmpty(), QKeySequence::mnemonic(m.source).isEmpty())
            << where << " -> " << m.translation.toStdString();
    }
}

TEST_P(Translated, StatusTextsFitTheStripWithEveryGlyphDrawn) {
    const QFont& font = form->renderer->backBuffer.font;
    const QFontMetrics metrics(font);
    for (const StatusLine& line : longestStatusLines()) {
        const QString text = StatusText(line);
        EXPECT_LE(metrics.horizontalAdvance(text), StatusRect.width()) << text.toStdString();
        EXPECT_LE(metrics.height(), StatusRect.height()) << text.toStdString();
        EXPECT_EQ(MissingGlyphs(text, font), 0) << text.toStdString();
        // As drawn: nothing of the text reaches the strip's first or last column.
        form->ShowStatus(line);
        const QImage strip = statusStrip();
        for (int y = 0; y < strip.height(); ++y) {
            for (const int x : {0, strip.width() - 1}) {
                ASSERT_EQ(strip.pixel(x, y), WindowColour) << text.toStdString() << " at " << x << ',' << y;
            }
        }
        EXPECT_EQ(form->client->accessibleDescription(), text);
    }
}

TEST_P(Translated, AccessKeysDoNotCollideWithinAMenuOrADialog) {
    std::vector<std::pair<std::string, QStringList>> groups;
    QStringList bar;
    for (QAction* title : form->menuBar()->actions()) {
        bar.append(title->text());
        QStringList items;
        for (QAction* item : title->menu()->actions()) {
            items.append(item->text());
        }
        groups.emplace_back("menu " + title->text().toStdString(), items);
    }
    groups.emplace_back("menu bar", bar);
    QStringList popup;
    for (QAction* item : form->PopupMenu->actions()) {
        popup.append(item->text());
    }
    groups.emplace_back("pop-up menu", popup);
    TOptionDialog dialog(nullptr, 1.0);
    dialog.CreateControls();
    QStringList controls;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        controls.append(label->text());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        controls.append(button->text());
    }
    groups.emplace_back("options dialog", controls);

    for (const auto& [where, texts] : groups) {
        std::map<QKeySequence, QString> taken;
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) {
                continue;
            }
            const auto [at, fresh] = taken.emplace(key, text);
            EXPECT_TRUE(fresh) << where << ": \"" << text.toStdString() << "\" and \""
                               << at->second.toStdString() << "\" share " << key.toString().toStdString();
        }
        EXPECT_FALSE(taken.empty()) << where;
    }
}

TEST_P(Translated, DialogTextsFitAt96120And144PixelsPerInchWithEveryGlyphDrawn) {
    for (const int pixelsPerInch : {96, 120, 144}) {
        const std::string where = GetParam() + " at " + std::to_string(pixelsPerInch);
        TOptionDialog options(nullptr, pixelsPerInch / 120.0);
        options.CreateControls();
        TAboutDialog about(nullptr, pixelsPerInch / 120.0);
        about.CreateControls();
        for (const QDialog* dialog : std::initializer_list<const QDialog*>{&options, &about}) {
            ExpectEveryTextFits(*dialog, where.c_str());
            EXPECT_EQ(MissingGlyphs(dialog->windowTitle(), dialog->font()), 0) << where;
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                EXPECT_EQ(MissingGlyphs(label->text(), label->font()), 0)
                    << where << label->text().toStdString();
            }
            for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                EXPECT_EQ(MissingGlyphs(button->text(), button->font()), 0)
                    << where << button->text().toStdString();
            }
        }
        EXPECT_NE(options.windowTitle(), QStringLiteral("Option")) << where;
        EXPECT_NE(about.windowTitle(), QStringLiteral("About")) << where;
    }
}

// The languages written right to left; every other one reads left to right.
const std::set<std::string> RightToLeft{"ar"};

// Where a language's right word is longer than the design's English allows, its controls grow within
// the dialog: language, {the buttons, the speed's label}; the buttons widen together, for the longest
// caption. Everywhere else the dialog keeps the design's rectangles.
const std::map<std::string, std::pair<bool, bool>> Wider = {
    {"de", {true, false}},    {"es", {true, true}},  {"it", {true, false}}, {"pt_BR", {true, true}},
    {"pl", {true, false}},    {"ru", {false, true}}, {"uk", {true, true}},  {"ja", {true, true}},
    {"zh_CN", {false, true}}, {"nl", {true, true}},  {"tr", {true, false}}, {"cs", {false, true}},
    {"sv", {true, true}},
};

TEST_P(Translated, OnlyTheLanguagesThatNeedItGetWiderControls) {
    const auto found = Wider.find(GetParam());
    const auto [buttons, label] = found != Wider.end() ? found->second : std::pair{false, false};
    TOptionDialog dialog(nullptr, 1.0);
    dialog.CreateControls();
    // Read in the design's own direction: a mirrored dialog's left is its right.
    const bool mirrored = RightToLeft.count(GetParam()) != 0;
    const auto left = [&](const QWidget* control) {
        return mirrored ? dialog.width() - control->geometry().right() - 1 : control->x();
    };
    for (const QWidget* button :
         {dialog.Ok_Button.Get(), dialog.Cancel_Button.Get(), dialog.Default_Button.Get()}) {
        EXPECT_EQ(button->width() > 97, buttons) << button->width();
        // Clear of the check boxes, which end at 305, and of the dialog's edge at 432.
        EXPECT_GE(left(button), 309) << left(button);
        EXPECT_LE(left(button) + button->width(), 428) << left(button) + button->width();
    }
    EXPECT_EQ(dialog.Speed_Label1->width() > 87, label) << dialog.Speed_Label1->width();
    // The box and the unit move over by as much; the unit still ends where the check boxes do.
    EXPECT_EQ(left(dialog.Speed_Edit) - dialog.Speed_Label1->width(), 120 - 87);
    EXPECT_EQ(left(dialog.Speed_Label2) + dialog.Speed_Label2->width(),
              left(dialog.Sound_ChkBox) + dialog.Sound_ChkBox->width());
}

TEST_P(Translated, MenusAreTranslatedWithEveryGlyphDrawn) {
    for (QAction* title : form->menuBar()->actions()) {
        EXPECT_EQ(MissingGlyphs(title->text(), form->menuBar()->font()), 0) << title->text().toStdString();
        for (QAction* item : title->menu()->actions()) {
            EXPECT_EQ(MissingGlyphs(item->text(), title->menu()->font()), 0) << item->text().toStdString();
        }
    }
    EXPECT_NE(form->MainMenu_Game->title(), QStringLiteral("&Game"));
    EXPECT_NE(form->MainMenu_Game_Exit->text(), QStringLiteral("E&xit"));
    // Qt's own words too: the shortcut's key name in a menu item comes from Qt's translation.
    EXPECT_FALSE(form->MainMenu_Game_Start->shortcut().toString(QKeySequence::NativeText).isEmpty());
}

TEST_P(Translated, ARightToLeftLanguageMirrorsTheMenusButNeverThePlayfield) {
    const bool mirrored = RightToLeft.count(GetParam()) != 0;
    EXPECT_EQ(LayoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    form->show();
    QMenuBar* bar = form->menuBar();
    const QRect gameTitle = bar->actionGeometry(form->MainMenu_Game->menuAction());
    const QRect helpTitle = bar->actionGeometry(form->MainMenu_Help->menuAction());
    ASSERT_FALSE(gameTitle.isEmpty());
    // Help at the left of Game where the language reads from the right, as its desktop lays a menu bar.
    EXPECT_EQ(helpTitle.left() < gameTitle.left(), mirrored)
        << "Game at " << gameTitle.left() << ", Help at " << helpTitle.left();
    EXPECT_EQ(form->MainMenu_Game->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    // The board, its cells and the status strip: the same picture whatever the language.
    EXPECT_EQ(form->client->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->client->geometry().left(), 0);
}

// Every control of every language stands where the design puts it, mirrored where the language reads
// from the right, but for those that Wider says grow.
TEST_P(Translated, ControlsStandWhereTheDesignPutsThemUnlessTheLanguageNeedsMoreRoom) {
    const auto inAbout = [](const std::string& name) {
        return name.starts_with("Message") || name == "OkButton";
    };
    const bool mirrored = RightToLeft.count(GetParam()) != 0;
    const auto found = Wider.find(GetParam());
    const auto [buttons, label] = found != Wider.end() ? found->second : std::pair{false, false};
    std::set<std::string> grown;
    if (buttons) {
        grown.insert({"Ok_Button", "Cancel_Button", "Default_Button"});
    }
    if (label) {
        grown.insert({"Speed_Label1", "Speed_Edit", "Speed_Label2"});
    }
    for (const int pixelsPerInch : {96, 120, 144}) {
        const auto designed = dialogPlaces(pixelsPerInch, true);
        const auto shown = dialogPlaces(pixelsPerInch, false);
        ASSERT_EQ(shown.size(), designed.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& [name, place] = shown[i];
            const std::string where = GetParam() + " at " + std::to_string(pixelsPerInch) + ": " + name;
            const int width = inAbout(name) ? aboutWidth : optionsWidth;
            QRect expected = designed[i].second;
            if (mirrored) {
                expected.moveLeft(width - expected.right() - 1);
            }
            if (grown.count(name) == 0) {
                EXPECT_EQ(place, expected) << where;
                continue;
            }
            // A grown control keeps its row and stays inside the dialog, clear of every other control.
            EXPECT_EQ(place.top(), expected.top()) << where;
            EXPECT_EQ(place.height(), expected.height()) << where;
            EXPECT_GE(place.left(), 0) << where;
            EXPECT_LE(place.right(), width - 1) << where;
            for (std::size_t j = 0; j < shown.size(); ++j) {
                const bool sameDialog = inAbout(shown[j].first) == inAbout(name);
                if (j != i && sameDialog && shown[j].first != "MessageBevel") {
                    EXPECT_FALSE(place.intersects(shown[j].second)) << where << " over " << shown[j].first;
                }
            }
        }
    }
}

// The digits each language counts with where they are not 0-9.
const std::map<std::string, QString> OwnDigits{{"ar", QStringLiteral("٠١٢٣٤٥٦٧٨٩")}};

TEST_P(Translated, TheStatusLineAndTheSpeedBoxWriteTheSameDigits) {
    const auto shown = [](const GameText& text) {
        return QCoreApplication::translate(text.context, text.english);
    };
    const QString digits = shown(text::Digits);
    EXPECT_EQ(digits,
              OwnDigits.count(GetParam()) != 0 ? OwnDigits.at(GetParam()) : QStringLiteral("0123456789"));
    ASSERT_EQ(digits.size(), 10);
    for (int value = 0; value < 10; ++value) {
        EXPECT_EQ(digits[value].digitValue(), value) << GetParam();
    }
    const auto written = [&](const char* ascii) {
        QString out;
        for (const char* c = ascii; *c != '\0'; ++c) {
            out += digits[*c - '0'];
        }
        return out;
    };
    EXPECT_EQ(StatusText({StatusKind::Score, 905}), shown(text::StatusScore).replace("%1", written("905")));
    EXPECT_EQ(StatusText({StatusKind::GameOver, 12, 345}),
              shown(text::StatusGameOver).replace("%1", written("12")).replace("%2", written("345")));
    TOptionDialog dialog(nullptr, 1.0);
    AppSystemOption options;
    options.speed = 275;
    dialog.SetOptions(options);
    EXPECT_EQ(dialog.Speed_Edit->text(), written("275"));
    EXPECT_EQ(dialog.GetOptions().speed, 275);
    // 0-9 too, as every keyboard types them.
    dialog.Speed_Edit->setText(QStringLiteral("310"));
    EXPECT_EQ(dialog.GetOptions().speed, 310);
}

// A message box says the dialogs' words on its buttons, in every language Qt's own translations may
// lack, and lays them out as the language reads: OK at the right of Cancel where it reads from the right.
TEST_P(Translated, MessageBoxesSayTheDialogsWordsAndReadAsTheLanguage) {
    const auto shown = [](const GameText& text) {
        return QCoreApplication::translate(text.context, text.english);
    };
    const bool mirrored = RightToLeft.count(GetParam()) != 0;
    ModalScript modals;
    modals.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->text(), shown(text::OptionOk));
        EXPECT_EQ(cancel->text(), shown(text::OptionCancel));
        EXPECT_EQ(box->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        // Where the desktop's style puts OK, mirrored for a language read from the right.
        const int okLeft = ok->mapTo(box, QPoint(0, 0)).x();
        const int cancelLeft = cancel->mapTo(box, QPoint(0, 0)).x();
        QMessageBox english;
        english.setLayoutDirection(Qt::LeftToRight);
        QAbstractButton* englishOk = english.addButton(QMessageBox::Ok);
        QAbstractButton* englishCancel = english.addButton(QMessageBox::Cancel);
        english.show();
        const bool okFirst =
            englishOk->mapTo(&english, QPoint(0, 0)).x() < englishCancel->mapTo(&english, QPoint(0, 0)).x();
        english.hide();
        EXPECT_EQ(okLeft < cancelLeft, okFirst != mirrored) << okLeft << " and " << cancelLeft;
        cancel->click();
    });
    EXPECT_EQ(MessageBox(form.get(), shown(text::HelpSure), shown(text::HelpCaption),
                         MB_OKCANCEL | MB_ICONQUESTION),
              2);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Translated, ::testing::ValuesIn(languages()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });
