// The game's generator draws what the C library's rand draws, so every deal is the same on every system.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/Random.h"

// The first draws after srand(1) (and without any srand) are glibc's well-known ones; a browser's C library
// gives others, the game's generator must not.
TEST(Random, SeedOneDrawsTheCLibrarysFirstNumbers) {
    SeedRandom(1);
    EXPECT_EQ(RandomDraw(), 1804289383);
    EXPECT_EQ(RandomDraw(), 846930886);
    EXPECT_EQ(RandomDraw(), 1681692777);
    SeedRandom(0);
    EXPECT_EQ(RandomDraw(), 1804289383) << "seed 0 seeds as 1";
}

#if defined(__GLIBC__)
// Where the C library is glibc, every draw matches its rand, seeds past 2^31 (a time in 2038) included.
TEST(Random, EveryDrawMatchesTheCLibrarysRand) {
    for (const unsigned seed : {2u, 42u, 1766102400u, 2147483647u, 2147483648u, 4294967295u}) {
        SeedRandom(seed);
        std::srand(seed);
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(RandomDraw(), std::rand()) << "seed " << seed << ", draw " << i;
        }
    }
}
#endif
