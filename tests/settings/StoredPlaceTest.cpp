// The window's place from the settings file: the centre is worked out (which may ask the window manager)
// only where the stored place is not used, and stands in for each coordinate that is missing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "settings/SettingsFile.h"

namespace {

struct PlaceCase {
    const char* name;
    const char* file;
    std::int32_t left;
    std::int32_t top;
    bool centreAsked;
};

TEST(StoredPlace, TheCentreIsAskedForOnlyWhereTheStoredPlaceIsNotUsed) {
    const PlaceCase cases[] = {
        {"a stored place", "[system]\nwindowPosition=1\n[value]\nleft=100\ntop=50\n", 100, 50, false},
        {"the position option off", "[system]\nwindowPosition=0\n[value]\nleft=100\ntop=50\n", 7, 9, true},
        {"no file", nullptr, 7, 9, true},
        {"no top", "[system]\nwindowPosition=1\n[value]\nleft=100\n", 100, 9, true},
        {"a left that is no number", "[system]\nwindowPosition=1\n[value]\nleft=x\ntop=50\n", 7, 50, true},
    };
    for (const PlaceCase& place : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const std::string path = folder.filePath(QStringLiteral("settings.ini")).toStdString();
        if (place.file != nullptr) {
            std::ofstream(path) << place.file;
        }
        int asked = 0;
        const StoredSettings stored = LoadSettingsFile({path, ""}, [&] {
            ++asked;
            return std::pair<std::int32_t, std::int32_t>{7, 9};
        });
        EXPECT_EQ(stored.left, place.left) << place.name;
        EXPECT_EQ(stored.top, place.top) << place.name;
        EXPECT_EQ(asked, place.centreAsked ? 1 : 0) << place.name;
    }
}

} // namespace
