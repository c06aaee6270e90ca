// The shared playfield: the same pixels in either byte order, and the rectangles it hands its window.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/Playfield.h"
#include "game/AppPattern.h"
#include "game/AppSystemOption.h"

namespace {

// One board is drawn through two playfields that differ only in pixel order, and the buffers are
// compared after each pixel is turned back into R, G, B, A bytes. The playfield draws into its own
// buffer and reports rectangles to its window, for which this log stands in by storing them in
// order. The last test changes the scale of a playfield already drawn on and checks that neither
// old pixels nor new copies follow.
struct CopyLog : PlayfieldWindow {
    void CopyRect(const layout::Rect& rect) override { copies.push_back(rect); }
    std::vector<layout::Rect> copies;
};

// A pixel as the bytes R, G, B, A, whichever order it was laid in.
std::array<std::uint8_t, 4> Bytes(std::uint32_t pixel, PixelOrder order) {
    if (order == PixelOrder::Argb) {
        // The channels are taken out by shifting the value, so this branch does not depend on how
        // the machine stores integers.
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
    }
    std::array<std::uint8_t, 4> bytes{};
    // Here memory order is what counts, so the bytes are copied as they lie. 0xFFC000 has to read
    // FF, C0, 00, FF, which on a little-endian machine is the value 0xFF00C0FF.
    std::memcpy(bytes.data(), &pixel, 4);
    return bytes;
}

} // namespace

TEST(Playfield, ColoursAreLaidInTheFrontEndsByteOrder) {
    EXPECT_EQ(DevicePixel(0x206020, PixelOrder::Argb), 0xFF206020u);
    const auto canvas = Bytes(DevicePixel(0xFFC000, PixelOrder::Rgba), PixelOrder::Rgba);
    EXPECT_EQ(canvas, (std::array<std::uint8_t, 4>{0xFF, 0xC0, 0x00, 0xFF}));
}

TEST(Playfield, BothByteOrdersShowTheSameBoardPixelForPixel) {
    AppPattern board;
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            // The kind moves on by 2 for a step right (7 % 5) and by 1 for a step down, so
            // neighbours always differ and a swapped or shifted cell shows up.
            board.SetCell(x, y, static_cast<CellKind>((x * 7 + y) % 5));
        }
    }
    for (const bool characters : {true, false}) {
        for (const int scale : {1, 3}) {
            AppSystemOption options;
            options.characters = characters;
            CopyLog qtWindow;
            CopyLog canvasWindow;
            Playfield qt(board, options, qtWindow, PixelOrder::Argb, scale);
            Playfield canvas(board, options, canvasWindow, PixelOrder::Rgba, scale);
            for (Playfield* p : {&qt, &canvas}) {
                p->FillWindow();
                p->RedrawBoard();
            }
            ASSERT_EQ(canvas.Buffer().Width(), 304 * scale);
            ASSERT_EQ(canvas.Buffer().Height(), 332 * scale);
            for (int y = 0; y < canvas.Buffer().Height(); ++y) {
                for (int x = 0; x < canvas.Buffer().Width(); ++x) {
                    ASSERT_EQ(Bytes(qt.Buffer().At(x, y), PixelOrder::Argb),
                              Bytes(canvas.Buffer().At(x, y), PixelOrder::Rgba))
                        << x << "," << y << " characters " << characters << " scale " << scale;
                }
            }
            // One copy comes from filling the window and one from redrawing the board. The
            // expected rectangles are the same at scale 3, so copies are given in design pixels,
            // not buffer pixels.
            EXPECT_EQ(canvasWindow.copies, (std::vector<layout::Rect>{layout::WholeRect, layout::WholeRect}));
        }
    }
}

TEST(Playfield, AnotherScaleStartsAFreshBufferInTheWindowColour) {
    AppPattern board;
    AppSystemOption options;
    CopyLog window;
    Playfield playfield(board, options, window, PixelOrder::Rgba);
    // Leaves a figure in the buffer and one entry in the log, which the checks after the change of
    // scale rely on.
    playfield.DrawCell(0, 0, ckTarget, true);
    playfield.SetScale(2);
    EXPECT_EQ(playfield.Pictures().Side(), 36);
    const std::uint32_t background = DevicePixel(layout::WindowColour, PixelOrder::Rgba);
    EXPECT_EQ(playfield.Buffer().At(0, 0), background);
    // 2 * 8 passes the margin at the new scale, and 17 more lands near the middle of the first
    // cell's 36 pixels, where the old target would show had it been carried over.
    EXPECT_EQ(playfield.Buffer().At(2 * 8 + 17, 2 * 8 + 17), background) << "nothing drawn yet";
    EXPECT_EQ(window.copies.size(), 1u) << "and nothing copied";
}
