// Playfield: the back buffer of the client area as plain device pixels, and the drawing of the board into
// it: cells in either style, the title's fill, the status strip's background. Every front end draws
// through it, so both show the same pixels; each writes the status text itself, at its screen's own
// resolution, and shows the rectangles the playfield hands to its window.
//
// Coordinates are the design's pixels. The buffer holds `scale` x `scale` device pixels for each of them.
#pragma once

#include <cstdint>

#include "display/CharacterImages.h"
#include "display/Layout.h"
#include "display/Pixels.h"

class AppPattern;
class AppSystemOption;

// Where the playfield shows what it drew.
class PlayfieldWindow {
public:
    virtual ~PlayfieldWindow() = default;
    // Copies a rectangle of the buffer (design pixels) to the window.
    virtual void CopyRect(const layout::Rect& rect) = 0;
};

class Playfield {
public:
    // The board, the options (their `characters` choice) and the window must outlive the playfield. The
    // buffer starts in the window colour.
    Playfield(const AppPattern& board, const AppSystemOption& options, PlayfieldWindow& window,
              PixelOrder order, int scale = 1);

    int Scale() const { return scale; }
    // Makes the buffer anew at another scale, in the window colour; nothing is drawn or copied.
    void SetScale(int newScale);
    const PixelImage& Buffer() const { return buffer; }
    PixelImage& Buffer() { return buffer; }
    // The cell pictures at this scale.
    const CharacterImages& Pictures() const { return pictures; }

    // Fills the whole client area with the window colour and copies it to the window.
    void FillWindow();
    // Draws one cell: a picture or a coloured block as the options say; an unknown kind leaves the
    // picture untouched, or an empty block in block style, and copies nothing.
    void DrawCell(std::int32_t x, std::int32_t y, std::int32_t kind, bool copyToWindow);
    // Draws the board's dirty cells in list order, copying each; the rules empty the list.
    void FlushDirtyCells();
    // Draws every cell and copies the whole client area.
    void RedrawBoard();
    // Draws every cell, copying nothing.
    void DrawEveryCell();
    // Fills the status strip with the window colour, copying nothing: the text is the front end's.
    void FillStatus();

private:
    const AppPattern& board;
    const AppSystemOption& options;
    PlayfieldWindow& window;
    PixelOrder order;
    int scale;
    PixelImage buffer;
    CharacterImages pictures;
    std::uint32_t windowPixel;
    std::uint32_t blockPixels[PictureCount];
};
