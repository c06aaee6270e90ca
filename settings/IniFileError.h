// IniFileError: what the initialization file raises when the disk refuses a read or a write.
//
// It is the one failure the game expects, and it is caught only where the game expects it: the settings
// file's load and save, and the event loop's default handler. Anything else is a programming error and
// escapes.
#pragma once

#include <stdexcept>
#include <string>

class IniFileError : public std::runtime_error {
public:
    explicit IniFileError(const std::string& message) : std::runtime_error(message) {}
};
