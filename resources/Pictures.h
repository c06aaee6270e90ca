// The character pictures and the application icon, as tables of filled spans.
//
// The executable carries these tables; display/CharacterImages turns them into images once at start.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// Colours shared with block style, as 0xRRGGBB.
inline constexpr std::uint32_t FloorColour = 0x204020;
inline constexpr std::uint32_t PinkColour = 0xFF80FF;
inline constexpr std::uint32_t AmberColour = 0xFFC000;
inline constexpr std::uint32_t GreenColour = 0x00C000;

// Rows firstRow..lastRow, columns firstColumn..lastColumn, both ends included.
struct Span {
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
};

inline constexpr int PictureSize = 18;
inline constexpr int PictureCount = 5;

struct PictureDesign {
    std::uint32_t colour;
    std::span<const Span> figure;
};

// Indexed by cell kind: empty, trail, target, spent, avatar.
extern const std::array<PictureDesign, PictureCount> CharacterPictures;

// The icon on a grid of 16 x 16 units: a transparent outer ring, floor inside, "VO" in amber and the
// avatar in pink.
inline constexpr int IconUnits = 16;
struct IconPart {
    std::uint32_t colour;
    std::span<const Span> cells;
};
extern const std::array<IconPart, 4> IconDesign; // floor first, then the parts drawn on it
