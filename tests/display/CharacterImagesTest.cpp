// The cell pictures and the icon: opaque, floor-backed, with their figures where they belong.
#include <gtest/gtest.h>

#include "display/AppIcon.h"
#include "display/CharacterImages.h"
#include "support/PixelImages.h"

namespace {

// Pictures are checked in two stages. The cell pictures at one pixel a unit are held against
// drawings spelled out as text, or against a formula for the plain square, and the larger sets are
// then held against those small ones. The text drawings are therefore the one place to edit when a
// figure changes shape. The icon is sampled at chosen design units instead, and its other sizes
// are tied to each other by enlargement. The colours carry a full alpha byte, so comparing with
// them checks opacity as well.
constexpr QRgb Floor = 0xFF204020;
constexpr QRgb Pink = 0xFFFF80FF;
constexpr QRgb Amber = 0xFFFFC000;
constexpr QRgb Green = 0xFF00C000;

// The picture as text, one character a pixel: '.' floor, 'o' the figure's colour, '?' anything else.
std::string sketch(const QImage& image, QRgb figure) {
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The whole 32-bit value is compared, so a pixel of the right colour but the wrong
            // alpha still comes out as '?'. Floor is tested first and would win if the figure's
            // colour were ever the same.
            rows += p == Floor ? '.' : p == figure ? 'o' : '?';
        }
        // Ending every row with a newline puts the size into the text: an 18 x 18 picture gives 18
        // * 19 = 342 characters, and any other width or height fails the comparison.
        rows += '\n';
    }
    return rows;
}

} // namespace

TEST(CharacterImages, EachPictureMatchesItsFigure) {
    const CharacterImages images;
    std::string expectedEmpty;
    for (int y = 0; y < 18; ++y) {
        expectedEmpty += std::string(18, '.') + '\n';
    }
    // This picture has no figure, so the colour passed hardly matters: a pink pixel would read 'o'
    // and any other stray one '?', and both differ from the expected dots.
    EXPECT_EQ(sketch(AsQImage(images.Picture(0)), Pink), expectedEmpty);

    // The adjacent literals join into one string of 18 rows. The figure fills columns and rows 4
    // to 13, which leaves four floor pixels on each side.
    EXPECT_EQ(sketch(AsQImage(images.Picture(2)), Amber), "..................\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "........oo........\n"
                                                          "........oo........\n"
                                                          ".....oooooooo.....\n"
                                                          "....oooooooooo....\n"
                                                          "....oooooooooo....\n"
                                                          "....oooooooooo....\n"
                                                          "....oooooooooo....\n"
                                                          "....oooooooooo....\n"
                                                          ".....oooooooo.....\n"
                                                          "......oooooo......\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "..................\n");
    EXPECT_EQ(sketch(AsQImage(images.Picture(3)), Green), "..................\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "........oo........\n"
                                                          ".......oooo.......\n"
                                                          "......oooooo......\n"
                                                          ".....oooooooo.....\n"
                                                          "....oooooooooo....\n"
                                                          "......oooooo......\n"
                                                          ".....oooooooo.....\n"
                                                          "....oooooooooo....\n"
                                                          "........oo........\n"
                                                          "........oo........\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "..................\n"
                                                          "..................\n");
    // This figure is smaller than the others, 6 x 6 in columns 6 to 11 and rows 7 to 12. It shares
    // its colour with the trail, so only the outline separates the two.
    EXPECT_EQ(sketch(AsQImage(images.Picture(4)), Pink), "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "......oo..oo......\n"
                                                         "......oo..oo......\n"
                                                         "......oooooo......\n"
                                                         "......oooooo......\n"
                                                         "......oooooo......\n"
                                                         "......oooooo......\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n"
                                                         "..................\n");
    // The trail is a plain 10 x 10 square: told apart from the avatar by its shape.
    const QImage trail = AsQImage(images.Picture(1));
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            // Both ends are inclusive: 4 to 13 is ten pixels, and 4 + 10 + 4 makes the full 18.
            const bool inside = x >= 4 && x <= 13 && y >= 4 && y <= 13;
            // A fatal check stops at the first wrong pixel, where a non-fatal one could report up
            // to 324 failures for a single shifted square.
            ASSERT_EQ(trail.pixel(x, y), inside ? Pink : Floor) << x << "," << y;
        }
    }
    for (int k = 0; k < 5; ++k) {
        const PixelImage& picture = images.Picture(k);
        // The size is settled before the loops below read up to (17, 17), so a smaller picture
        // fails here and is not read past its edge.
        ASSERT_EQ(picture.Width(), 18);
        ASSERT_EQ(picture.Height(), 18);
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 18; ++x) {
                // Shifting right by 24 leaves just the alpha byte, which must be FF for floor and
                // figure alike.
                ASSERT_EQ(picture.At(x, y) >> 24, 0xFFu)
                    << "picture " << k << " is opaque at " << x << "," << y;
            }
        }
    }
}

TEST(CharacterImages, TheIconShowsTheDesignAtOneAndTwoPixelsAUnit) {
    // Turns a design unit into the top left pixel of its block: unit (13, 7) at scale 2 reads
    // pixel (26, 14). The other three pixels of that block are covered by the enlargement check at
    // the end.
    const auto at = [](const QImage& icon, int ux, int uy, int scale) {
        return icon.pixel(ux * scale, uy * scale);
    };
    for (const int scale : {1, 2}) {
        const QImage icon = ApplicationIconImage(scale);
        ASSERT_EQ(icon.size(), QSize(16 * scale, 16 * scale));
        // Only alpha is compared here, because the colour stored under a fully transparent pixel
        // has no visible effect.
        EXPECT_EQ(qAlpha(at(icon, 0, 0, scale)), 0) << "the outer ring is transparent";
        EXPECT_EQ(qAlpha(at(icon, 15, 8, scale)), 0);
        EXPECT_EQ(at(icon, 1, 1, scale), Floor);
        EXPECT_EQ(at(icon, 3, 6, scale), Amber);  // V, left arm
        // Together with the amber unit at (3, 6) and the one at (4, 9), this tells an open letter
        // from a filled block.
        EXPECT_EQ(at(icon, 4, 6, scale), Floor);  // V is open at the top
        EXPECT_EQ(at(icon, 4, 9, scale), Amber);  // V's point
        EXPECT_EQ(at(icon, 8, 7, scale), Floor);  // inside the O
        EXPECT_EQ(at(icon, 8, 9, scale), Amber);  // O's bottom
        EXPECT_EQ(at(icon, 12, 7, scale), Floor); // the avatar's notch
        EXPECT_EQ(at(icon, 13, 7, scale), Pink);  // an ear
        EXPECT_EQ(at(icon, 12, 9, scale), Pink);  // the body
    }
    // The large image is the small one enlarged twice, pixel for pixel.
    EXPECT_EQ(ApplicationIconImage(2), ApplicationIconImage(1).scaled(32, 32));
}

TEST(CharacterImages, LargerPicturesAreTheDesignEnlargedByWholeUnits) {
    const CharacterImages single;
    for (const int unit : {2, 3}) {
        const CharacterImages large(unit);
        for (int k = 0; k < 5; ++k) {
            // With its default fast transformation, scaled() repeats pixels and does not blend
            // them, so each source pixel must become an exact unit x unit block. Unit 3 turns 18
            // pixels into 54, and a single softened edge would fail.
            EXPECT_EQ(AsQImage(large.Picture(k)), AsQImage(single.Picture(k)).scaled(18 * unit, 18 * unit))
                << unit << " " << k;
        }
    }
}

TEST(CharacterImages, TheWindowIconComesInFourWholeUnitSizes) {
    const QIcon icon = ApplicationIcon();
    // Lists compare in order, so the sizes must also come smallest first: 16 times 1, 2, 3 and 4.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    // 48 is one of the sizes on offer, so the pixmap comes back without rescaling and can be
    // matched with the image at scale 3. The conversion is needed because image equality also
    // compares the pixel format, and a pixmap may hand back a different one.
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32),
              ApplicationIconImage(3));
}
