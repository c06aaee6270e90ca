// FileSystem: what the game asks of the file system beyond reading and writing its files.
#pragma once

#include <string>

// The running executable's real folder (links resolved), with a trailing "/"; empty if unknown.
std::string RunningExecutableFolder();
// Whether `path` names a folder, or a socket, following links.
bool IsFolder(const std::string& path);
bool IsSocket(const std::string& path);
