// QtKeys: the one mapping from Qt's keys onto the game's virtual-key codes.
#pragma once

#include <cstdint>

// The virtual-key code of a Qt key (a Qt::Key value), or 0 for a key the game has no code for.
// Letters map to the same code with and without Shift; the keypad's Enter maps to Return.
std::uint16_t VirtualKeyFromQt(int qtKey);
