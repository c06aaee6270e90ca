// The client area's geometry in the design's pixels: the board's cells, its margins and the status strip.
#pragma once

#include <QRect>

inline constexpr int ClientWidth = 304;
inline constexpr int ClientHeight = 332;
inline constexpr int StatusTop = 296;
// QRect takes left, top, width, height.
inline constexpr QRect StatusRect{0, StatusTop, ClientWidth, ClientHeight - StatusTop};
inline constexpr QRect WholeRect{0, 0, ClientWidth, ClientHeight};

inline constexpr int BoardMargin = 8;
inline constexpr int CellPixels = 18;

// The square of board cell (x, y).
constexpr QRect CellSquare(int x, int y) {
    return QRect(BoardMargin + CellPixels * x, BoardMargin + CellPixels * y, CellPixels, CellPixels);
}

// The window's background colour, RGB(32, 96, 32).
inline constexpr unsigned WindowColour = 0xFF206020;
