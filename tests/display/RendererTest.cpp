// The renderer: cells and text in the back buffer, and which rectangles reach the window.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "display/CharacterImages.h"
#include "resources/Pictures.h"
#include "support/GameFixture.h"

namespace {

constexpr QRgb Floor = 0xFF204020;
constexpr QRgb Window = 0xFF206020;

QRect cellSquare(int x, int y) {
    return QRect(8 + 18 * x, 8 + 18 * y, 18, 18);
}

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

class Renderer : public GameFixture {
protected:
    const QImage& buffer() const { return form->backBuffer->image; }
    void useBlocks(bool blocks) { form->options.characters = !blocks; }
};

TEST_F(Renderer, BlockStyleDrawsTheKindsColourInsideAFloorBorder) {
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
        form->DrawCell(3, 7, c.kind, true);
        const QRect square = cellSquare(3, 7);
        const QRect inner = square.adjusted(3, 3, -3, -3);
        EXPECT_TRUE(allPixels(buffer(), inner, c.inner)) << c.kind;
        EXPECT_EQ(buffer().pixel(square.topLeft()), Floor);
        EXPECT_EQ(buffer().pixel(inner.left() - 1, inner.top()), Floor);
        EXPECT_EQ(buffer().pixel(square.bottomRight()), Floor);
        EXPECT_EQ(copies.back(), square);
    }
}

TEST_F(Renderer, UnknownKindsLeavePlainFloorInBlocksAndNothingInCharactersAndCopyNothing) {
    for (const int kind : {5, -1}) {
        useBlocks(false);
        form->DrawCell(2, 2, ckTarget, false);
        const QImage before = buffer().copy(cellSquare(2, 2));
        form->DrawCell(2, 2, kind, true);
        EXPECT_EQ(buffer().copy(cellSquare(2, 2)), before) << kind;

        useBlocks(true);
        form->DrawCell(2, 2, kind, true);
        EXPECT_TRUE(allPixels(buffer(), cellSquare(2, 2), Floor)) << kind;
        EXPECT_TRUE(copies.empty());
    }
}

TEST_F(Renderer, CharacterStyleCopiesThePictureOverWhateverWasThere) {
    useBlocks(false);
    for (int kind = 0; kind < PictureCount; ++kind) {
        form->DrawCell(15, 15, ckSpent, false);
        form->DrawCell(15, 15, kind, true);
        EXPECT_EQ(buffer().copy(cellSquare(15, 15)), form->ChrImgList->Picture(kind)) << kind;
    }
}

TEST_F(Renderer, FlushingDrawsTheDirtyCellsInListOrderAndEmptiesTheList) {
    form->FlushDirtyCells();
    EXPECT_TRUE(copies.empty());

    useBlocks(true);
    form->board->SetCell(9, 1, ckSpent);
    form->board->SetCell(0, 0, ckTrail);
    form->board->SetCell(9, 1, ckTarget);
    form->FlushDirtyCells();
    EXPECT_EQ(copies, (std::vector<QRect>{cellSquare(9, 1), cellSquare(0, 0)}));
    EXPECT_EQ(form->board->DirtyCount(), 0);
    EXPECT_EQ(buffer().pixel(cellSquare(9, 1).center()), 0xFFFFC000);
}

TEST_F(Renderer, RedrawingTheBoardCopiesTheWholeAreaOnceAndKeepsTheStatusText) {
    const QImage strip = statusStrip();
    form->board->SetCell(4, 4, ckSpent);
    useBlocks(true);
    form->RedrawBoard();
    EXPECT_EQ(copies, std::vector<QRect>{QRect(0, 0, 304, 332)});
    EXPECT_EQ(form->board->DirtyCount(), 0);
    EXPECT_EQ(statusStrip(), strip);
    EXPECT_TRUE(allPixels(buffer(), QRect(0, 0, 304, 8), Window)) << "margins are never drawn";
}

TEST_F(Renderer, StatusTextIsMeasuredWithoutKerningInArialAtSixteenPixels) {
    const QFontMetrics metrics(form->backBuffer->font);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Ready.")), 51);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Score : 1")), 63);
    EXPECT_EQ(metrics.height(), 17);
}

TEST_F(Renderer, StatusTextIsCentredWhiteAndCopiesOnlyTheStrip) {
    form->ShowStatus(QStringLiteral("Ready."));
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

TEST_F(Renderer, AShorterTextLeavesNoTraceOfALongerOne) {
    form->ShowStatus(QStringLiteral("Gameover.    Score : 123    High : 456"));
    form->ShowStatus(QStringLiteral("Ready."));
    const QImage afterLong = statusStrip();
    form->ShowStatus(QStringLiteral(""));
    EXPECT_TRUE(allPixels(buffer(), StatusRect, Window));
    form->ShowStatus(QStringLiteral("Ready."));
    EXPECT_EQ(statusStrip(), afterLong);
}

TEST_F(Renderer, TextWiderThanTheStripIsClippedToIt) {
    const QImage board = buffer().copy(0, 0, 304, 296);
    form->ShowStatus(QString(80, QLatin1Char('W')));
    EXPECT_EQ(buffer().copy(0, 0, 304, 296), board);
    EXPECT_FALSE(allPixels(buffer(), QRect(0, 296, 4, 36), Window)) << "the text starts left of the strip";
}

TEST_F(Renderer, PaintingCopiesTheBackBufferUnchanged) {
    form->FormKeyDown(0x20);
    const QImage shown = form->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, buffer());
}
