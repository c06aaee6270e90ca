// Random draws: the game's own copy of the C library's generator (glibc's rand, the additive feedback
// generator with 31 words of state), seeded with the time in seconds. Our own, so that one seed deals
// the same boards wherever the game runs, in the browser too, whose C library draws otherwise.
#pragma once

// Seeds the generator; 0 seeds as 1, as the C library does.
void SeedRandom(unsigned seed);
// Seeds the generator with the current time in seconds: two starts within one second draw alike.
void SeedRandomWithTime();
// The next draw, 0 to 2^31 - 1: what rand() gives after srand() with the same seed.
int RandomDraw();

// A random value below n (n > 0): one draw, reduced modulo n.
inline int RandomBelow(int n) {
    return RandomDraw() % n;
}
