// The options dialog: the speed box's text, the Default button, the keyboard and the layout.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/TOptionDialog.h"
#include "platform/MessageBox.h"
#include "support/TextFits.h"

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Compares field by field, so a field added to AppSystemOption goes unnoticed by these tests until
// it is added here and in optionsWith.
bool sameOptions(const AppSystemOption& a, const AppSystemOption& b) {
    return a.speed == b.speed && a.sound == b.sound && a.characters == b.characters &&
           a.highscore == b.highscore && a.windowPosition == b.windowPosition;
}

// The four flags have the same type, so swapping two of them compiles without complaint; keep to
// the order sound, characters, highscore, window position.
AppSystemOption optionsWith(std::int32_t speed, bool sound, bool characters, bool highscore,
                            bool windowPosition) {
    AppSystemOption o;
    o.speed = speed;
    o.sound = sound;
    o.characters = characters;
    o.highscore = highscore;
    o.windowPosition = windowPosition;
    return o;
}

// Everything off and a speed other than the default, so the Default button visibly changes it all.
const AppSystemOption NothingOn = optionsWith(450, false, false, false, false);

class OptionDialog : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so no text, focus or position carries over
    // from one test to the next. Scale 1.0 is the design's 120 pixels per inch.
    TOptionDialog dialog{nullptr, 1.0};

    // Shows the dialog modally and runs `user` inside its loop; a dialog that stays open fails the test.
    int showModalAnd(const std::function<void()>& user) {
        // Both timers must be set before ShowModal, which blocks until the dialog closes. `user`
        // then runs inside its loop, and the second timer rejects a dialog that nothing closed, so
        // that the run cannot hang.
        QTimer::singleShot(0, &dialog, user);
        QTimer::singleShot(5000, &dialog, [this] {
            ADD_FAILURE() << "the dialog is still open";
            dialog.reject();
        });
        return ShowModal(dialog);
    }

    void showActive() {
        dialog.show();
        // QApplication::focusWidget() gives a widget only while a window of the application is
        // active, so tests that read it must come through here first.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

// Two rules meet here. A number out of range moves to the nearest bound, so 29 gives 30 and 601
// gives 600, while a text that is no number gives the default 100. Leading blanks are allowed and
// trailing ones are not, and $ starts a hexadecimal number: $1F4 is 256 + 15 * 16 + 4 = 500.
TEST_F(OptionDialog, ReadsTheSpeedBoxAsANumberWithin30To600) {
    const struct {
        const char* text;
        std::int32_t speed;
    } cases[] = {
        {"29", 30},
        {"30", 30},
        {"600", 600},
        {"601", 600},
        {"0", 30},
        {"-5", 30},
        {"", 100},
        {"abc", 100},
        {"12a", 100},
        {"50 ", 100},
        {" 50", 50},
        {"$1F4", 500},
        {"2147483648", 100}, // beyond the signed range: no number, so
                             // not the upper bound
        {"-2147483649", 100},
    };
    for (const auto& c : cases) {
        dialog.Speed_Edit->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(dialog.GetOptions().speed, c.speed) << '"' << c.text << '"';
    }
}

// Each of the last four cases turns on a single flag, so two check boxes swapped in filling or in
// reading would show.
TEST_F(OptionDialog, GivesBackTheOptionsItWasFilledWith) {
    const AppSystemOption cases[] = {
        AppSystemOption(),
        NothingOn,
        optionsWith(30, true, false, false, false),
        optionsWith(600, false, true, false, false),
        optionsWith(250, false, false, true, false),
        optionsWith(31, false, false, false, true),
    };
    for (const AppSystemOption& o : cases) {
        // The same dialog is filled again and again, so a box has to be cleared as well as set:
        // sound is on for speed 30 and must be off again for 600.
        dialog.SetOptions(o);
        EXPECT_EQ(dialog.Speed_Edit->text(), QString::number(o.speed));
        EXPECT_EQ(dialog.Sound_ChkBox->isChecked(), o.sound);
        EXPECT_EQ(dialog.Characters_ChkBox->isChecked(), o.characters);
        EXPECT_EQ(dialog.Highscore_ChkBox->isChecked(), o.highscore);
        EXPECT_EQ(dialog.WindowPosition_ChkBox->isChecked(), o.windowPosition);
        EXPECT_TRUE(sameOptions(dialog.GetOptions(), o)) << "speed " << o.speed;
    }
}

// Filling writes the number as it is; the bound is applied in GetOptions. A speed of 10 therefore
// stays visible as 10 but is handed back as 30.
TEST_F(OptionDialog, BoundsTheSpeedItGivesBackButNotTheBox) {
    dialog.SetOptions(optionsWith(10, true, true, true, true));
    EXPECT_EQ(dialog.GetOptions().speed, 30);
    EXPECT_EQ(dialog.Speed_Edit->text(), QStringLiteral("10"));
}

TEST_F(OptionDialog, DefaultThenOkGivesTheDefaults) {
    dialog.SetOptions(NothingOn);
    const int result = showModalAnd([this] {
        QTest::mouseClick(dialog.Default_Button, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "Default must not close the dialog";
        QTest::mouseClick(dialog.Ok_Button, Qt::LeftButton);
    });
    EXPECT_EQ(result, mrOk);
    // The controls keep their contents after the dialog closes, so the options can still be read
    // once ShowModal has returned.
    EXPECT_TRUE(sameOptions(dialog.GetOptions(), AppSystemOption()));
    EXPECT_EQ(dialog.Speed_Edit->text(), QStringLiteral("100"));
}

// Default only refills the controls. The result comes from the button that closes the dialog, and
// that is what tells a caller whether to take the options.
TEST_F(OptionDialog, DefaultThenCancelIsCancelled) {
    dialog.SetOptions(NothingOn);
    const int result = showModalAnd([this] {
        QTest::mouseClick(dialog.Default_Button, Qt::LeftButton);
        QTest::mouseClick(dialog.Cancel_Button, Qt::LeftButton);
    });
    EXPECT_EQ(result, mrCancel);
}

TEST_F(OptionDialog, EnterInTheSpeedBoxConfirms) {
    dialog.SetOptions(NothingOn);
    const int result = showModalAnd([this] {
        dialog.Speed_Edit->setFocus();
        // The box still holds 450 from NothingOn, so without clearing it the typed digits would
        // join the old ones.
        dialog.Speed_Edit->clear();
        QTest::keyClicks(dialog.Speed_Edit, QStringLiteral("250"));
        QTest::keyClick(dialog.Speed_Edit, Qt::Key_Return);
    });
    EXPECT_EQ(result, mrOk);
    // The flags are still off, which shows that Enter went to OK and did not press Default on the
    // way.
    EXPECT_TRUE(sameOptions(dialog.GetOptions(), optionsWith(250, false, false, false, false)));
}

// Enter presses a button that has the focus; from the speed box or a check box it goes to the
// default button, OK. Esc cancels wherever the focus is. `Get` gives the plain pointer, which the
// function can return as a QWidget.
TEST_F(OptionDialog, EnterPressesTheFocusedButtonOrOkAndEscCancels) {
    const struct {
        const char* what;
        std::function<QWidget*(TOptionDialog&)> focus;
        Qt::Key key;
        int result;
    } cases[] = {
        {"Enter as shown", [](TOptionDialog& d) { return d.Ok_Button.Get(); }, Qt::Key_Return, mrOk},
        {"keypad Enter in the speed box", [](TOptionDialog& d) { return d.Speed_Edit.Get(); }, Qt::Key_Enter,
         mrOk},
        {"Enter on a check box", [](TOptionDialog& d) { return d.Highscore_ChkBox.Get(); }, Qt::Key_Return,
         mrOk},
        {"Enter on Cancel", [](TOptionDialog& d) { return d.Cancel_Button.Get(); }, Qt::Key_Return, mrCancel},
        {"Esc on OK", [](TOptionDialog& d) { return d.Ok_Button.Get(); }, Qt::Key_Escape, mrCancel},
        {"Esc on Default", [](TOptionDialog& d) { return d.Default_Button.Get(); }, Qt::Key_Escape, mrCancel},
        {"Esc in the speed box", [](TOptionDialog& d) { return d.Speed_Edit.Get(); }, Qt::Key_Escape,
         mrCancel},
    };
    for (const auto& c : cases) {
        // `c` can be captured by reference because showModalAnd returns only after the modal loop,
        // and so the lambda's run, is over. The control is looked up inside the loop, when the
        // dialog is already showing.
        const int result = showModalAnd([this, &c] {
            QWidget* target = c.focus(dialog);
            target->setFocus();
            QTest::keyClick(target, c.key);
        });
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST_F(OptionDialog, EnterOnDefaultShowsTheDefaultsAndStaysOpen) {
    dialog.SetOptions(NothingOn);
    const int result = showModalAnd([this] {
        dialog.Default_Button->setFocus();
        QTest::keyClick(dialog.Default_Button, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Speed_Edit->text(), QStringLiteral("100"));
        EXPECT_TRUE(dialog.Sound_ChkBox->isChecked());
        // Nothing else closes the dialog here. Had Enter confirmed it, the result would have been
        // mrOk and not the mrCancel of this call.
        dialog.reject();
    });
    EXPECT_EQ(result, mrCancel);
}

TEST_F(OptionDialog, TheCloseBoxCancels) {
    const int result = showModalAnd([this] { dialog.close(); });
    EXPECT_EQ(result, mrCancel);
}

TEST_F(OptionDialog, TabFollowsTheDesignedOrder) {
    showActive();
    // OK stands at both ends so that the last step checks the wrap-around: nine entries make eight
    // tabs.
    const QWidget* expected[] = {
        dialog.Ok_Button,        dialog.Cancel_Button,         dialog.Default_Button,
        dialog.Speed_Edit,       dialog.Sound_ChkBox,          dialog.Characters_ChkBox,
        dialog.Highscore_ChkBox, dialog.WindowPosition_ChkBox, dialog.Ok_Button};
    EXPECT_EQ(QApplication::focusWidget(), expected[0]);
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        // The key goes to the widget that has the focus at that moment, so one wrong step also
        // shifts the steps after it; the first failure is the one to read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after " << i << " tabs";
    }
    // Qt reports Shift+Tab as a key of its own, Backtab. The loop ended on OK, so one step back
    // must wrap to the last check box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.WindowPosition_ChkBox);
}

TEST_F(OptionDialog, EveryShowingStartsWithTheFocusOnOk) {
    showActive();
    // Moves the focus off OK before hiding; otherwise a dialog that merely remembered its focus
    // would pass.
    dialog.Sound_ChkBox->setFocus();
    dialog.hide();
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), dialog.Ok_Button);
}

// Access keys work with Alt and, while a button has the focus, as the bare letter too. For a check
// box the key also toggles it; for the speed box it only moves the focus.
TEST_F(OptionDialog, AccessKeysFocusTheirControlAndToggleCheckBoxes) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<QWidget*(TOptionDialog&)> target;
    } cases[] = {
        {"Alt+P", Qt::Key_P, Qt::AltModifier, [](TOptionDialog& d) { return d.Sound_ChkBox.Get(); }},
        {"D alone", Qt::Key_D, Qt::NoModifier, [](TOptionDialog& d) { return d.Characters_ChkBox.Get(); }},
        {"Alt+R", Qt::Key_R, Qt::AltModifier, [](TOptionDialog& d) { return d.Highscore_ChkBox.Get(); }},
        {"W alone", Qt::Key_W, Qt::NoModifier,
         [](TOptionDialog& d) { return d.WindowPosition_ChkBox.Get(); }},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, [](TOptionDialog& d) { return d.Speed_Edit.Get(); }},
        {"S alone", Qt::Key_S, Qt::NoModifier, [](TOptionDialog& d) { return d.Speed_Edit.Get(); }},
    };
    showActive();
    for (const auto& c : cases) {
        // Clears the check boxes before each case, so a checked one can only come from this case's
        // key, and puts 450 back for the text check at the end.
        dialog.SetOptions(NothingOn);
        dialog.Ok_Button->setFocus();
        QWidget* target = c.target(dialog);
        QTest::keyClick(dialog.Ok_Button, c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), target) << c.what;
        // The speed box is no QCheckBox, so the cast gives null and the toggle check is skipped
        // for it.
        if (auto* box = qobject_cast<QCheckBox*>(target)) {
            // Polls instead of checking once, because a button pressed by its access key may
            // toggle only after its click animation.
            QTRY_VERIFY2(box->isChecked(), c.what);
        }
        // For S this shows that the letter moved the focus without being typed into the speed box.
        EXPECT_EQ(dialog.Speed_Edit->text(), QStringLiteral("450")) << c.what;
    }
}

TEST_F(OptionDialog, LettersInTheSpeedBoxAreText) {
    showActive();
    dialog.SetOptions(NothingOn);
    dialog.Speed_Edit->setFocus();
    dialog.Speed_Edit->clear();
    // P alone is the access key of the sound box when a button has the focus; in the speed box it
    // must stay a letter.
    QTest::keyClick(dialog.Speed_Edit, Qt::Key_P);
    // A click set off by mistake would reach the sound box late, so checking at once could miss
    // it.
    QTest::qWait(200); // longer than a button's click animation
    EXPECT_EQ(dialog.Speed_Edit->text(), QStringLiteral("p"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Speed_Edit);
    EXPECT_FALSE(dialog.Sound_ChkBox->isChecked());
}

TEST_F(OptionDialog, IsLaidOutAsDesignedAt120PixelsPerInch) {
    // The geometries are in design pixels, which scale 1.0 leaves unchanged. The & in a caption
    // marks the access key and is part of the text compared.
    const struct {
        QWidget* control;
        QString caption;
        QRect geometry;
    } cases[] = {
        {dialog.Speed_Label1, QStringLiteral("&Speed : "), {26, 16, 87, 33}},
        {dialog.Speed_Edit, QString(), {120, 16, 81, 28}},
        {dialog.Speed_Label2, QStringLiteral("(ms.)"), {210, 16, 95, 33}},
        {dialog.Sound_ChkBox, QStringLiteral("&Play sound."), {24, 56, 281, 33}},
        {dialog.Characters_ChkBox, QStringLiteral("&Draw characters."), {24, 96, 281, 33}},
        {dialog.Highscore_ChkBox, QStringLiteral("&Reserve high-score."), {24, 136, 281, 33}},
        {dialog.WindowPosition_ChkBox, QStringLiteral("Reserve &window position."), {24, 176, 281, 33}},
        {dialog.Ok_Button, QStringLiteral("OK"), {320, 18, 97, 31}},
        {dialog.Cancel_Button, QStringLiteral("Cancel"), {320, 56, 97, 33}},
        {dialog.Default_Button, QStringLiteral("Default"), {320, 104, 97, 33}},
    };
    for (const auto& c : cases) {
        const QString name = c.control->metaObject()->className();
        EXPECT_EQ(c.control->geometry(), c.geometry) << name.toStdString() << ' ' << c.caption.toStdString();
        // Stays empty for the speed box, which is neither a label nor a button, and so matches the
        // empty caption in its row.
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(c.control)) {
            caption = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(c.control)) {
            // Covers check boxes and push buttons alike, since both derive from QAbstractButton.
            caption = button->text();
        }
        EXPECT_EQ(caption, c.caption);
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Option"));
    EXPECT_EQ(dialog.size(), QSize(432, 232));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the frame is fixed";
    EXPECT_EQ(dialog.font().pixelSize(), 20);
    EXPECT_EQ(dialog.font().family(), QApplication::font().family());
    EXPECT_FALSE(dialog.font().bold());
    // The label's & only works through its buddy: this link is what sends Alt+S to the speed box.
    EXPECT_EQ(dialog.Speed_Label1->buddy(), dialog.Speed_Edit);
    EXPECT_TRUE(dialog.Ok_Button->isDefault());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// The edges are scaled and rounded, and sizes follow from them. At 96 pixels per inch the speed
// box runs from 120 * 0.8 = 96 to 201 * 0.8 = 160.8, so 161, which makes it 65 wide; top 12.8 and
// bottom 35.2 become 13 and 35, so 22 high.
TEST(OptionDialogScaling, KeepsItsProportionsAndAlignmentsOnOtherScreens) {
    const struct {
        int pixelsPerInch;
        QSize client;
        int fontPixels;
        QRect speedBox;
    } cases[] = {
        {96, {346, 186}, 16, {96, 13, 65, 22}},
        {144, {518, 278}, 24, {144, 19, 97, 34}},
        {150, {540, 290}, 25, {150, 20, 101, 35}}, // where scaling sizes instead of edges would misalign
    };
    for (const auto& c : cases) {
        TOptionDialog dialog(nullptr, c.pixelsPerInch / 120.0);
        EXPECT_EQ(dialog.size(), c.client) << c.pixelsPerInch;
        EXPECT_EQ(dialog.font().pixelSize(), c.fontPixels) << c.pixelsPerInch;
        EXPECT_EQ(dialog.Speed_Edit->geometry(), c.speedBox) << c.pixelsPerInch;
        // Edges that line up in the design still do.
        for (const QWidget* button : {dialog.Cancel_Button.Get(), dialog.Default_Button.Get()}) {
            // The three buttons share the edges 320 and 417 in the design, so equal rounding keeps
            // them in one column at every scale.
            EXPECT_EQ(button->geometry().left(), dialog.Ok_Button->geometry().left()) << c.pixelsPerInch;
            EXPECT_EQ(button->geometry().right(), dialog.Ok_Button->geometry().right()) << c.pixelsPerInch;
        }
        for (const QWidget* box : {dialog.Sound_ChkBox.Get(), dialog.Characters_ChkBox.Get(),
                                   dialog.Highscore_ChkBox.Get(), dialog.WindowPosition_ChkBox.Get()}) {
            EXPECT_EQ(box->geometry().left(), dialog.Sound_ChkBox->geometry().left()) << c.pixelsPerInch;
            // Both end at 305 in the design, 24 + 281 and 210 + 95. At 150 pixels per inch 305 *
            // 1.25 = 381.25 gives 381 for both; rounding places and sizes apart would give 30 +
            // 351 = 381 for the box but 263 + 119 = 382 for the label.
            EXPECT_EQ(box->geometry().right(), dialog.Speed_Label2->geometry().right()) << c.pixelsPerInch;
        }
    }
}

TEST(OptionDialogScaling, NoTextIsCutAt96120And144PixelsPerInch) {
    for (const int pixelsPerInch : {96, 120, 144}) {
        TOptionDialog dialog(nullptr, pixelsPerInch / 120.0);
        // Reaches no control by name, so the controls have to be made here; the fit check would
        // otherwise find no text in the dialog.
        dialog.CreateControls();
        ExpectEveryTextFits(dialog, std::to_string(pixelsPerInch).c_str());
    }
}

TEST(OptionDialogPlacement, OpensCentredOnTheScreenThenKeepsItsPlace) {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150); // off the screen's centre, so centring over it would show
    owner.show();
    TOptionDialog dialog(&owner, 1.0);
    dialog.show();
    const QRect screen = dialog.screen()->geometry();
    // Measured with the frame, so a dialog whose client area alone was centred would be off by
    // about half its title bar.
    const QPoint offCentre = dialog.frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offCentre.x()), 4);
    EXPECT_LE(std::abs(offCentre.y()), 20); // the frame's title bar is only guessed at first
    const QPoint firstPlace = dialog.pos();
    dialog.hide();
    // The owner moves while the dialog is hidden, so a dialog placed afresh from its owner on the
    // second showing would end up elsewhere.
    owner.move(300, 200);
    dialog.show();
    EXPECT_EQ(dialog.pos(), firstPlace);
}

} // namespace

// Whichever control or method is touched first, the whole set has to appear, not just the part
// asked for. Each use gets a new dialog, since creation happens once per dialog.
TEST(OptionDialogControls, AreMadeAllTogetherByTheirFirstUseOrTheFirstShowing) {
    const std::function<void(TOptionDialog&)> firstUses[] = {
        [](TOptionDialog& d) { d.SetOptions(AppSystemOption()); },
        [](TOptionDialog& d) { (void)d.GetOptions(); },
        [](TOptionDialog& d) { (void)d.WindowPosition_ChkBox->isChecked(); },
        [](TOptionDialog& d) { d.show(); },
    };
    for (const auto& use : firstUses) {
        TOptionDialog dialog{nullptr, 1.0};
        EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty()) << "nothing before it is needed";
        use(dialog);
        // Two labels, the speed box, four check boxes and three buttons. The search goes through
        // all levels, so a control added to the dialog, or a helper widget inside one, changes
        // this number.
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(), 10);
        // The buddy joins two controls, so it shows that the links between them were set during
        // creation as well.
        EXPECT_EQ(dialog.Speed_Label1->buddy(), dialog.Speed_Edit) << "and made whole";
        EXPECT_EQ(dialog.findChildren<QWidget*>().size(), 10) << "once";
    }
}
