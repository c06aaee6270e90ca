// Renderer: draws the board and the status strip into the back buffer and copies what changed to the
// client widget.
#pragma once

#include <QString>
#include <cstdint>

#include "display/BackBuffer.h"

class QPainter;
class AppPattern;
class AppSystemOption;
class CharacterImages;
class ClientArea;

class Renderer {
public:
    // Sizes the back buffer and sets the status font. The board, the options (their `characters`
    // choice), the pictures and the widget must outlive the renderer.
    Renderer(AppPattern& board, const AppSystemOption& options, const CharacterImages& pictures,
             ClientArea& client);

    // Fills the whole client area with the window colour and copies it to the window.
    void FillWindow();
    // Draws one cell: a picture or a coloured block as the options say; an unknown kind leaves the
    // picture untouched, or an empty block in block style.
    void DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow);
    void FlushDirtyCells();
    void RedrawBoard();
    void ShowStatus(const QString& text);
    // Paints the back buffer onto the window.
    void FormPaint(QPainter& window) const;

    BackBuffer backBuffer;

private:
    AppPattern& board;
    const AppSystemOption& options;
    const CharacterImages& pictures;
    ClientArea& client;
};
