// Geometry: the client area's layout as Qt's rectangles, for the desktop's widgets; the numbers are
// Layout's.
#pragma once

#include <QRect>

#include "display/Layout.h"

constexpr QRect ToQRect(const layout::Rect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

constexpr layout::Rect FromQRect(const QRect& rect) {
    return layout::Rect{rect.left(), rect.top(), rect.width(), rect.height()};
}

using layout::BoardMargin;
using layout::CellPixels;
using layout::ClientHeight;
using layout::ClientWidth;
using layout::StatusTop;
inline constexpr QRect StatusRect = ToQRect(layout::StatusRect);
inline constexpr QRect WholeRect = ToQRect(layout::WholeRect);

// The square of board cell (x, y).
constexpr QRect CellSquare(int x, int y) {
    return ToQRect(layout::CellSquare(x, y));
}

// The window's background colour as Qt's opaque RGB.
inline constexpr unsigned WindowColour = 0xFF000000u | layout::WindowColour;
