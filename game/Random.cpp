// Random: the additive feedback generator, kept in place as the C library keeps it.
#include "game/Random.h"

#include <cstdint>
#include <ctime>

namespace {

constexpr int Degree = 31;
constexpr int Separation = 3;

struct Generator {
    std::uint32_t state[Degree];
    int front = Separation; // the word that takes the next sum
    int rear = 0;
    bool seeded = false;
};

Generator generator;

} // namespace

void SeedRandom(unsigned seed) {
    if (seed == 0) {
        seed = 1;
    }
    Generator& g = generator;
    g.state[0] = seed;
    // state[i] = 16807 * state[i - 1] % (2^31 - 1), worked without overflow, from the seed read as a
    // signed 32-bit word (negative past 2^31), as the C library reads it.
    auto word = static_cast<std::int32_t>(seed);
    for (int i = 1; i < Degree; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        word = static_cast<std::int32_t>(16807 * lo - 2836 * hi);
        if (word < 0) {
            word += 2147483647;
        }
        g.state[i] = static_cast<std::uint32_t>(word);
    }
    g.front = Separation;
    g.rear = 0;
    g.seeded = true;
    // The first draws of a fresh state are poorly mixed; the C library throws ten rounds away.
    for (int i = 0; i < 10 * Degree; ++i) {
        RandomDraw();
    }
}

void SeedRandomWithTime() {
    SeedRandom(static_cast<unsigned>(std::time(nullptr)));
}

int RandomDraw() {
    Generator& g = generator;
    // Draws before any seed are those of seed 1, as with the C library.
    if (!g.seeded) {
        SeedRandom(1);
    }
    const std::uint32_t value = g.state[g.front] += g.state[g.rear];
    g.front = (g.front + 1) % Degree;
    g.rear = (g.rear + 1) % Degree;
    // The lowest bit is the least random one.
    return static_cast<int>(value >> 1);
}
