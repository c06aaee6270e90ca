// The playfield renderer: cells, the status strip and painting, all through the back buffer.
#include "display/Renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "display/ClientArea.h"
#include "display/Geometry.h"
#include "game/AppPattern.h"
#include "game/AppSystemOption.h"
#include "resources/Pictures.h"

namespace {

constexpr QRgb BlockColours[] = {0xFF204020, 0xFFFF80FF, 0xFFFFC000, 0xFF00C000, 0xFFFF80FF};

// A solid fill straight into the RGB32 buffer; the board's rectangles always lie inside it.
void fillRect(QImage& image, const QRect& rect, QRgb colour) {
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + rect.left(), line + rect.right() + 1, colour);
    }
}

} // namespace

Renderer::Renderer(const AppPattern& board_, const AppSystemOption& options_, ClientArea& client_, int scale_)
    : board(board_), options(options_), client(client_), scale(std::max(1, scale_)), pictures(scale) {
    sizeBuffer();
    backBuffer.font = QFont(QStringLiteral("Arial"));
    backBuffer.font.setPixelSize(16);
    // Whole-pixel advances without kerning measure and place text the way the game was laid out.
    backBuffer.font.setKerning(false);
    backBuffer.font.setHintingPreference(QFont::PreferFullHinting);
    backBuffer.font.setStyleStrategy(QFont::NoSubpixelAntialias);
}

void Renderer::sizeBuffer() {
    backBuffer.image = QImage(ClientWidth * scale, ClientHeight * scale, QImage::Format_RGB32);
    // Painters on the buffer then work in the design's pixels, and text comes out at device resolution.
    backBuffer.image.setDevicePixelRatio(scale);
}

QRect Renderer::device(const QRect& rect) const {
    return QRect(rect.left() * scale, rect.top() * scale, rect.width() * scale, rect.height() * scale);
}

void Renderer::SetScale(int newScale) {
    scale = std::max(1, newScale);
    pictures = CharacterImages(scale);
    sizeBuffer();
    fillRect(backBuffer.image, device(WholeRect), WindowColour);
    drawEveryCell();
    ShowStatus(status);
    client.CopyRect(WholeRect);
}

void Renderer::FillWindow() {
    fillRect(backBuffer.image, device(WholeRect), WindowColour);
    client.CopyRect(WholeRect);
}

void Renderer::DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow) {
    const QRect square = CellSquare(x, y);
    // Compared unsigned, so negative kinds count as outside 0..4 too.
    const bool knownKind = static_cast<std::uint32_t>(kind) < PictureCount;
    if (options.characters) {
        if (!knownKind) {
            return;
        }
        pictures.Draw(backBuffer.image, square.left() * scale, square.top() * scale, kind);
    } else {
        fillRect(backBuffer.image, device(square), BlockColours[ckEmpty]);
        if (!knownKind) {
            return;
        }
        fillRect(backBuffer.image, device(square.adjusted(3, 3, -3, -3)), BlockColours[kind]);
    }
    if (copyToWindow) {
        client.CopyRect(square);
    }
}

void Renderer::FlushDirtyCells() {
    const std::int32_t n = board.DirtyCount();
    for (std::int32_t i = 0; i < n; ++i) {
        const CellPos cell = board.DirtyCell(i);
        DrawCell(cell.x, cell.y, board.GetCell(cell.x, cell.y), true);
    }
}

void Renderer::drawEveryCell() {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            DrawCell(x, y, board.GetCell(x, y), false);
        }
    }
}

void Renderer::RedrawBoard() {
    drawEveryCell();
    client.CopyRect(WholeRect);
}

void Renderer::ShowStatus(const QString& text) {
    status = text;
    // Measured in the design's pixels, so the text sits where it does at any scale.
    const QFontMetrics metrics(backBuffer.font);
    // Truncating divisions: a text too wide or too high starts left of or above the strip.
    const int y = StatusTop + (StatusRect.height() - metrics.height()) / 2;
    const int x = (ClientWidth - metrics.horizontalAdvance(text)) / 2;

    QPainter canvas(&backBuffer.image);
    canvas.setClipRect(StatusRect);
    canvas.fillRect(StatusRect, QColor::fromRgb(WindowColour));
    canvas.setFont(backBuffer.font);
    canvas.setPen(Qt::white);
    // (x, y) is the text's top-left corner, so the baseline lies one ascent below it.
    canvas.drawText(x, y + metrics.ascent(), text);
    canvas.end();

    client.CopyRect(StatusRect);
}

void Renderer::FormPaint(QPainter& window) const {
    window.drawImage(0, 0, backBuffer.image);
}
