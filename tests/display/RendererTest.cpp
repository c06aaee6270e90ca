// The renderer: cells and text in the back buffer, and which rectangles reach the window.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <utility>

#include "display/CharacterImages.h"
#include "display/ClientArea.h"
#include "display/Geometry.h"
#include "display/Renderer.h"
#include "game/AppPattern.h"
#include "game/AppSystemOption.h"
#include "resources/Pictures.h"
#include "support/PixelImages.h"

namespace {

// The renderer draws into a back buffer and reports each finished rectangle to the client area,
// and these tests look at both ends: pixels in the buffer and the list of copied rectangles. The
// first fixture draws at one device pixel per design pixel and starts with a filled window, a
// status text and an empty copy list. The second drives two renderers over one board, at scales 1
// and 2, and uses the small buffer as the reference for the large one. Board pixels must match it
// exactly, while text may be finer.
constexpr QRgb Floor = 0xFF204020;
constexpr QRgb Window = 0xFF206020;

// Every pixel of `rect` in `image` has `colour`.
bool allPixels(const QImage& image, const QRect& rect, QRgb colour) {
    // The bottom and right of a QRect are its last pixels, not one past them, hence <=. An empty
    // rectangle has nothing to check and gives true.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// A renderer over a board of its own, drawing into a client widget that records what reached it.
class Rendering : public ::testing::Test {
protected:
    // The first fill and text are drawn with the observer already in place, so their copies are
    // cleared at the end and each test sees only its own. The greeting stays in the strip, which
    // lets tests notice when it is disturbed.
    Rendering() {
        client.copyObserver = [this](const QRect& rect) { copies.push_back(rect); };
        client.onPaint = [this](QPainter& window) { renderer.FormPaint(window); };
        renderer.FillWindow();
        renderer.ShowStatus(QStringLiteral("H e l l o !"));
        copies.clear();
    }

    const QImage& buffer() const { return renderer.backBuffer.image; }
    QImage statusStrip() const { return buffer().copy(StatusRect); }
    // The option says the opposite of this argument. The renderer picks up the change at its next
    // draw, so a test may switch style midway.
    void useBlocks(bool blocks) { options.characters = !blocks; }

    AppPattern board;
    AppSystemOption options;
    // A separate set of pictures, used only as the expected result for character style.
    CharacterImages pictures;
    ClientArea client;
    // Declared after the board, options and client it is given, so it is built after them and
    // destroyed before them.
    Renderer renderer{board, options, client};
    std::vector<QRect> copies;
};

TEST_F(Rendering, BlockStyleDrawsTheKindsColourInsideAFloorBorder) {
    useBlocks(true);
    const struct {
        CellKind kind;
        QRgb inner;
    } cases[] = {{ckEmpty, Floor},
                 {ckTrail, 0xFFFF80FF},
                 {ckTarget, 0xFFFFC000},
                 {ckSpent, 0xFF00C000},
                 {ckAvatar, 0xFFFF80FF}};
    for (const auto& c : cases) {
        renderer.DrawCell(3, 7, c.kind, true);
        const QRect square = CellSquare(3, 7);
        // Taking 3 pixels off each side of the 18-pixel square leaves a 12 x 12 middle.
        const QRect inner = square.adjusted(3, 3, -3, -3);
        EXPECT_TRUE(allPixels(buffer(), inner, c.inner)) << c.kind;
        EXPECT_EQ(buffer().pixel(square.topLeft()), Floor);
        // The pixel just left of the middle is still floor, so the border there is a full 3 pixels
        // wide and the colour does not spill over.
        EXPECT_EQ(buffer().pixel(inner.left() - 1, inner.top()), Floor);
        EXPECT_EQ(buffer().pixel(square.bottomRight()), Floor);
        EXPECT_EQ(copies.back(), square);
    }
}

TEST_F(Rendering, UnknownKindsLeavePlainFloorInBlocksAndNothingInCharactersAndCopyNothing) {
    // One value just past the five kinds and one below zero, to cover both ends of the range.
    for (const int kind : {5, -1}) {
        useBlocks(false);
        // Puts a figure in the cell, so that a stray draw would be seen, without asking for a
        // copy. The list must stay empty until the check below.
        renderer.DrawCell(2, 2, ckTarget, false);
        const QImage before = buffer().copy(CellSquare(2, 2));
        renderer.DrawCell(2, 2, kind, true);
        EXPECT_EQ(buffer().copy(CellSquare(2, 2)), before) << kind;

        useBlocks(true);
        renderer.DrawCell(2, 2, kind, true);
        EXPECT_TRUE(allPixels(buffer(), CellSquare(2, 2), Floor)) << kind;
        EXPECT_TRUE(copies.empty());
    }
}

TEST_F(Rendering, CharacterStyleCopiesThePictureOverWhateverWasThere) {
    useBlocks(false);
    // A corner cell, and one off the diagonal, whose mirror image (12, 3) must stay as it was.
    const QImage mirrorBefore = buffer().copy(CellSquare(12, 3));
    for (const auto& [x, y] : {std::pair{15, 15}, std::pair{3, 12}}) {
        for (int kind = 0; kind < PictureCount; ++kind) {
            // Each picture lands on top of another figure, so a draw that skipped its floor pixels
            // would leave traces. Nothing is copied here, so the last copy belongs to the next
            // line.
            renderer.DrawCell(x, y, ckSpent, false);
            renderer.DrawCell(x, y, kind, true);
            EXPECT_EQ(buffer().copy(CellSquare(x, y)), AsQImage(pictures.Picture(kind)))
                << x << "," << y << ": " << kind;
            EXPECT_EQ(copies.back(), CellSquare(x, y));
        }
    }
    // Swapping x and y would have drawn (3, 12) at (12, 3). The corner cell alone could not reveal
    // that, since both its coordinates are equal.
    EXPECT_EQ(buffer().copy(CellSquare(12, 3)), mirrorBefore);
}

TEST_F(Rendering, FlushingDrawsTheDirtyCellsInListOrderAndLeavesTheListToTheRules) {
    renderer.FlushDirtyCells();
    EXPECT_TRUE(copies.empty());

    useBlocks(true);
    board.SetCell(9, 1, ckSpent);
    board.SetCell(0, 0, ckTrail);
    // The cell is already on the list, so this changes its kind without a second entry. Three
    // calls give two dirty cells, in the order they were first set, and the flush draws the latest
    // kind.
    board.SetCell(9, 1, ckTarget);
    renderer.FlushDirtyCells();
    EXPECT_EQ(copies, (std::vector<QRect>{CellSquare(9, 1), CellSquare(0, 0)}));
    // Flushing only reads the list. The count is still 2, and a second flush would draw the same
    // cells again.
    EXPECT_EQ(board.DirtyCount(), 2);
    EXPECT_EQ(buffer().pixel(CellSquare(9, 1).center()), 0xFFFFC000);
}

TEST_F(Rendering, RedrawingTheBoardCopiesTheWholeAreaOnceAndKeepsTheStatusText) {
    const QImage strip = statusStrip();
    // A dirty cell is left waiting on purpose: the redraw must still report one whole rectangle
    // and no separate copy for the cell.
    board.SetCell(4, 4, ckSpent);
    useBlocks(true);
    renderer.RedrawBoard();
    EXPECT_EQ(copies, std::vector<QRect>{QRect(0, 0, 304, 332)});
    EXPECT_EQ(statusStrip(), strip);
    EXPECT_TRUE(allPixels(buffer(), QRect(0, 0, 304, 8), Window)) << "margins are never drawn";
}

TEST_F(Rendering, StatusTextIsMeasuredWithoutKerningInArialAtSixteenPixels) {
    const QFontMetrics metrics(renderer.backBuffer.font);
    // These widths are exact because centring depends on them: the 51 here gives the text's left
    // edge in the next test. Another font, size or kerning setting would move the text.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Ready.")), 51);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Score : 1")), 63);
    EXPECT_EQ(metrics.height(), 17);
}

TEST_F(Rendering, StatusTextIsCentredWhiteAndCopiesOnlyTheStrip) {
    renderer.ShowStatus(QStringLiteral("Ready."));
    EXPECT_EQ(copies, std::vector<QRect>{QRect(0, 296, 304, 36)});
    // Lit pixels lie inside the box the text was placed in: x from (304 - 51) / 2, y from 296 + (36 - 17)
    // / 2.
    int left = 304, right = -1, top = 332, bottom = -1;
    for (int y = 296; y < 332; ++y) {
        for (int x = 0; x < 304; ++x) {
            if (buffer().pixel(x, y) != Window) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Integer division puts the box at (304 - 51) / 2 = 126 and 296 + 19 / 2 = 305.
    EXPECT_GE(left, 126);
    EXPECT_LE(right, 126 + 51);
    EXPECT_GE(top, 305);
    EXPECT_LE(bottom, 305 + 17);
    // The four bounds above are one-sided and do not show that the text fills its box. These two
    // do, and they also fail for an empty strip, where left stays 304 and right stays -1.
    EXPECT_LT(left, 130);
    EXPECT_GT(right, 170);
}

TEST_F(Rendering, StatusTextIsWhite) {
    renderer.ShowStatus(QStringLiteral("Ready."));
    // Edges blend white into the strip's green, so red and blue stay equal; the stems are pure white.
    int white = 0;
    for (int y = 296; y < 332; ++y) {
        for (int x = 0; x < 304; ++x) {
            const QRgb p = buffer().pixel(x, y);
            white += p == 0xFFFFFFFF ? 1 : 0;
            // The strip's colour and white each have equal red and blue, so any even blend does
            // too. Subpixel smoothing, which tints the edges, would break this.
            ASSERT_EQ(qRed(p), qBlue(p)) << x << ", " << y;
            // 96 is the strip's own green, 0x60, and blending towards white can only raise it.
            ASSERT_GE(qGreen(p), 96) << x << ", " << y;
        }
    }
    EXPECT_GT(white, 20);
}

TEST_F(Rendering, AShorterTextLeavesNoTraceOfALongerOne) {
    renderer.ShowStatus(QStringLiteral("Gameover.    Score : 123    High : 456"));
    renderer.ShowStatus(QStringLiteral("Ready."));
    const QImage afterLong = statusStrip();
    // An empty text still has to clear the strip, though it draws no glyphs.
    renderer.ShowStatus(QStringLiteral(""));
    EXPECT_TRUE(allPixels(buffer(), StatusRect, Window));
    renderer.ShowStatus(QStringLiteral("Ready."));
    // Equal to the strip drawn straight after the long text, so what stood there before has no
    // influence on the result.
    EXPECT_EQ(statusStrip(), afterLong);
}

TEST_F(Rendering, TextWiderThanTheStripIsClippedToIt) {
    const QImage above = buffer().copy(0, 0, 304, 296);
    renderer.ShowStatus(QString(80, QLatin1Char('W')));
    EXPECT_EQ(buffer().copy(0, 0, 304, 296), above);
    // Centring a text wider than 304 pixels gives a negative start, so glyphs already show in the
    // first four columns. Without clipping they could also reach the board, which the line above
    // rules out.
    EXPECT_FALSE(allPixels(buffer(), QRect(0, 296, 4, 36), Window)) << "the text starts left of the strip";
}

TEST_F(Rendering, FillingTheWindowPaintsEveryPixelInTheWindowColourAndShowsItAll) {
    // Drawn without a copy, so the list below holds just the one from the fill.
    renderer.DrawCell(4, 4, ckTarget, false);
    renderer.FillWindow();
    EXPECT_TRUE(allPixels(buffer(), WholeRect, Window));
    EXPECT_EQ(copies, std::vector<QRect>{WholeRect});
}

TEST_F(Rendering, PaintingCopiesTheBackBufferUnchanged) {
    board.PlaceTargets(3, 3);
    renderer.RedrawBoard();
    renderer.ShowStatus(QStringLiteral("Ready."));
    // Grabbing makes the widget paint through the handler set in the fixture. The conversion
    // matches the buffer's format, without which equal pixels would still compare as different
    // images.
    const QImage shown = client.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, buffer());
}

// The same board drawn at one and at two device pixels per design pixel.
class TwiceTheDensity : public ::testing::TestWithParam<bool> {
protected:
    TwiceTheDensity() {
        // Both renderers share these options, so the style is set before either one draws.
        options.characters = GetParam();
        for (Renderer* r : {&single, &twice}) {
            r->FillWindow();
        }
    }

    void drawBoth(const QString& status) {
        for (Renderer* r : {&single, &twice}) {
            r->RedrawBoard();
            r->ShowStatus(status);
        }
    }

    // Every 2 x 2 block of `rect` (design pixels) in the scale-2 buffer is one colour, the colour of the
    // scale-1 buffer's pixel.
    void expectExactBlocks(const QRect& rect) const {
        const QImage& big = twice.backBuffer.image;
        const QImage& small = single.backBuffer.image;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb p = small.pixel(x, y);
                // Design pixel (3, 5) covers device pixels 6 and 7 across and 10 and 11 down, and
                // all four must match. A failed fatal check leaves only this helper, so the
                // calling test carries on.
                ASSERT_TRUE(big.pixel(2 * x, 2 * y) == p && big.pixel(2 * x + 1, 2 * y) == p &&
                            big.pixel(2 * x, 2 * y + 1) == p && big.pixel(2 * x + 1, 2 * y + 1) == p)
                    << "design pixel " << x << ", " << y;
            }
        }
    }

    AppPattern board;
    AppSystemOption options;
    ClientArea client;
    Renderer single{board, options, client, 1};
    Renderer twice{board, options, client, 2};
};

TEST_P(TwiceTheDensity, TheBufferHoldsTwiceThePixelsEachWay) {
    EXPECT_EQ(twice.backBuffer.image.size(), QSize(608, 664));
    EXPECT_EQ(twice.backBuffer.image.devicePixelRatio(), 2.0);
}

TEST_P(TwiceTheDensity, EveryDesignPixelOfTheBoardIsAnExactBlock) {
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            board.SetCell(x, y, static_cast<CellKind>((x + 3 * y) % 5));
        }
    }
    drawBoth(QStringLiteral("Ready."));
    // The comparison stops above the status strip, because text at scale 2 is drawn afresh and
    // does not consist of whole blocks.
    expectExactBlocks(QRect(0, 0, ClientWidth, StatusTop));

    board.FillAll(ckEmpty);
    board.PlaceTargets(4, 9);
    board.SetCell(4, 9, ckAvatar);
    drawBoth(QStringLiteral("Score : 12"));
    expectExactBlocks(QRect(0, 0, ClientWidth, StatusTop));
}

TEST_P(TwiceTheDensity, TheStatusTextIsDrawnAtTheScreensOwnResolution) {
    drawBoth(QStringLiteral("Gameover.    Score : 7    High : 11"));
    const QImage& big = twice.backBuffer.image;
    // Sharp text has edges inside a design pixel: some 2 x 2 block of the strip is not one colour.
    int mixedBlocks = 0;
    for (int y = StatusTop; y < ClientHeight; ++y) {
        for (int x = 0; x < ClientWidth; ++x) {
            // The top left pixel stands for its block, and one differing neighbour is enough to
            // count the block as mixed. Text merely enlarged from scale 1 would give none.
            const QRgb p = big.pixel(2 * x, 2 * y);
            mixedBlocks += (big.pixel(2 * x + 1, 2 * y) != p || big.pixel(2 * x, 2 * y + 1) != p ||
                            big.pixel(2 * x + 1, 2 * y + 1) != p)
                               ? 1
                               : 0;
        }
    }
    EXPECT_GT(mixedBlocks, 50);
    // And it stands where the single-density text stands, within the strip.
    const auto litColumns = [](const QImage& image, int scale) {
        // The starting values lie outside the image, so the first lit pixel replaces both. With
        // nothing lit they would remain and fail the comparison below.
        int left = image.width();
        int right = -1;
        for (int y = StatusTop * scale; y < ClientHeight * scale; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != Window) {
                    // Dividing by the scale turns device columns into design columns, so 252 and
                    // 253 at scale 2 both count as 126.
                    left = std::min(left, x / scale);
                    right = std::max(right, x / scale);
                }
            }
        }
        return std::pair{left, right};
    };
    const auto [left1, right1] = litColumns(single.backBuffer.image, 1);
    const auto [left2, right2] = litColumns(big, 2);
    // Glyph positions may round differently at each scale, so a few design pixels of difference
    // are allowed.
    EXPECT_NEAR(left2, left1, 2);
    EXPECT_NEAR(right2, right1, 3);
}

TEST_P(TwiceTheDensity, ChangingTheScaleRedrawsBoardAndStatusAsANewRendererWould) {
    board.PlaceTargets(2, 2);
    drawBoth(QStringLiteral("Ready."));
    std::vector<QRect> copies;
    client.copyObserver = [&](const QRect& rect) { copies.push_back(rect); };
    single.SetScale(2);
    // Nothing is drawn by hand after the change, so the renderer has to bring back both the board
    // and the last status text by itself.
    EXPECT_EQ(single.backBuffer.image, twice.backBuffer.image);
    EXPECT_EQ(copies.back(), WholeRect);
    single.SetScale(1);
    // Taking 332 - 296 = 36 rows off the bottom leaves the board part alone. Going back to scale 1
    // must give sharp single pixels again, not a shrunken copy of the large buffer.
    expectExactBlocks(WholeRect.adjusted(0, 0, 0, -(ClientHeight - StatusTop)));
}

// Each test of this fixture runs once per style, and the names returned here replace the plain
// index in the test's name, so a failure tells which style broke.
INSTANTIATE_TEST_SUITE_P(Styles, TwiceTheDensity, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Characters" : "Blocks"; });
