// The about box: the identity line beside the icon, laid out as designed, closed by OK.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/TAboutDialog.h"
#include "display/AppIcon.h"
#include "platform/MessageBox.h"
#include "resources/AppInfo.h"
#include "support/TextFits.h"

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Built when asked: the notice line is another file's global, not yet there while globals start.
QString identityLine() {
    // Keep this a function: as a global it could be built before `AppInfo` and take an unfinished
    // notice.
    return QStringLiteral("Vornidel for Win 32 version 1.0.1. ") + AppInfo.notice;
}

// Shows the box modally and runs `user` inside its loop; a box that stays open fails the test.
int showModalAnd(TAboutDialog& box, const std::function<void()>& user) {
    // Both timers are set before ShowModal because that call returns only once the box has closed;
    // its event loop is what fires them. With the box as their context, neither can fire after the
    // box is destroyed.
    QTimer::singleShot(0, &box, user);
    QTimer::singleShot(5000, &box, [&box] {
        ADD_FAILURE() << "the box is still open";
        box.reject();
    });
    return ShowModal(box);
}

// The first and last rows of `image` that hold a pixel darker than the background.
std::pair<int, int> inkRows(const QImage& image) {
    // -1 stands for no ink, so a blank image gives {-1, -1}. Ink in rows 5 to 18 gives {5, 18}.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first = first < 0 ? y : first;
                last = y;
                // One dark pixel settles the row, so the rest of it is skipped.
                break;
            }
        }
    }
    return {first, last};
}

TEST(AboutDialog, ShowsTheIdentityLineInBold) {
    TAboutDialog box(nullptr, 1.0);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.MessageLabel->text(), identityLine());
    EXPECT_EQ(box.MessageLabel->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box.MessageLabel->wordWrap());
    EXPECT_EQ(box.MessageLabel->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_TRUE(box.MessageLabel->font().bold());
    EXPECT_EQ(box.MessageLabel->font().pixelSize(), 20);
    EXPECT_EQ(box.font().pixelSize(), 18);
    EXPECT_FALSE(box.font().bold());
    EXPECT_EQ(box.font().family(), QApplication::font().family());
}

TEST(AboutDialog, ShowsTheApplicationIconAtItsStandardSize) {
    TAboutDialog box(nullptr, 1.0);
    const QPixmap picture = box.MessageImage->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(32, 32));
    // On a dense screen the same place holds the design enlarged by more whole units.
    EXPECT_EQ(picture.width(), qRound(32 * picture.devicePixelRatio()));
    // The design is 16 units wide, so the width gives the enlargement: 32 pixels ask for 2, and 64
    // pixels on a screen of ratio 2 ask for 4.
    EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32),
              ApplicationIconImage(picture.width() / 16).convertToFormat(QImage::Format_ARGB32));
    // The icon keeps its size on other screens; only its place follows the screen.
    TAboutDialog small(nullptr, 0.8);
    // The place is scaled and rounded, 24 * 0.8 = 19.2 to 19 and 64 * 0.8 = 51.2 to 51, while the
    // size stays 32.
    EXPECT_EQ(small.MessageImage->geometry(), QRect(19, 51, 32, 32));
}

TEST(AboutDialog, IsLaidOutAsDesignedAt120PixelsPerInch) {
    TAboutDialog box(nullptr, 1.0);
    EXPECT_EQ(box.size(), QSize(336, 210));
    EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "the frame is fixed";
    EXPECT_EQ(box.MessageBevel->geometry(), QRect(8, 8, 320, 152));
    EXPECT_EQ(box.MessageBevel->frameShape(), QFrame::Box);
    EXPECT_EQ(box.MessageBevel->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(box.MessageLabel->geometry(), QRect(80, 24, 240, 120));
    EXPECT_EQ(box.MessageImage->geometry(), QRect(24, 64, 32, 32));
    // The button is centred in the box: 120 + 96 / 2 = 168, half of 336.
    EXPECT_EQ(box.OkButton->geometry(), QRect(120, 170, 96, 32));
    EXPECT_EQ(box.OkButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.OkButton->isDefault());
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(AboutDialog, NoTextIsCutAt96120And144PixelsPerInch) {
    for (const int pixelsPerInch : {96, 120, 144}) {
        TAboutDialog box(nullptr, pixelsPerInch / 120.0);
        // The controls are otherwise made on first use, so without this call the box would have no
        // texts to measure.
        box.CreateControls();
        ExpectEveryTextFits(box, std::to_string(pixelsPerInch).c_str());
    }
}

TEST(AboutDialog, TheIdentityLineWrapsInsideItsLabel) {
    for (double scale : {1.0, 0.8}) {
        TAboutDialog box(nullptr, scale);
        const QLabel& label = *box.MessageLabel;
        // Measures the text wrapped at the label's width. The height of 10000 is only room to
        // spare, so that the result shows what the text needs and not what it was given.
        const QRect needed =
            QFontMetrics(label.font())
                .boundingRect(QRect(0, 0, label.width(), 10000), Qt::TextWordWrap, label.text());
        EXPECT_LE(needed.width(), label.width()) << scale;
        EXPECT_LE(needed.height(), label.height()) << "the text is cut off at scale " << scale;
        // Guards the test itself: if the text fitted on one line, the checks above would say
        // nothing about wrapping.
        EXPECT_GT(needed.height(), QFontMetrics(label.font()).height()) << "one line cannot hold it all";
    }
}

TEST(AboutDialog, TheLabelCentresItsTextVertically) {
    // A short text, so a text hung from the top could not pass for a centred one.
    TAboutDialog box(nullptr, 1.0);
    box.MessageLabel->setText(QStringLiteral("Vornidel"));
    box.show();
    const QImage drawn = box.MessageLabel->grab().toImage();
    const auto [top, bottom] = inkRows(drawn);
    // Stops on a blank picture, whose -1 rows would turn into meaningless spaces below.
    ASSERT_GE(top, 0) << "no text drawn";
    // The picture is in device pixels, the label's height in the design's.
    const double density = drawn.devicePixelRatio();
    const int spaceAbove = qRound(top / density);
    // `bottom` is the index of the last inked row, so one is added to reach its lower edge. With
    // ratio 2 and ink in rows 104 to 135 of a label 120 high, the space above is 52 and below 120
    // - 68 = 52.
    const int spaceBelow = box.MessageLabel->height() - qRound((bottom + 1) / density);
    // Qt centres the whole line, not its ink. This text has no letters below the baseline, so the
    // descent stays empty and shifts the ink; two more pixels allow for rounding.
    EXPECT_LE(std::abs(spaceAbove - spaceBelow), QFontMetrics(box.MessageLabel->font()).descent() + 2);
}

TEST(AboutDialog, ShowsTheSameEveryTimeWithTheFocusOnOk) {
    QWidget owner;
    owner.show();
    TAboutDialog box(&owner, 1.0);
    box.show();
    const QImage first = box.grab().toImage();
    const QPoint firstPlace = box.pos();
    EXPECT_EQ(box.focusWidget(), box.OkButton);
    box.hide();
    // The owner moves while the box is hidden, so a box placed afresh from its owner at each
    // showing would turn up elsewhere.
    owner.move(150, 100);
    box.show();
    EXPECT_EQ(box.grab().toImage(), first);
    EXPECT_EQ(box.MessageLabel->text(), identityLine());
    EXPECT_EQ(box.focusWidget(), box.OkButton);
    EXPECT_EQ(box.pos(), firstPlace);
}

// One box serves all the cases, so each also proves that the box can be shown again after the way
// of closing before it. The keys go to whatever has the focus once the box is up, as a user's
// would.
TEST(AboutDialog, EnterSpaceOkAndTheCloseBoxCloseIt) {
    const struct {
        const char* what;
        std::function<void(TAboutDialog&)> user;
        int result;
    } cases[] = {
        {"Enter", [](TAboutDialog& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Return); }, mrOk},
        {"Space", [](TAboutDialog& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Space); }, mrOk},
        {"a click on OK", [](TAboutDialog& b) { QTest::mouseClick(b.OkButton, Qt::LeftButton); }, mrOk},
        {"the close box", [](TAboutDialog& b) { b.close(); }, mrCancel},
        {"Esc", [](TAboutDialog& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Escape); }, mrCancel},
    };
    TAboutDialog box(nullptr, 1.0);
    for (const auto& c : cases) {
        EXPECT_EQ(showModalAnd(box, [&] { c.user(box); }), c.result) << c.what;
    }
}

} // namespace

TEST(AboutDialogControls, AreMadeWithTheirTextByTheFirstUseOrTheFirstShowing) {
    const std::function<void(TAboutDialog&)> firstUses[] = {
        [](TAboutDialog& d) { (void)d.MessageLabel->text(); },
        [](TAboutDialog& d) { d.FormShow(); },
        [](TAboutDialog& d) { d.show(); },
    };
    for (const auto& use : firstUses) {
        // A new dialog for each use, because the controls are made once per dialog and an earlier
        // use would hide a later one that makes none.
        TAboutDialog dialog{nullptr, 1.0};
        EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty()) << "nothing before it is needed";
        use(dialog);
        // The bevel, the label, the image and the button. The search goes through all levels, so a
        // helper widget nested in one of them would count too.
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(), 4);
        EXPECT_TRUE(dialog.MessageLabel->text().startsWith(AppInfo.title));
        EXPECT_FALSE(dialog.MessageImage->pixmap().isNull());
        // The two lines above used the controls again; a second creation would have raised the
        // count.
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(), 4) << "once";
    }
}
