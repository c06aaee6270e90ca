// The initialization file on disk: numbers as the game reads them, and writes that never damage it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/IniFile.h"
#include "settings/IniFileError.h"

namespace {

// A file that cannot be opened yields "<missing>" instead of an empty string, so a comparison can
// tell an absent file from an empty one.
std::string readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll().toStdString();
}

// The ASSERT returns from this helper alone: the failure is recorded, but the calling test goes
// on. Truncate drops the old text, so a shorter text leaves no tail of a longer one. The QFile
// goes out of scope here, which flushes and closes it before an IniFile opens the same path.
void writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Googletest builds a new fixture for each test, so no test sees a file left by another, and the
// folder is removed together with the fixture.
class IniFileOnDisk : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // This only names the file. Tests that need it write it first, and the others rely on its
    // absence.
    QString path() const { return folder.filePath(QStringLiteral("settings.ini")); }
    std::string pathBytes() const { return QFile::encodeName(path()).toStdString(); }
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would also show.
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_F(IniFileOnDisk, ReadsNumbersAsTheConversionDoes) {
    const struct {
        const char* text;
        // The fallback also marks refused texts. For example, 2147483648 is one above INT_MAX and
        // must come back as -1, not wrapped to a negative number; "12abc" must not be cut down to
        // 12.
        std::int32_t expected; // with -1 as the fallback
    } cases[] = {
        {"10", 10},
        {" -5 ", -5},
        {"+7", 7},
        {"$1F", 31},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", -1},
        {"yes", -1},
        {"", -1},
        {"1.5", -1},
        {"0", 0},
        {"12abc", -1},
    };
    for (const auto& c : cases) {
        // The text goes in unchanged after the equals sign, so " -5 " makes the line "k= -5 " and
        // tests the blanks too. The file is written before the IniFile is built, and both are new
        // for each row.
        writeBytes(path(), std::string("[s]\nk=") + c.text + "\n");
        IniFile file(pathBytes());
        EXPECT_EQ(file.ReadInteger("s", "k", -1), c.expected) << "\"" << c.text << "\"";
    }
}

// Reading with both defaults separates a number from a fallback: "2" gives true both times, while
// "yes" follows the default and gives true, then false. "false" is no number either, so it reads
// as true when true is the default.
TEST_F(IniFileOnDisk, ReadsBooleansAsNumbers) {
    const struct {
        const char* text;
        bool whenTrueByDefault;
        bool whenFalseByDefault;
    } cases[] = {
        {"1", true, true},    {"0", false, false},    {"2", true, true}, {"-1", true, true},
        {"yes", true, false}, {"false", true, false}, {"", true, false},
    };
    for (const auto& c : cases) {
        writeBytes(path(), std::string("[s]\nb=") + c.text + "\n");
        IniFile file(pathBytes());
        EXPECT_EQ(file.ReadBool("s", "b", true), c.whenTrueByDefault) << c.text;
        EXPECT_EQ(file.ReadBool("s", "b", false), c.whenFalseByDefault) << c.text;
    }
}

TEST_F(IniFileOnDisk, AMissingFileReadsAsDefaultsAndIsNotCreatedByReading) {
    IniFile file(pathBytes());
    EXPECT_EQ(file.ReadInteger("system", "speed", 100), 100);
    EXPECT_TRUE(file.ReadBool("system", "sound", true));
    // With no write before it, UpdateFile has nothing to save, so neither the file nor a temporary
    // one may appear.
    file.UpdateFile();
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(IniFileOnDisk, ChangesReachTheDiskWithUpdateFileOnly) {
    writeBytes(path(), "[s]\nk=1\n");
    IniFile file(pathBytes());
    // The new value is held in memory: the read below sees -42 while the disk still has k=1, until
    // UpdateFile is called.
    file.WriteInteger("s", "k", -42);
    file.WriteBool("s", "b", false);
    EXPECT_EQ(file.ReadInteger("s", "k", 0), -42);
    EXPECT_EQ(readBytes(path()), "[s]\nk=1\n");
    file.UpdateFile();
    // The line of k is edited in place, the missing key b is added after it, and false is written
    // as 0.
    EXPECT_EQ(readBytes(path()), "[s]\nk=-42\nb=0\n");
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("settings.ini")});
}

TEST_F(IniFileOnDisk, AFileWithoutChangesIsNotRewritten) {
    writeBytes(path(), "[s]\nk=5\n");
    struct stat before {};
    ASSERT_EQ(::stat(pathBytes().c_str(), &before), 0);
    IniFile file(pathBytes());
    // Storing the 5 that is already there is no change, so the UpdateFile that follows has nothing
    // to write.
    file.WriteInteger("s", "k", 5);
    file.UpdateFile();
    struct stat after {};
    ASSERT_EQ(::stat(pathBytes().c_str(), &after), 0);
    // A save that put a new file in the old one's place would give the path another inode, so an
    // equal number shows that no such swap took place.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(IniFileOnDisk, ReplacingKeepsTheModeAndALink) {
    const QString target = folder.filePath(QStringLiteral("kept.ini"));
    writeBytes(target, "[s]\nk=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    // The first argument is the file and the second the link, so path() becomes a link to kept.ini
    // and the IniFile below opens the settings through it.
    ASSERT_TRUE(QFile::link(target, path()));

    IniFile file(pathBytes());
    file.WriteInteger("s", "k", 2);
    file.UpdateFile();

    // If the save had replaced the link itself, path() would now be a plain file and kept.ini
    // would still hold k=1.
    EXPECT_EQ(QFileInfo(path()).symLinkTarget(), target);
    EXPECT_EQ(readBytes(target), "[s]\nk=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    // The mask strips the file-type bits from st_mode and leaves the permission bits. 0640 differs
    // from the usual 0644, so a new file made with default permissions would be noticed.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(IniFileOnDisk, AFileThatCannotBeWrittenRefusesTheFirstWrite) {
    const std::string stored = "[s]\nk=1\n";
    const struct {
        const char* what;
        std::function<void(const QString& folder, const QString& file)> prepare;
        // Without this, the next row could not rewrite a file left at 0444, and the temporary
        // folder could not be emptied while it is at 0555.
        std::function<void(const QString& folder, const QString& file)> undo;
    } cases[] = {
        {"read-only file",
         [](const QString&, const QString& file) { ::chmod(QFile::encodeName(file).constData(), 0444); },
         [](const QString&, const QString& file) { ::chmod(QFile::encodeName(file).constData(), 0644); }},
        {"read-only folder",
         [](const QString& dir, const QString&) { ::chmod(QFile::encodeName(dir).constData(), 0555); },
         [](const QString& dir, const QString&) { ::chmod(QFile::encodeName(dir).constData(), 0755); }},
    };
    for (const auto& c : cases) {
        writeBytes(path(), stored);
        c.prepare(folder.path(), path());
        // The permissions are taken away before the IniFile is built, but reading still works in
        // both rows: 0444 and 0555 keep the read bits.
        IniFile file(pathBytes());
        EXPECT_EQ(file.ReadInteger("s", "k", 0), 1) << c.what;
        EXPECT_THROW(file.WriteInteger("s", "k", 2), IniFileError) << c.what;
        EXPECT_NO_THROW(file.UpdateFile()) << c.what << ": nothing was accepted, so nothing is pending";
        c.undo(folder.path(), path());
        EXPECT_EQ(readBytes(path()), stored) << c.what;
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("settings.ini")}) << c.what;
    }
}

TEST_F(IniFileOnDisk, AFileThatCannotBeReadIsNeverReplaced) {
    // A folder in the file's place stands for any file that is there but cannot be read.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.ini")));
    IniFile file(pathBytes());
    // The unreadable entry reads as the fallback 3, like a missing file, but the write below must
    // be refused, since saving would replace something whose content is unknown.
    EXPECT_EQ(file.ReadInteger("s", "k", 3), 3);
    EXPECT_THROW(file.WriteInteger("s", "k", 2), IniFileError);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(IniFileOnDisk, AMissingFolderRefusesTheFirstWrite) {
    IniFile file(QFile::encodeName(folder.filePath(QStringLiteral("gone/settings.ini"))).toStdString());
    EXPECT_EQ(file.ReadInteger("s", "k", 3), 3);
    EXPECT_THROW(file.WriteInteger("s", "k", 2), IniFileError);
    // The refused write must not have made the folder "gone" on the way.
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(IniFileOnDisk, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    // A file-size limit below the file's size makes the write stop part of the way, as a full disk does.
    std::string stored = "[value]\nhighscore=57\n[other]\n";
    // Padding goes on until the text is at least 64 KiB. Each key is named after the length so
    // far, starting with key29, so no two keys are equal.
    while (stored.size() < 64 * 1024) {
        stored += "key" + std::to_string(stored.size()) + "=some value kept by another program\n";
    }
    writeBytes(path(), stored);

    IniFile file(pathBytes());
    // 58 is as long as 57, so the text to be saved has the same size as the stored one and lies
    // well above the limit set below.
    file.WriteInteger("value", "highscore", 58);

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the code under test can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit goes down, to a quarter of the file's minimum size. The hard limit
    // stays, so the process may raise the soft one again afterwards.
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, so the result is just noted here and checked after
    // limit and signal handler are back.
    bool failed = false;
    try {
        file.UpdateFile();
    } catch (const IniFileError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(readBytes(path()), stored);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("settings.ini")})
        << "no half-written file left behind";

    // The change is still pending and goes through once the disk has room again.
    file.UpdateFile();
    // A new IniFile reads from the disk, so 58 shows that the retried save arrived and is not just
    // held in memory by the first object.
    EXPECT_EQ(IniFile(pathBytes()).ReadInteger("value", "highscore", 0), 58);
}

} // namespace
