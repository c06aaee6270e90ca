// Renderer: the desktop's side of the playfield. The cells are drawn into the plain back buffer every
// front end shares; the renderer writes the status text into it with Qt and copies what changed to the
// client widget.
//
// Coordinates are the design's pixels. The buffer holds `scale` x `scale` device pixels for each of them,
// so on a screen at twice the density every design pixel is an exact 2 x 2 block and the status text is
// drawn at the screen's own resolution.
#pragma once

#include <QString>
#include <cstdint>

#include "display/BackBuffer.h"
#include "display/Playfield.h"

class QPainter;
class AppPattern;
class AppSystemOption;
class ClientArea;

class Renderer : private PlayfieldWindow {
public:
    // Sizes the back buffer and sets the status font. The board, the options (their `characters`
    // choice) and the widget must outlive the renderer. `scale` is a whole number of device pixels.
    Renderer(const AppPattern& board, const AppSystemOption& options, ClientArea& client, int scale = 1);

    int Scale() const { return playfield.Scale(); }
    // Redraws everything at another scale (the window went to a screen of another density).
    void SetScale(int newScale);
    // The cell pictures at this scale.
    const CharacterImages& Pictures() const { return playfield.Pictures(); }

    // Fills the whole client area with the window colour and copies it to the window.
    void FillWindow() { playfield.FillWindow(); }
    // Draws one cell: a picture or a coloured block as the options say; an unknown kind leaves the
    // picture untouched, or an empty block in block style.
    void DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow) {
        playfield.DrawCell(x, y, kind, copyToWindow);
    }
    // Draws the board's dirty cells, copying each; the rules empty the list.
    void FlushDirtyCells() { playfield.FlushDirtyCells(); }
    // Draws every cell and copies the whole client area.
    void RedrawBoard() { playfield.RedrawBoard(); }
    void ShowStatus(const QString& text);
    // Paints the back buffer onto the window.
    void FormPaint(QPainter& window) const;

    BackBuffer backBuffer;

private:
    void CopyRect(const layout::Rect& rect) override;
    void wrapBuffer();

    ClientArea& client;
    Playfield playfield;
    QString status; // the strip's text, for redrawing at another scale
};
