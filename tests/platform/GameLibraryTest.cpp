// The game's own libraries: an entry point found, or null with one line saying what the game goes without
// and why, and nothing left loaded.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

#include "platform/FileSystem.h"
#include "platform/GameLibrary.h"

namespace {

struct LibraryCase {
    const char* library;
    const char* entry;
    bool found;
    const char* said; // what stderr must start with, empty when nothing is said
};

TEST(GameLibrary, FindsTheEntryOrSaysWhatTheGameGoesWithoutAndWhy) {
    const LibraryCase cases[] = {
        // Not beside the executable, so from wherever the loader finds it.
        {"libc.so.6", "getpid", true, ""},
        {"libc.so.6", "NoSuchEntryPoint", false,
         "vornidel: playing without tests: libc.so.6: no entry point\n"},
        {"libvornidel_no_such_library.so", "Entry", false,
         "vornidel: playing without tests: libvornidel_no_such_library.so: "},
        // Beside the executable, but a library it needs is missing: that one is named, not the game's own.
        {"libvornidel_fixture_needs_gone.so", "VornidelFixtureEntry", false,
         "vornidel: playing without tests: libvornidel_fixture_needs_gone.so: libvornidel_fixture_gone.so: "},
        {"libvornidel_fixture_other.so", "NoSuchEntryPoint", false,
         "vornidel: playing without tests: libvornidel_fixture_other.so: no entry point\n"},
    };
    for (const LibraryCase& row : cases) {
        testing::internal::CaptureStderr();
        const void* entry = GameLibraryEntry(row.library, row.entry, "tests");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(entry != nullptr, row.found) << row.library << " " << row.entry;
        if (*row.said == '\0') {
            EXPECT_EQ(said, "") << row.entry;
        } else {
            EXPECT_TRUE(said.starts_with(row.said)) << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        }
    }
}

TEST(GameLibrary, ALibraryWithoutTheEntryIsClosedAgain) {
    const std::string beside = RunningExecutableFolder() + "lib/libvornidel_fixture_other.so";
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameLibraryEntry("libvornidel_fixture_other.so", "NoSuchEntryPoint", "tests"), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(dlopen(beside.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
    // The same library with its entry stays loaded.
    EXPECT_NE(GameLibraryEntry("libvornidel_fixture_other.so", "VornidelFixtureEntry", "tests"), nullptr);
    void* loaded = dlopen(beside.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr);
    if (loaded != nullptr) {
        dlclose(loaded);
    }
}

} // namespace
