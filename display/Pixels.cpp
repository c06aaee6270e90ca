// Pixels: solid fills.
#include "display/Pixels.h"

#include <algorithm>

// Scales the edges, right and bottom exclusive: at unit 2, left 3 and width 12 fill columns 6 to
// 29.
void PixelImage::Fill(const layout::Rect& rect, std::uint32_t pixel, int unit) {
    for (int row = rect.top * unit; row < rect.bottom() * unit; ++row) {
        std::uint32_t* line = Row(row);
        std::fill(line + rect.left * unit, line + rect.right() * unit, pixel);
    }
}
