// The playfield's plain pixels seen as Qt images, so tests compare and sketch them with Qt's tools.
#pragma once

#include <QImage>

#include "display/Pixels.h"

// A copy of Qt-ordered pixels; every bit of the alpha byte is kept.
inline QImage AsQImage(const PixelImage& pixels, QImage::Format format = QImage::Format_RGB32) {
    return QImage(reinterpret_cast<const uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                  static_cast<qsizetype>(pixels.Width()) * 4, format)
        .copy();
}
