// FileSystem: what the game asks of the file system beyond reading and writing its files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The running executable's real folder (links resolved), with a trailing "/"; empty if unknown.
std::string RunningExecutableFolder();
// Whether `path` names a folder, or a socket, following links.
bool IsFolder(const std::string& path);
bool IsSocket(const std::string& path);

// A small file read whole, or why it was not.
struct WholeFile {
    enum Outcome { Read, Missing, NotRegular, TooLarge, Unreadable };
    Outcome outcome = Missing;
    std::unique_ptr<std::uint8_t[]> bytes; // set only when Read
    std::size_t length = 0;
    int error = 0; // errno, for Unreadable
};
// Reads the regular file at `path` whole when it holds at most `limit` bytes. Opened without waiting, as a
// FIFO would wait for a writer, and read only as a regular file: a folder or a device has no size to trust.
// A path that runs through something other than a folder is Missing, as a missing file is.
WholeFile ReadWholeFile(const std::string& path, std::size_t limit);
