// The playfield renderer: cells, the status strip and painting, all through the back buffer.
#include <QFontMetrics>
#include <QPainter>

#include "app/AppInfo.h"
#include "app/TSys.h"
#include "display/BackBuffer.h"
#include "display/CharacterImages.h"
#include "display/ClientArea.h"
#include "game/AppPattern.h"
#include "resources/Pictures.h"

namespace {

constexpr QRgb WindowColour = 0xFF206020;
constexpr QRgb BlockColours[] = {0xFF204020, 0xFFFF80FF, 0xFFFFC000, 0xFF00C000, 0xFFFF80FF};

QRect cellSquare(int x, int y) {
    return QRect(8 + 18 * x, 8 + 18 * y, 18, 18);
}

// A solid fill straight into the RGB32 buffer; the board's rectangles always lie inside it.
void fillRect(QImage& image, const QRect& rect, QRgb colour) {
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + rect.left(), line + rect.right() + 1, colour);
    }
}

} // namespace

void TSys::DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow) {
    const QRect square = cellSquare(x, y);
    // Compared unsigned, so negative kinds count as outside 0..4 too.
    const bool knownKind = static_cast<std::uint32_t>(kind) < PictureCount;
    if (options.characters) {
        if (!knownKind) {
            return;
        }
        ChrImgList->Draw(backBuffer->image, square.left(), square.top(), kind);
    } else {
        fillRect(backBuffer->image, square, BlockColours[ckEmpty]);
        if (!knownKind) {
            return;
        }
        fillRect(backBuffer->image, square.adjusted(3, 3, -3, -3), BlockColours[kind]);
    }
    if (copyToWindow) {
        client->CopyRect(square);
    }
}

void TSys::FlushDirtyCells() {
    const std::int32_t n = board->DirtyCount();
    for (std::int32_t i = 0; i < n; ++i) {
        const CellPos cell = board->DirtyCell(i);
        DrawCell(cell.x, cell.y, board->GetCell(cell.x, cell.y), true);
    }
    board->ClearDirty();
}

void TSys::RedrawBoard() {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            DrawCell(x, y, board->GetCell(x, y), false);
        }
    }
    board->ClearDirty();
    client->CopyRect(WholeRect);
}

void TSys::ShowStatus(const QString& text) {
    const QFontMetrics metrics(backBuffer->font);
    // Truncating divisions: a text too wide or too high starts left of or above the strip.
    const int y = StatusTop + (StatusRect.height() - metrics.height()) / 2;
    const int x = (ClientWidth - metrics.horizontalAdvance(text)) / 2;

    QPainter canvas(&backBuffer->image);
    canvas.setClipRect(StatusRect);
    canvas.fillRect(StatusRect, QColor::fromRgb(WindowColour));
    canvas.setFont(backBuffer->font);
    canvas.setPen(Qt::white);
    // (x, y) is the text's top-left corner, so the baseline lies one ascent below it.
    canvas.drawText(x, y + metrics.ascent(), text);
    canvas.end();

    client->CopyRect(StatusRect);
}

void TSys::FormPaint(QPainter& window) {
    if (backBuffer == nullptr) {
        return;
    }
    window.drawImage(0, 0, backBuffer->image);
}
