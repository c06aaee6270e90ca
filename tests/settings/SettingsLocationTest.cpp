// Where the settings live: beside the game where its folder can be written, otherwise in the player's
// own copy, which starts from the file beside the game and never writes the game's folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "settings/IniFile.h"
#include "settings/IniFileError.h"
#include "settings/SettingsLocation.h"

namespace {

std::string readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

// The parent folders are made first, so a test can write a deep path such as
// home/.config/vornidel/settings.ini in one call.
void writeBytes(const QString& path, const std::string& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The system calls and the settings code take file names as bytes, so each QString path passes
// through here in the encoding that Qt uses for file names.
std::string bytesOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Gives the permission bits without the file type, and 0 for a path that cannot be looked up.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Every entry under a folder with its mode and bytes, to show that nothing there changed.
std::string snapshot(const QString& folder) {
    // An entry gives a line with its path and its mode in decimal, so 0644 shows as 420, and a
    // file's bytes follow. A folder that does not exist gives an empty text, so a missing home
    // compares equal before and after.
    std::string all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext()) {
        paths << it.next();
    }
    // QDirIterator promises no order, so without sorting two snapshots of the same folder could
    // differ.
    paths.sort();
    for (const QString& path : paths) {
        all += path.toStdString() + " " + std::to_string(modeOf(path)) + "\n";
        if (QFileInfo(path).isFile()) {
            all += readBytes(path);
        }
    }
    return all;
}

// Write bits off, the way a system-wide install or a careful player leaves a place; root obeys them too.
class ReadOnlyPlaces {
public:
    // Undone in reverse order, so a path that was made read-only twice ends with the mode it had
    // first.
    ~ReadOnlyPlaces() {
        for (auto it = places_.rbegin(); it != places_.rend(); ++it) {
            ::chmod(it->first.c_str(), it->second);
        }
    }
    // The old mode is noted before the change, for the destructor. Taking off 0222 turns 0644 into
    // 0444 and 0755 into 0555: reading and entering still work, writing does not. The path must
    // exist already.
    void make(const QString& path) {
        const std::string bytes = bytesOf(path);
        const mode_t mode = modeOf(path);
        places_.emplace_back(bytes, mode);
        ASSERT_EQ(::chmod(bytes.c_str(), mode & ~0222), 0) << bytes;
    }

private:
    std::vector<std::pair<std::string, mode_t>> places_;
};

// The two texts differ in speed, line endings and comment, so the result tells which one was used:
// 250 comes from the packaged defaults, 300 from the player's copy, and 100 from neither.
const std::string Packaged = "; an administrator's defaults\r\n[system]\r\nspeed=250\r\nsound=0\r\n";
const std::string Players = "[system]\nspeed=300\n; the player's own note\n";

// Each row builds a game folder, a home and the two environment values, asks for the location, and
// then plays a read and a save on it. The checks cover the chosen paths, the speed read, whether
// the save worked, and that the places not chosen stay as they were.
TEST(SettingsLocation, WhereTheSettingsAreReadAndWritten) {
    // Unset is passed as a null pointer and Empty as "". Both lead to the copy in the home, as a
    // relative path does.
    enum class Xdg { Unset, Absolute, Relative, Empty };
    // Missing passes a full path to a folder that was not made, while Unset passes a null pointer
    // although the folder exists.
    enum class Home { Folder, ReadOnly, Unset, Relative, Missing };
    enum class Place { Beside, XdgCopy, HomeCopy };
    const struct {
        const char* what;
        bool besideFile;
        bool folderReadOnly;
        bool fileReadOnly;
        Xdg xdg;
        Home home;
        bool playersCopy; // a copy of the player's own already stands where the choice points
        Place path;
        // Whether a save gets through. A chosen path need not be writable: with a read-only home
        // the copy's path is still chosen, and the save is refused.
        bool written;
    } cases[] = {
        {"writable folder", true, false, false, Xdg::Absolute, Home::Folder, false, Place::Beside, true},
        {"writable folder, no file yet", false, false, false, Xdg::Absolute, Home::Folder, false,
         Place::Beside, true},
        {"read-only folder", true, true, false, Xdg::Absolute, Home::Folder, false, Place::XdgCopy, true},
        // Pinned by the player: read where it is, written nowhere.
        {"read-only file", true, false, true, Xdg::Absolute, Home::Folder, false, Place::Beside, false},
        {"read-only file, XDG_CONFIG_HOME unset", true, false, true, Xdg::Unset, Home::Folder, false,
         Place::Beside, false},
        {"read-only file in a read-only folder", true, true, true, Xdg::Absolute, Home::Folder, false,
         Place::XdgCopy, true},
        {"read-only folder without a file", false, true, false, Xdg::Absolute, Home::Folder, false,
         Place::XdgCopy, true},
        {"read-only folder, the player's copy there", true, true, false, Xdg::Absolute, Home::Folder, true,
         Place::XdgCopy, true},
        {"XDG_CONFIG_HOME unset", true, true, false, Xdg::Unset, Home::Folder, false, Place::HomeCopy, true},
        {"XDG_CONFIG_HOME relative", true, true, false, Xdg::Relative, Home::Folder, false, Place::HomeCopy,
         true},
        {"XDG_CONFIG_HOME empty", true, true, false, Xdg::Empty, Home::Folder, false, Place::HomeCopy, true},
        {"XDG_CONFIG_HOME unset, the player's copy there", true, true, false, Xdg::Unset, Home::Folder, true,
         Place::HomeCopy, true},
        {"XDG_CONFIG_HOME absolute needs no HOME", true, true, false, Xdg::Absolute, Home::Unset, false,
         Place::XdgCopy, true},
        {"read-only home", true, true, false, Xdg::Unset, Home::ReadOnly, false, Place::HomeCopy, false},
        {"read-only home with the player's copy", true, true, false, Xdg::Unset, Home::ReadOnly, true,
         Place::HomeCopy, false},
        {"no HOME", true, true, false, Xdg::Unset, Home::Unset, false, Place::Beside, false},
        {"HOME relative", true, true, false, Xdg::Relative, Home::Relative, false, Place::Beside, false},
        {"HOME missing", true, true, false, Xdg::Unset, Home::Missing, false, Place::Beside, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString game = root.filePath(QStringLiteral("game"));
        const QString home = root.filePath(QStringLiteral("home"));
        const QString xdg = root.filePath(QStringLiteral("xdg"));
        const QString beside = game + QStringLiteral("/settings.ini");
        const QString xdgCopy = xdg + QStringLiteral("/vornidel/settings.ini");
        const QString homeCopy = home + QStringLiteral("/.config/vornidel/settings.ini");
        const QString expectedPath = c.path == Place::Beside    ? beside
                                     : c.path == Place::XdgCopy ? xdgCopy
                                                                : homeCopy;

        ASSERT_TRUE(QDir().mkpath(game));
        if (c.besideFile) {
            writeBytes(beside, Packaged);
        }
        if (c.home != Home::Missing) {
            ASSERT_TRUE(QDir().mkpath(home));
        }
        if (c.playersCopy) {
            // The rows with a copy all expect one of the two places for the player's own, so this
            // never overwrites the file beside the game.
            writeBytes(expectedPath, Players);
        }
        // Declared after root and so destroyed before it: the write bits are back when the
        // temporary folder is deleted. It comes after the files above are written, which need
        // those bits.
        ReadOnlyPlaces readOnly;
        if (c.fileReadOnly) {
            readOnly.make(beside);
        }
        if (c.folderReadOnly) {
            readOnly.make(game);
        }
        if (c.home == Home::ReadOnly) {
            for (const QString& place : {home, home + QStringLiteral("/.config"),
                                         home + QStringLiteral("/.config/vornidel"), homeCopy}) {
                // Without a copy just the home exists at this point. With one, its folders and the
                // file exist too, and all four lose their write bits.
                if (QFileInfo::exists(place)) {
                    readOnly.make(place);
                }
            }
        }
        // Taken after the modes were changed, so the preparation itself does not count as a
        // difference.
        const std::string gameBefore = snapshot(game);
        const std::string homeBefore = snapshot(home);

        // Unset and Empty both give an empty string here; the call below tells them apart by
        // passing a null pointer for Unset. The strings are named variables so that their c_str()
        // stays valid during the call.
        const std::string xdgValue = c.xdg == Xdg::Absolute   ? bytesOf(xdg)
                                     : c.xdg == Xdg::Relative ? std::string("relative/config")
                                                              : std::string();
        const std::string homeValue = c.home == Home::Relative ? std::string("relative/home") : bytesOf(home);
        const SettingsLocation chosen =
            ChooseSettingsLocation(bytesOf(game), c.xdg == Xdg::Unset ? nullptr : xdgValue.c_str(),
                                   c.home == Home::Unset ? nullptr : homeValue.c_str());
        EXPECT_EQ(chosen.path, bytesOf(expectedPath));
        // Beside the game the file needs no defaults, so that path is empty. For a copy it names
        // the file beside the game, even in the row where no such file exists.
        EXPECT_EQ(chosen.defaultsPath, c.path == Place::Beside ? std::string() : bytesOf(beside));

        // What a run reads, and what its save leaves where.
        const std::string source = c.playersCopy ? Players : c.besideFile ? Packaged : std::string();
        const int storedSpeed = c.playersCopy ? 300 : c.besideFile ? 250 : 100;
        IniFile file(chosen.path, chosen.defaultsPath);
        EXPECT_EQ(file.ReadInteger("system", "speed", 100), storedSpeed);
        // The refusal may come from the write or from the update, and either one counts as not
        // saved.
        bool saved = true;
        try {
            file.WriteInteger("system", "speed", 400);
            file.UpdateFile();
        } catch (const IniFileError&) {
            saved = false;
        }
        EXPECT_EQ(saved, c.written);

        std::string expectedText = source.empty() ? "[system]\nspeed=100\n" : source;
        // Skipping the six characters of "speed=" leads to the number, and each of 250, 300 and
        // 100 is three digits long, so this replaces exactly the number. For an empty source the
        // text above supplies the section and key that a first save adds.
        expectedText.replace(expectedText.find("speed=") + 6, 3, "400");
        if (c.written) {
            EXPECT_EQ(readBytes(expectedPath), expectedText);
        }
        // The game's folder may change in one case alone, when the settings live there and the
        // save worked. The two checks below apply the same rule to the home and the XDG folder.
        if (c.path != Place::Beside || !c.written) {
            EXPECT_EQ(snapshot(game), gameBefore) << "the game's folder is never written";
        }
        if (c.path != Place::HomeCopy || !c.written) {
            EXPECT_EQ(snapshot(home), homeBefore);
        }
        if (c.path != Place::XdgCopy || !c.written) {
            // No step of the test makes this folder unless the copy belongs there, so its presence
            // would mean that a rejected place was still created.
            EXPECT_FALSE(QFileInfo::exists(xdg));
        }
        if (c.home == Home::Missing) {
            EXPECT_FALSE(QFileInfo::exists(home)) << "a missing home is not made";
        }
    }
}

// A scratch root holding a game folder with its defaults and a home for the player's copy.
struct PlayersCopy {
    // EXPECT is used because ASSERT contains a return with a value and does not compile in a
    // constructor. The game folder is not made here; it comes into being when a test writes the
    // defaults.
    PlayersCopy() {
        EXPECT_TRUE(root.isValid());
        EXPECT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("home"))));
    }
    QString at(const char* relative) const { return root.filePath(QString::fromUtf8(relative)); }
    QString defaults() const { return at("game/settings.ini"); }
    QString copy() const { return at("home/.config/vornidel/settings.ini"); }
    // Each call builds a new IniFile from the two paths, so a second call shows what is on the
    // disk and not what an earlier object holds.
    IniFile open() const { return IniFile(bytesOf(copy()), bytesOf(defaults())); }

    QTemporaryDir root;
};

TEST(PlayersCopyOnDisk, StartsFromTheDefaultsWithTheSameEditsAndMakesItsOwnFolders) {
    PlayersCopy scratch;
    writeBytes(scratch.defaults(), Packaged + "[value]\r\nhighscore=3\r\n");
    ReadOnlyPlaces readOnly;
    // The defaults are read-only while their folder is not, so a copy that took over their mode
    // would fail the check for the owner's write bit below.
    readOnly.make(scratch.defaults());
    const std::string before = snapshot(scratch.at("game"));

    IniFile file = scratch.open();
    // There is no copy yet, so this 3 comes from the defaults.
    EXPECT_EQ(file.ReadInteger("value", "highscore", 0), 3);
    file.WriteInteger("value", "highscore", 12);
    file.WriteInteger("value", "left", -40);
    file.UpdateFile();

    // The copy holds the full defaults with the comment and CRLF. The score line is edited in
    // place and left=-40 is added behind it, as an edit of the defaults file itself would give.
    EXPECT_EQ(readBytes(scratch.copy()), Packaged + "[value]\r\nhighscore=12\r\nleft=-40\r\n");
    EXPECT_EQ(snapshot(scratch.at("game")), before);
    // The copy is the player's to change, whatever the defaults' mode; the folders made are private.
    EXPECT_EQ(modeOf(scratch.copy()) & 0200, 0200u);
    EXPECT_EQ(modeOf(scratch.at("home/.config")), 0700u);
    EXPECT_EQ(modeOf(scratch.at("home/.config/vornidel")), 0700u);
    EXPECT_EQ(QDir(scratch.at("home/.config/vornidel"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.ini")})
        << "no temporary file left behind";

    // From now on the copy is read, not the defaults.
    EXPECT_EQ(scratch.open().ReadInteger("value", "highscore", 0), 12);
}

TEST(PlayersCopyOnDisk, ASaveThatChangesNothingMakesNoCopy) {
    PlayersCopy scratch;
    writeBytes(scratch.defaults(), Packaged);
    IniFile file = scratch.open();
    // 250 and false are what the defaults already say, so nothing is pending, and UpdateFile makes
    // not even the .config folder.
    file.WriteInteger("system", "speed", 250);
    file.WriteBool("system", "sound", false);
    file.UpdateFile();
    EXPECT_FALSE(QFileInfo::exists(scratch.at("home/.config")));
}

TEST(PlayersCopyOnDisk, WhereTheCopyCannotBeWrittenTheFirstWriteRefusesAndNothingChanges) {
    const struct {
        const char* what;
        // Runs after the defaults are written. It gets the ReadOnlyPlaces object of its row, so
        // the modes it changes are restored when that row ends.
        std::function<void(const PlayersCopy&, ReadOnlyPlaces&)> prepare;
        int speedRead; // a copy that is not there reads as the defaults; one that cannot be read, as nothing
    } cases[] = {
        {"read-only home", [](const PlayersCopy& s, ReadOnlyPlaces& places) { places.make(s.at("home")); },
         250},
        // The copy's path runs through a file (ENOTDIR): no copy, not an unreadable one.
        {"a file where a folder goes",
         [](const PlayersCopy& s, ReadOnlyPlaces&) { writeBytes(s.at("home/.config"), "x"); }, 250},
        {"a copy that cannot be read",
         [](const PlayersCopy& s, ReadOnlyPlaces&) { ASSERT_TRUE(QDir().mkpath(s.copy())); }, 100},
        {"a read-only copy",
         [](const PlayersCopy& s, ReadOnlyPlaces& places) {
             // The speed 300 in this copy differs from the 250 of the defaults, so the row shows
             // that a read-only copy is still the one that is read.
             writeBytes(s.copy(), Players);
             places.make(s.copy());
         },
         300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayersCopy scratch;
        writeBytes(scratch.defaults(), Packaged);
        // Declared after scratch, so the modes are restored before the scratch folder is removed.
        ReadOnlyPlaces readOnly;
        c.prepare(scratch, readOnly);
        // This covers the whole root, game folder and home together, so a new folder, a temporary
        // file or a changed mode in either would show after the refused write.
        const std::string before = snapshot(scratch.root.path());

        IniFile file = scratch.open();
        EXPECT_EQ(file.ReadInteger("system", "speed", 100), c.speedRead);
        EXPECT_THROW(file.WriteInteger("system", "speed", 400), IniFileError);
        // The refused write left nothing pending, so this second step has nothing to save and must
        // not report the error again.
        EXPECT_NO_THROW(file.UpdateFile());
        EXPECT_EQ(snapshot(scratch.root.path()), before);
    }
}

} // namespace
