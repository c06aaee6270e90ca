// Layout: the client area in the design's pixels (the board's cells, its margins, the status strip) and the
// playfield's colours, in plain C++ for every front end.
#pragma once

#include <cstdint>

#include "resources/Pictures.h"

namespace layout {

// Left, top, width and height; right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int ClientWidth = 304;
inline constexpr int ClientHeight = 332;
inline constexpr int StatusTop = 296;
inline constexpr Rect StatusRect{0, StatusTop, ClientWidth, ClientHeight - StatusTop};
inline constexpr Rect WholeRect{0, 0, ClientWidth, ClientHeight};

inline constexpr int BoardMargin = 8;
inline constexpr int CellPixels = 18;
// Block style leaves this many floor pixels around a cell's inner block.
inline constexpr int BlockInset = 3;

// The square of board cell (x, y).
constexpr Rect CellSquare(int x, int y) {
    return Rect{BoardMargin + CellPixels * x, BoardMargin + CellPixels * y, CellPixels, CellPixels};
}

// The inner block of a cell square in block style.
constexpr Rect InnerBlock(const Rect& square) {
    return Rect{square.left + BlockInset, square.top + BlockInset, square.width - 2 * BlockInset,
                square.height - 2 * BlockInset};
}

// Colours as 0xRRGGBB. The window's background is also the title screen's fill and the status strip's.
inline constexpr std::uint32_t WindowColour = 0x206020;
inline constexpr std::uint32_t StatusTextColour = 0xFFFFFF;
// The inner block of each cell kind in block style (trail and avatar alike); the empty cell's is the floor.
inline constexpr std::uint32_t BlockColours[PictureCount] = {FloorColour, PinkColour, AmberColour,
                                                             GreenColour, PinkColour};

} // namespace layout
