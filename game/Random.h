// Random draws from the C runtime's generator, which the game seeds with the time in seconds.
#pragma once

#include <cstdlib>
#include <ctime>

// Seeds the generator with the current time in seconds: two starts within one second draw alike.
inline void SeedRandomWithTime() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

// A random value below n (n > 0): one draw, reduced modulo n.
inline int RandomBelow(int n) {
    return std::rand() % n;
}
