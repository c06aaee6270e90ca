// The style that fetches the menu bar's overflow icon late must still show the desktop style's icons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "app/StartUp.h"

namespace {

// One fixed pixel format for both sides, so that images compare by their pixels and not by how
// each style stores them.
QImage picture(const QIcon& icon, int size) {
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

class DeferredIconStyleTest : public ::testing::Test {
protected:
    DeferredIconStyle style;
    // Must stay below `style`: members are initialised in the order they are declared, and this
    // one asks `style` for its base style's name.
    std::unique_ptr<QStyle> desktop{QStyleFactory::create(style.baseStyle()->name())};
};

TEST_F(DeferredIconStyleTest, GivesTheDesktopStylesIconsDeferredOrNot) {
    for (const QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxCritical, QStyle::SP_TitleBarCloseButton}) {
        const QIcon given = style.standardIcon(icon);
        const QIcon expected = desktop->standardIcon(icon);
        // Without this, two empty icons would give equal empty images and the comparisons below
        // would pass for nothing.
        ASSERT_FALSE(expected.isNull()) << icon;
        for (const int size : {16, 32}) {
            EXPECT_EQ(picture(given, size), picture(expected, size)) << "icon " << icon << " at " << size;
        }
        EXPECT_EQ(given.availableSizes(), expected.availableSizes()) << icon;
    }
}

TEST_F(DeferredIconStyleTest, TheMenuBarsOverflowButtonShowsTheDesktopsIcon) {
    // As the game sets it: for the whole application, before the menu bar is made.
    QApplication::setStyle(new DeferredIconStyle);
    QMenuBar bar;
    // The menu bar makes this button as its own child when it is constructed, which is why the
    // style has to be set by then. The bar keeps ownership.
    const auto* overflow = bar.findChild<QToolButton*>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(picture(overflow->icon(), 16),
              picture(desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
}

TEST(DeferredIconStyle, AnIconOutlivingItsStyleIsEmptyRatherThanDangling) {
    QIcon icon;
    {
        DeferredIconStyle style;
        // The icon is copied out while the style lives, but its pixels are first asked for after
        // the inner scope has destroyed the style. Asking for them inside the scope would miss the
        // case.
        icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    }
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
}

} // namespace
