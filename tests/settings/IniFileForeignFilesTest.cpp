// Initialization files that other programs wrote: read without harm, and rewritten one key at a time
// with every other byte left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "settings/IniFile.h"
#include "settings/IniText.h"

namespace {

// Runs the initialization file code over files it did not write: samples found on the system and
// one produced by Python's configparser. Work is done on copies in a temporary folder, which are
// compared with the original bytes line by line after a single key is rewritten, or as a whole
// after reading alone. The parsed text serves as the reference for what each key should still read
// as, and tests skip themselves when the machine has no samples or no Python.
std::string readBytes(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened from looking like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

// Each line keeps its own newline, so line endings can be compared too: "a=1\r\nb" gives "a=1\r\n"
// and "b". Empty text gives no lines, a final newline adds no empty one, and so no returned line
// is ever empty.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t newline = text.find('\n', begin);
        const std::size_t end = newline == std::string::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}

// Initialization-format files shipped by the system's packages: unit files, desktop entries, .ini files.
QStringList systemIniFiles() {
    QStringList found;
    const struct {
        const char* folder;
        const char* pattern;
    } places[] = {
        {"/usr/lib/systemd/system", "*.service"},
        {"/usr/share/applications", "*.desktop"},
        {"/etc/xdg/autostart", "*.desktop"},
        {"/usr/share/doc", "*.ini"},
    };
    for (const auto& place : places) {
        QDirIterator it(QString::fromUtf8(place.folder), {QString::fromUtf8(place.pattern)}, QDir::Files,
                        QDirIterator::Subdirectories);
        // At most 12 files from each of the four places, so 48 in all. A folder that does not
        // exist simply yields none.
        for (int taken = 0; it.hasNext() && taken < 12; ++taken) {
            found << it.next();
        }
    }
    return found;
}

// Copies the file, rewrites one of its keys through IniFile and checks that only that line changed.
// Returns whether the file had a key to rewrite.
bool checkRewriteOfOneKey(const QString& original, const QTemporaryDir& folder) {
    SCOPED_TRACE(original.toStdString());
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    // QFile::copy refuses to overwrite, so the copy left by the previous file has to go first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(original, copy));
    // The copy takes over the original's permissions, which may be read-only, and it must be
    // writable for the rewrite.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    const std::string before = readBytes(copy);
    const IniText parsed(before);

    // The first key that a lookup reaches and that this program could write again.
    const std::vector<IniText::Entry> entries = parsed.Entries();
    // Points into `entries`, which therefore has to stay unchanged until the end of the function.
    const IniText::Entry* chosen = nullptr;
    for (const IniText::Entry& entry : entries) {
        // Comparing with Find passes over a repeated key whose value is not the one a lookup
        // returns, because the write could then land on another line. A value that is already
        // 424242 is passed over as well: rewriting it would change no line, and the count below
        // expects one.
        if (IsValidSectionName(entry.section) && IsValidKeyName(entry.key) &&
            parsed.Find(entry.section, entry.key) == entry.value && entry.value != "424242") {
            chosen = &entry;
            break;
        }
    }
    if (chosen == nullptr) {
        // Not a failure: the caller counts how many files had a usable key.
        return false;
    }

    const std::string path = QFile::encodeName(copy).toStdString();
    IniFile file(path);
    file.WriteInteger(chosen->section, chosen->key, 424242);
    file.UpdateFile();
    const std::string after = readBytes(copy);

    const auto oldLines = splitLines(before);
    const auto newLines = splitLines(after);
    EXPECT_EQ(oldLines.size(), newLines.size());
    // The loop below indexes both lists with one counter, so it needs equal lengths. The mismatch
    // has already been reported, and true still says that a key was found.
    if (oldLines.size() != newLines.size()) {
        return true;
    }
    int changed = 0;
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        if (oldLines[i] == newLines[i]) {
            continue;
        }
        ++changed;
        // Everything up to and including the equals sign must survive. For "speed = 250" that is
        // "speed =", so the spacing after the sign is not checked here.
        const std::size_t equals = oldLines[i].find('=');
        EXPECT_NE(equals, std::string::npos);
        EXPECT_EQ(newLines[i].substr(0, equals + 1), oldLines[i].substr(0, equals + 1))
            << "the key part stays";
        EXPECT_NE(newLines[i].find("424242"), std::string::npos);
        // The changed line must keep its kind of ending: none on an unterminated last line, a bare
        // newline, or a carriage return and newline.
        EXPECT_EQ(newLines[i].back() == '\n', oldLines[i].back() == '\n');
        EXPECT_EQ(newLines[i].ends_with("\r\n"), oldLines[i].ends_with("\r\n"));
    }
    EXPECT_EQ(changed, 1);

    // Every other key still reads as it did.
    const IniText reread(after);
    for (const IniText::Entry& entry : entries) {
        if (IsValidSectionName(entry.section) && IsValidKeyName(entry.key) &&
            !(entry.section == chosen->section && entry.key == chosen->key)) {
            // Both sides go through Find instead of using the entry's own value, since for a
            // repeated key a lookup may return a different entry.
            EXPECT_EQ(reread.Find(entry.section, entry.key), parsed.Find(entry.section, entry.key))
                << entry.section << "/" << entry.key;
        }
    }
    // A fresh IniFile reads the value back from disk; the default of 0 would show that the key was
    // not found.
    EXPECT_EQ(IniFile(path).ReadInteger(chosen->section, chosen->key, 0), 424242);
    return true;
}

TEST(IniFileWithForeignFiles, SystemFilesSurviveARewriteOfOneKey) {
    const QStringList files = systemIniFiles();
    if (files.isEmpty()) {
        GTEST_SKIP() << "no initialization files found on this machine";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int rewritten = 0;
    for (const QString& original : files) {
        rewritten += checkRewriteOfOneKey(original, folder) ? 1 : 0;
    }
    // More than half must have been rewritten, so that the test cannot pass by finding no keys: of
    // 48 files, at least 25.
    EXPECT_GT(rewritten, files.size() / 2) << "most of these files hold keys";
}

TEST(IniFileWithForeignFiles, ReadingNeverChangesAFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& original : systemIniFiles()) {
        const QString copy = folder.filePath(QStringLiteral("copy.ini"));
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(original, copy));
        const std::string before = readBytes(copy);
        IniFile file(QFile::encodeName(copy).toStdString());
        for (const IniText::Entry& entry : IniText(before).Entries()) {
            // The result does not matter, as many values are not numbers. The point is that failed
            // conversions and defaults leave nothing for UpdateFile to write.
            file.ReadInteger(entry.section, entry.key, 0);
        }
        file.UpdateFile();
        EXPECT_EQ(readBytes(copy), before) << original.toStdString();
    }
}

// Python's configparser writes "key = value" with blank lines between sections and its own DEFAULT.
constexpr const char* ConfigParserScript = R"(
import configparser, sys
folder = sys.argv[1]
config = configparser.ConfigParser()
config['DEFAULT'] = {'ServerAliveInterval': '45', 'Compression': 'yes'}
config['system'] = {'speed': '250', 'sound': '0', 'url': 'http://example.invalid/?a=b', 'empty': ''}
config['Value'] = {'highscore': '-17', 'left': '$10', 'note': 'two words'}
config['other.section'] = {'Path': '/tmp/x'}
with open(folder + '/written.ini', 'w') as out:
    config.write(out)
with open(folder + '/expected.txt', 'w') as out:
    for name in config.sections():
        for key, value in config.items(name, raw=True):
            if key in config[name] and key not in config.defaults():
                out.write(name + '\t' + key + '\t' + value + '\n')
)";

TEST(IniFileWithForeignFiles, ReadsWhatPythonsConfigParserWrote) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Waits for Python to end. With -c, the folder arrives in the script as sys.argv[1].
    ASSERT_EQ(QProcess::execute(python,
                                {QStringLiteral("-c"), QString::fromUtf8(ConfigParserScript), folder.path()}),
              0);
    const QString written = folder.filePath(QStringLiteral("written.ini"));

    // Every key reads as configparser holds it.
    IniFile file(QFile::encodeName(written).toStdString());
    const IniText text(readBytes(written));
    int compared = 0;
    for (const std::string& line : splitLines(readBytes(folder.filePath(QStringLiteral("expected.txt"))))) {
        // Each expected line is section, tab, key, tab, value, newline. For
        // "Value\thighscore\t-17\n" the tabs are at 5 and 15 and the size is 20, so the value has
        // 20 - 15 - 2 = 3 characters; the 2 drops the second tab and the newline. An empty value
        // gives length 0.
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = line.find('\t', tab1 + 1);
        const std::string section = line.substr(0, tab1);
        const std::string key = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string value = line.substr(tab2 + 1, line.size() - tab2 - 2);
        EXPECT_EQ(text.Find(section, key), value) << section << "/" << key;
        ++compared;
    }
    // Four keys in system, three in Value and one in other.section; the script leaves out those of
    // DEFAULT. The count also catches an empty list, which would compare nothing.
    EXPECT_EQ(compared, 8);
    // The names differ in case from the written ones, so lookups have to ignore it. Defaults are
    // chosen to differ from the stored values, and "$10" is hexadecimal for 16.
    EXPECT_EQ(file.ReadInteger("SYSTEM", "Speed", 0), 250);
    EXPECT_FALSE(file.ReadBool("system", "sound", true));
    EXPECT_EQ(file.ReadInteger("value", "highscore", 0), -17);
    EXPECT_EQ(file.ReadInteger("value", "left", 0), 16);

    // Works on copy.ini in the same folder, so written.ini itself is left alone.
    EXPECT_TRUE(checkRewriteOfOneKey(written, folder));
}

} // namespace
