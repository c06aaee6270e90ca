// The desktop's renderer: the shared playfield's pixels, Qt's text and the copies to the client widget.
#include "display/Renderer.h"

#include <QFontMetrics>
#include <QPainter>

#include "display/ClientArea.h"
#include "display/Geometry.h"

Renderer::Renderer(const AppPattern& board, const AppSystemOption& options, ClientArea& client_, int scale)
    : client(client_), playfield(board, options, *this, PixelOrder::Argb, scale) {
    wrapBuffer();
    backBuffer.font = QFont(QStringLiteral("Arial"));
    backBuffer.font.setPixelSize(16);
    // Whole-pixel advances without kerning measure and place text the way the game was laid out.
    backBuffer.font.setKerning(false);
    backBuffer.font.setHintingPreference(QFont::PreferFullHinting);
    backBuffer.font.setStyleStrategy(QFont::NoSubpixelAntialias);
}

void Renderer::wrapBuffer() {
    PixelImage& pixels = playfield.Buffer();
    backBuffer.image = QImage(reinterpret_cast<uchar*>(pixels.Bits()), pixels.Width(), pixels.Height(),
                              static_cast<qsizetype>(pixels.Width()) * 4, QImage::Format_RGB32);
    // Painters on the buffer then work in the design's pixels, and text comes out at device resolution.
    backBuffer.image.setDevicePixelRatio(playfield.Scale());
}

void Renderer::CopyRect(const layout::Rect& rect) {
    client.CopyRect(ToQRect(rect));
}

void Renderer::SetScale(int newScale) {
    playfield.SetScale(newScale);
    wrapBuffer();
    playfield.DrawEveryCell();
    ShowStatus(status);
    client.CopyRect(WholeRect);
}

void Renderer::ShowStatus(const QString& text) {
    status = text;
    // Measured in the design's pixels, so the text sits where it does at any scale.
    const QFontMetrics metrics(backBuffer.font);
    // Truncating divisions: a text too wide or too high starts left of or above the strip.
    const int y = StatusTop + (StatusRect.height() - metrics.height()) / 2;
    const int x = (ClientWidth - metrics.horizontalAdvance(text)) / 2;

    playfield.FillStatus();
    QPainter canvas(&backBuffer.image);
    canvas.setClipRect(StatusRect);
    canvas.setFont(backBuffer.font);
    // The painter lays each line out in its own direction (Qt's default for a painter on an image): a line
    // written right to left ends at its left, in the same centred place.
    canvas.setPen(QColor::fromRgb(0xFF000000u | layout::StatusTextColour));
    // (x, y) is the text's top-left corner, so the baseline lies one ascent below it.
    canvas.drawText(x, y + metrics.ascent(), text);
    canvas.end();

    client.CopyRect(StatusRect);
}

void Renderer::FormPaint(QPainter& window) const {
    window.drawImage(0, 0, backBuffer.image);
}
