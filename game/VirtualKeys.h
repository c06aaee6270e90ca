// Virtual-key codes: the key numbers the rules read.
#pragma once

#include <cstdint>

namespace vk {
inline constexpr std::uint16_t Return = 0x0D;
inline constexpr std::uint16_t Space = 0x20;
// The arrows run left, up, right, down, unlike PadSteering's Direction, so neither converts to the
// other by an offset.
inline constexpr std::uint16_t Left = 0x25;
inline constexpr std::uint16_t Up = 0x26;
inline constexpr std::uint16_t Right = 0x27;
inline constexpr std::uint16_t Down = 0x28;
// A letter's code is that of its ASCII capital, 0x44 for D.
inline constexpr std::uint16_t KeyD = 0x44;
inline constexpr std::uint16_t KeyE = 0x45;
inline constexpr std::uint16_t KeyF = 0x46;
inline constexpr std::uint16_t KeyS = 0x53;
inline constexpr std::uint16_t F1 = 0x70;
inline constexpr std::uint16_t F2 = 0x71;
inline constexpr std::uint16_t F4 = 0x73;
} // namespace vk
