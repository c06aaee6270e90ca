// DesignScale: the dialogs are drawn up at 120 pixels per inch and follow the screen's resolution.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

inline constexpr int DesignPixelsPerInch = 120;

// The primary screen's logical resolution over the design's: 1.0 at 120 pixels per inch, 0.8 at 96.
double ScreenScale();

// A designed length, size or rectangle on a screen of the given scale. A rectangle's edges are scaled
// rather than its size, so controls whose edges meet or line up in the design still do.
int Scaled(int designed, double scale);
QSize Scaled(QSize designed, double scale);
QRect Scaled(const QRect& designed, double scale);

// The desktop's default face with characters `designedHeight` pixels high at the design's resolution.
QFont DesktopFont(int designedHeight, double scale);
