// Pixels: a plain picture of 32-bit device pixels, in the byte order its front end shows: Qt's RGB32
// (0xAARRGGBB words) or a canvas's RGBA bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "display/Layout.h"

enum class PixelOrder { Argb, Rgba };

// The opaque colour 0xRRGGBB as one pixel of `order`.
constexpr std::uint32_t DevicePixel(std::uint32_t rgb, PixelOrder order) {
    const std::uint32_t opaque = 0xFF000000u | rgb;
    if (order == PixelOrder::Argb) {
        return opaque;
    }
    // R, G, B, A in memory: on a little-endian machine the word reads 0xAABBGGRR.
    return (opaque & 0xFF00FF00u) | ((rgb >> 16) & 0xFFu) | ((rgb & 0xFFu) << 16);
}

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, std::uint32_t fill = 0)
        : w(width), h(height), data(static_cast<std::size_t>(width) * height, fill) {}

    int Width() const { return w; }
    int Height() const { return h; }
    std::uint32_t* Row(int y) { return data.data() + static_cast<std::size_t>(y) * w; }
    const std::uint32_t* Row(int y) const { return data.data() + static_cast<std::size_t>(y) * w; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    std::uint32_t* Bits() { return data.data(); }
    const std::uint32_t* Bits() const { return data.data(); }

    // Fills the rectangle `rect` of `unit` x `unit` blocks (design pixels at that scale) with `pixel`;
    // the rectangle must lie inside.
    void Fill(const layout::Rect& rect, std::uint32_t pixel, int unit = 1);

    friend bool operator==(const PixelImage&, const PixelImage&) = default;

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> data;
};
