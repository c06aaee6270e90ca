// WebKeys: the browser's key positions (KeyboardEvent.code) onto the game's virtual-key codes.
#pragma once

#include <cstdint>
#include <string_view>

// By position, not by the character typed, so the keys at E, S, D and F steer on every layout. 0 for a key
// the game has no code for.
std::uint16_t VirtualKeyFromCode(std::string_view code);
