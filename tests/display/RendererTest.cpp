// The renderer: cells and text in the back buffer, and which rectangles reach the window.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

#include "display/CharacterImages.h"
#include "display/ClientArea.h"
#include "display/Geometry.h"
#include "display/Renderer.h"
#include "game/AppPattern.h"
#include "game/AppSystemOption.h"
#include "resources/Pictures.h"

namespace {

constexpr QRgb Floor = 0xFF204020;
constexpr QRgb Window = 0xFF206020;

// Every pixel of `rect` in `image` has `colour`.
bool allPixels(const QImage& image, const QRect& rect, QRgb colour) {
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
    Rendering() {
        client.copyObserver = [this](const QRect& rect) { copies.push_back(rect); };
        client.onPaint = [this](QPainter& window) { renderer.FormPaint(window); };
        renderer.FillWindow();
        renderer.ShowStatus(QStringLiteral("H e l l o !"));
        copies.clear();
    }

    const QImage& buffer() const { return renderer.backBuffer.image; }
    QImage statusStrip() const { return buffer().copy(StatusRect); }
    void useBlocks(bool blocks) { options.characters = !blocks; }

    AppPattern board;
    AppSystemOption options;
    CharacterImages pictures;
    ClientArea client;
    Renderer renderer{board, options, pictures, client};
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
        const QRect inner = square.adjusted(3, 3, -3, -3);
        EXPECT_TRUE(allPixels(buffer(), inner, c.inner)) << c.kind;
        EXPECT_EQ(buffer().pixel(square.topLeft()), Floor);
        EXPECT_EQ(buffer().pixel(inner.left() - 1, inner.top()), Floor);
        EXPECT_EQ(buffer().pixel(square.bottomRight()), Floor);
        EXPECT_EQ(copies.back(), square);
    }
}

TEST_F(Rendering, UnknownKindsLeavePlainFloorInBlocksAndNothingInCharactersAndCopyNothing) {
    for (const int kind : {5, -1}) {
        useBlocks(false);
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
    for (int kind = 0; kind < PictureCount; ++kind) {
        renderer.DrawCell(15, 15, ckSpent, false);
        renderer.DrawCell(15, 15, kind, true);
        EXPECT_EQ(buffer().copy(CellSquare(15, 15)), pictures.Picture(kind)) << kind;
    }
}

TEST_F(Rendering, FlushingDrawsTheDirtyCellsInListOrderAndEmptiesTheList) {
    renderer.FlushDirtyCells();
    EXPECT_TRUE(copies.empty());

    useBlocks(true);
    board.SetCell(9, 1, ckSpent);
    board.SetCell(0, 0, ckTrail);
    board.SetCell(9, 1, ckTarget);
    renderer.FlushDirtyCells();
    EXPECT_EQ(copies, (std::vector<QRect>{CellSquare(9, 1), CellSquare(0, 0)}));
    EXPECT_EQ(board.DirtyCount(), 0);
    EXPECT_EQ(buffer().pixel(CellSquare(9, 1).center()), 0xFFFFC000);
}

TEST_F(Rendering, RedrawingTheBoardCopiesTheWholeAreaOnceAndKeepsTheStatusText) {
    const QImage strip = statusStrip();
    board.SetCell(4, 4, ckSpent);
    useBlocks(true);
    renderer.RedrawBoard();
    EXPECT_EQ(copies, std::vector<QRect>{QRect(0, 0, 304, 332)});
    EXPECT_EQ(board.DirtyCount(), 0);
    EXPECT_EQ(statusStrip(), strip);
    EXPECT_TRUE(allPixels(buffer(), QRect(0, 0, 304, 8), Window)) << "margins are never drawn";
}

TEST_F(Rendering, StatusTextIsMeasuredWithoutKerningInArialAtSixteenPixels) {
    const QFontMetrics metrics(renderer.backBuffer.font);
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
    EXPECT_GE(left, 126);
    EXPECT_LE(right, 126 + 51);
    EXPECT_GE(top, 305);
    EXPECT_LE(bottom, 305 + 17);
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
            ASSERT_EQ(qRed(p), qBlue(p)) << x << ", " << y;
            ASSERT_GE(qGreen(p), 96) << x << ", " << y;
        }
    }
    EXPECT_GT(white, 20);
}

TEST_F(Rendering, AShorterTextLeavesNoTraceOfALongerOne) {
    renderer.ShowStatus(QStringLiteral("Gameover.    Score : 123    High : 456"));
    renderer.ShowStatus(QStringLiteral("Ready."));
    const QImage afterLong = statusStrip();
    renderer.ShowStatus(QStringLiteral(""));
    EXPECT_TRUE(allPixels(buffer(), StatusRect, Window));
    renderer.ShowStatus(QStringLiteral("Ready."));
    EXPECT_EQ(statusStrip(), afterLong);
}

TEST_F(Rendering, TextWiderThanTheStripIsClippedToIt) {
    const QImage above = buffer().copy(0, 0, 304, 296);
    renderer.ShowStatus(QString(80, QLatin1Char('W')));
    EXPECT_EQ(buffer().copy(0, 0, 304, 296), above);
    EXPECT_FALSE(allPixels(buffer(), QRect(0, 296, 4, 36), Window)) << "the text starts left of the strip";
}

TEST_F(Rendering, FillingTheWindowPaintsEveryPixelInTheWindowColourAndShowsItAll) {
    renderer.DrawCell(4, 4, ckTarget, false);
    renderer.FillWindow();
    EXPECT_TRUE(allPixels(buffer(), WholeRect, Window));
    EXPECT_EQ(copies, std::vector<QRect>{WholeRect});
}

TEST_F(Rendering, PaintingCopiesTheBackBufferUnchanged) {
    board.PlaceTargets(3, 3);
    renderer.RedrawBoard();
    renderer.ShowStatus(QStringLiteral("Ready."));
    const QImage shown = client.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, buffer());
}
