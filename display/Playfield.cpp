// Playfield: the cells, the fills and what each copies to the window.
#include "display/Playfield.h"

#include <algorithm>

#include "game/AppPattern.h"
#include "game/AppSystemOption.h"

// Draws into the buffer in device pixels but hands the window rectangles in design pixels, so the
// scale is applied on the buffer side alone. FlushDirtyCells copies each known cell as it draws
// it, while RedrawBoard draws them all and copies once. After SetScale the buffer is blank, so the
// board must be drawn again.
Playfield::Playfield(const AppPattern& board_, const AppSystemOption& options_, PlayfieldWindow& window_,
                     PixelOrder order_, int scale_)
    : board(board_), options(options_), window(window_), order(order_), scale(std::max(1, scale_)),
      pictures(scale, order), windowPixel(DevicePixel(layout::WindowColour, order)) {
    for (int k = 0; k < PictureCount; ++k) {
        blockPixels[k] = DevicePixel(layout::BlockColours[k], order);
    }
    buffer = PixelImage(layout::ClientWidth * scale, layout::ClientHeight * scale, windowPixel);
}

void Playfield::SetScale(int newScale) {
    // Pictures and buffer are rebuilt together: Draw copies whole blocks of the pictures' own
    // side, so pictures of another scale would not fit their cells.
    scale = std::max(1, newScale);
    pictures = CharacterImages(scale, order);
    buffer = PixelImage(layout::ClientWidth * scale, layout::ClientHeight * scale, windowPixel);
}

void Playfield::FillWindow() {
    buffer.Fill(layout::WholeRect, windowPixel, scale);
    window.CopyRect(layout::WholeRect);
}

void Playfield::DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow) {
    const layout::Rect square = layout::CellSquare(x, y);
    // Compared unsigned, so negative kinds count as outside 0..4 too.
    const bool knownKind = static_cast<std::uint32_t>(kind) < PictureCount;
    if (options.characters) {
        if (!knownKind) {
            return;
        }
        pictures.Draw(buffer, square.left * scale, square.top * scale, kind);
    } else {
        // The floor goes down first, wiping the old block and leaving the border: cell (2, 1) at
        // 44, 26 gets its inner block at 47, 29, 12 pixels square.
        buffer.Fill(square, blockPixels[ckEmpty], scale);
        if (!knownKind) {
            return;
        }
        buffer.Fill(layout::InnerBlock(square), blockPixels[kind], scale);
    }
    if (copyToWindow) {
        window.CopyRect(square);
    }
}

void Playfield::FlushDirtyCells() {
    const std::int32_t n = board.DirtyCount();
    for (std::int32_t i = 0; i < n; ++i) {
        // The list gives only places; the kind is read from the board now, so a cell listed twice
        // is drawn twice in its current state.
        const CellPos cell = board.DirtyCell(i);
        DrawCell(cell.x, cell.y, board.GetCell(cell.x, cell.y), true);
    }
}

void Playfield::DrawEveryCell() {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            DrawCell(x, y, board.GetCell(x, y), false);
        }
    }
}

void Playfield::RedrawBoard() {
    DrawEveryCell();
    window.CopyRect(layout::WholeRect);
}

void Playfield::FillStatus() {
    buffer.Fill(layout::StatusRect, windowPixel, scale);
}
