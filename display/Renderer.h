// Renderer: draws the board and the status strip into the back buffer and copies what changed to the
// client widget.
//
// Coordinates are the design's pixels. The buffer holds `scale` x `scale` device pixels for each of them,
// so on a screen at twice the density every design pixel is an exact 2 x 2 block and the status text is
// drawn at the screen's own resolution.
#pragma once

#include <QString>
#include <cstdint>

#include "display/BackBuffer.h"
#include "display/CharacterImages.h"

class QPainter;
class AppPattern;
class AppSystemOption;
class ClientArea;

class Renderer {
public:
    // Sizes the back buffer and sets the status font. The board, the options (their `characters`
    // choice) and the widget must outlive the renderer. `scale` is a whole number of device pixels.
    Renderer(const AppPattern& board, const AppSystemOption& options, ClientArea& client, int scale = 1);

    int Scale() const { return scale; }
    // Redraws everything at another scale (the window went to a screen of another density).
    void SetScale(int newScale);
    // The cell pictures at this scale.
    const CharacterImages& Pictures() const { return pictures; }

    // Fills the whole client area with the window colour and copies it to the window.
    void FillWindow();
    // Draws one cell: a picture or a coloured block as the options say; an unknown kind leaves the
    // picture untouched, or an empty block in block style.
    void DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow);
    // Draws the board's dirty cells, copying each; the rules empty the list.
    void FlushDirtyCells();
    // Draws every cell and copies the whole client area.
    void RedrawBoard();
    void ShowStatus(const QString& text);
    // Paints the back buffer onto the window.
    void FormPaint(QPainter& window) const;

    BackBuffer backBuffer;

private:
    void sizeBuffer();
    void drawEveryCell();
    QRect device(const QRect& rect) const;

    const AppPattern& board;
    const AppSystemOption& options;
    ClientArea& client;
    int scale;
    CharacterImages pictures;
    QString status; // the strip's text, for redrawing at another scale
};
