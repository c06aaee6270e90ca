// Random draws from the C runtime's generator, which the game seeds with the time in seconds.
#pragma once

#include <cstdlib>

// A random value below n (n > 0): one draw, reduced modulo n.
inline int RandomBelow(int n) {
    return std::rand() % n;
}
