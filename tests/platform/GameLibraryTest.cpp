// The game's own libraries: an entry point found, or null with one line saying what the game goes without.
#include <gtest/gtest.h>

#include <string>

#include "platform/GameLibrary.h"

namespace {

struct LibraryCase {
    const char* library;
    const char* entry;
    bool found;
    const char* said; // what stderr must hold, empty when nothing is said
};

TEST(GameLibrary, FindsTheEntryOrSaysWhatTheGameGoesWithout) {
    const LibraryCase cases[] = {
        // Not beside the executable, so from wherever the loader finds it.
        {"libc.so.6", "getpid", true, ""},
        {"libc.so.6", "NoSuchEntryPoint", false,
         "vornidel: playing without tests: libc.so.6: no entry point\n"},
        {"libvornidel_no_such_library.so", "Entry", false,
         "vornidel: playing without tests: libvornidel_no_such_library.so: "},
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

} // namespace
