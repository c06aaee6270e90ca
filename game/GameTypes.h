// The small shared types of the game: cell kinds, game states, board positions, mouse buttons and effects.
#pragma once

#include <cstdint>

// What a board cell holds.
enum CellKind : std::int32_t {
    ckEmpty = 0,  // floor
    ckTrail = 1,  // already walked; harmless
    ckTarget = 2, // live target
    ckSpent = 3,  // consumed target; stepping onto it ends the run
    ckAvatar = 4, // the marker while the game stands still
};

enum GameState : std::int32_t {
    gsNone = 0,
    gsTitle = 1,
    gsReady = 2,
    gsPlaying = 3,
    gsGameOver = 4,
    gsClosing = 5,
};

// A board position, column first. Default construction leaves it unset on purpose: the board's fixed
// lists hold 256 of them and never read an entry behind their counts.
struct CellPos {
    std::int32_t x;
    std::int32_t y;
};

inline constexpr int BoardSize = 16;

enum MouseButton { mbLeft, mbRight, mbMiddle };

// The four effects, numbered as the sound player expects them.
enum SoundEffect : std::int32_t {
    seTitle = 0,    // the title screen is left
    seTarget = 1,   // a hit that leaves live targets
    seNext = 2,     // the hit that uses up a deal
    seGameOver = 3, // the run ends
};

inline constexpr int SoundEffectCount = 4;

// Each effect's file in the game's sound folder, in the order of SoundEffect.
inline constexpr const char* EffectFileNames[SoundEffectCount] = {"title.wav", "target.wav", "next.wav",
                                                                  "gameover.wav"};
