// AppIcon: the application icon, drawn from its design.
#pragma once

#include <QIcon>
#include <QImage>

// The icon design at `unitPixels` pixels a unit (1 gives 16 x 16, 2 gives 32 x 32), outer ring transparent.
QImage ApplicationIconImage(int unitPixels);
// The application icon at 16, 32, 48 and 64 pixels, so title bars stay crisp at twice the size and more.
QIcon ApplicationIcon();
