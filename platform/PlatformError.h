// PlatformError: the family of exceptions our platform layer raises.
//
// Only this family is caught where the game expects platform failures (the settings file, the sound
// loading, and the event loop's default handler); anything else is a programming error and escapes.
#pragma once

#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};
