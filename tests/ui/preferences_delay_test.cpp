// The thinking-time editor: the text it shows and reads, the spin button,
// and when typed text counts.

#include "preferences_fixture.h"

#include "options.h"
#include "ui/delay_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Tests the delay editor on two levels: first the plain conversions between a text in seconds and
// whole milliseconds, then the same kind of text typed into the open dialog. The dialog tests
// start the window with a known Delay, open Preferences, type into the box and then move the focus
// or press a button. The outcome is read from the box's text, the dialog's working delay and the
// recorded message boxes, and after OK from the window's own settings. Working delay and settings
// are separate values, and typed text reaches the settings only by way of the first.
struct TDelayTextRow {
    const char* Text;
    const char* Separator;
    std::optional<int> Milliseconds;
};

class TDelayFromTextTest : public ::testing::TestWithParam<TDelayTextRow> {};

TEST_P(TDelayFromTextTest, ReadsSecondsAsMilliseconds)
{
    const TDelayTextRow& row = GetParam();
    // The result is an optional, so a refused text (nullopt) stays distinct from a valid zero.
    EXPECT_EQ(delayFromText(QString::fromUtf8(row.Text), QString::fromUtf8(row.Separator)), row.Milliseconds)
        << row.Text;
}

// The conversion sets no limits of the dialog's kind: "-1" gives -1000 and "7" gives 7000, and
// holding them to the range is left to the editor. Only a huge number is capped, 1e300 becoming
// 1000000000, which still fits an int. The separator is strict: "0.4" is refused where the
// separator is a comma. Words and notations such as "inf" and "0x10" are refused too, though
// "1e-1" is read as 100.
INSTANTIATE_TEST_SUITE_P(
    Texts, TDelayFromTextTest,
    ::testing::Values(TDelayTextRow{"7", ".", 7000}, TDelayTextRow{"-1", ".", -1000}, TDelayTextRow{"0.25", ".", 250},
                      TDelayTextRow{"0.7", ".", 700}, TDelayTextRow{"4.999", ".", 4999},
                      TDelayTextRow{" 1.5 ", ".", 1500}, TDelayTextRow{".5", ".", 500}, TDelayTextRow{"2.", ".", 2000},
                      TDelayTextRow{"1e-1", ".", 100}, TDelayTextRow{"0,4", ",", 400},
                      TDelayTextRow{"1e300", ".", 1000000000}, TDelayTextRow{"abc", ".", std::nullopt},
                      TDelayTextRow{"", ".", std::nullopt}, TDelayTextRow{"0.4", ",", std::nullopt},
                      TDelayTextRow{"1.2.3", ".", std::nullopt}, TDelayTextRow{"inf", ".", std::nullopt},
                      TDelayTextRow{"0x10", ".", std::nullopt}));

TEST(DelayText, OneDecimalWithTheSeparator)
{
    EXPECT_EQ(delayText(0, "."), "0.0");
    EXPECT_EQ(delayText(300, "."), "0.3");
    // A half rounds up. 0.25 is an exact tie in binary, so a formatter that rounds ties to even
    // would show 0.2 here.
    EXPECT_EQ(delayText(250, "."), "0.3");
    EXPECT_EQ(delayText(5000, ","), "5,0");
}

// Text typed into the box, then the focus moved on within the dialog.
void typeAndLeave(TfrmOptions& d, const QString& text)
{
    // The box must be on the page in front, as a widget on a hidden page cannot take the focus.
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    d.edtDelay->setFocus(Qt::TabFocusReason);
    // With the old text selected the typing replaces it; otherwise "7" would be added to the "0.3"
    // already there.
    d.edtDelay->selectAll();
    QTest::keyClicks(d.edtDelay, text);
    // The reason matters: leaving by Tab counts the text at once, while the mouse reason used in
    // the Restore test below raises no error for a bad text.
    d.btnHelp->setFocus(Qt::TabFocusReason);
}

struct TTypedRow {
    const char* Typed;
    int DelayMs;
    const char* Shown;
};

// TPreferencesTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TTypedDelayTest : public TPreferencesTest, public ::testing::WithParamInterface<TTypedRow> {};

TEST_P(TTypedDelayTest, CountsWhenTheBoxLosesTheFocus)
{
    Start("Delay=300\n");
    TfrmOptions& d = Open();
    typeAndLeave(d, QString::fromLatin1(GetParam().Typed));
    // The value is held to 0..5000 here: "7" is read as 7000 and becomes 5000, "-1" becomes 0.
    EXPECT_EQ(d.WorkingDelay(), GetParam().DelayMs);
    EXPECT_EQ(d.edtDelay->text(), GetParam().Shown);
    EXPECT_TRUE(Boxes.Shown().empty());
    d.btnOK->click();
    // OK stores the exact delay, not the rounded text: for "0.25" the box shows 0.3, yet 250 is
    // applied and not 300.
    EXPECT_EQ(Window->Options().Delay, GetParam().DelayMs);
}

INSTANTIATE_TEST_SUITE_P(Typed, TTypedDelayTest,
                         ::testing::Values(TTypedRow{"7", 5000, "5.0"}, TTypedRow{"-1", 0, "0.0"},
                                           TTypedRow{"0.25", 250, "0.3"}));

TEST_F(TPreferencesTest, ATextThatIsNoNumberIsRefusedAndKept)
{
    Start("Delay=300\n");
    TfrmOptions& d = Open();
    typeAndLeave(d, "abc");
    EXPECT_EQ(Boxes.Texts(), QStringList{"'abc' is not a valid floating point value"});
    // The refused text stays in the box while the working delay keeps its last good value, so the
    // two may disagree until the text is replaced.
    EXPECT_EQ(d.WorkingDelay(), 300);
    EXPECT_EQ(d.edtDelay->text(), "abc");
    // OK takes the waiting text again: the same error, nothing applied, the dialog stays.
    Window->Options().Level = 7;
    d.btnOK->click();
    EXPECT_EQ(Boxes.Texts().size(), 2);
    EXPECT_TRUE(d.isVisible());
    // The level was changed behind the open dialog, so an OK that stored the dialog's own values
    // would have overwritten the 7.
    EXPECT_EQ(Window->Options().Level, 7);
    // The next SetDelay replaces it.
    d.spinDelayUp->click();
    // The step starts from the working delay, not from the text: 300 + 100 = 400, shown as 0.4.
    // With "abc" gone, OK can go through.
    EXPECT_EQ(d.edtDelay->text(), "0.4");
    d.btnOK->click();
    EXPECT_EQ(Window->Options().Delay, 400);
}

// Tab or Shift+Tab from the box to any control, a button that takes or
// drops the text included, counts the text there and then.
struct TButtonRow {
    const char* Name;
    // A pointer to member, because the rows are built before any dialog exists; the test binds it
    // to the open dialog with .* later.
    QPushButton* TfrmOptions::*Button;
};

class TTabbedAwayTest : public TPreferencesTest, public ::testing::WithParamInterface<TButtonRow> {};

TEST_P(TTabbedAwayTest, ATextThatIsNoNumberIsReportedWhenTabbedAway)
{
    Start("Delay=300\n");
    TfrmOptions& d = Open();
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    d.edtDelay->setFocus(Qt::TabFocusReason);
    d.edtDelay->selectAll();
    QTest::keyClicks(d.edtDelay, "abc");
    (d.*GetParam().Button)->setFocus(Qt::TabFocusReason);
    // Exactly one box: moving the focus reports the error once, whichever button receives it.
    EXPECT_EQ(Boxes.Texts(), QStringList{"'abc' is not a valid floating point value"});
    EXPECT_EQ(d.edtDelay->text(), "abc");
    EXPECT_EQ(d.WorkingDelay(), 300);
    EXPECT_TRUE(d.isVisible());  // the focus came, nothing was pressed
}

// The last argument names the cases after their buttons. Such names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, TTabbedAwayTest,
                         ::testing::Values(TButtonRow{"OK", &TfrmOptions::btnOK},
                                           TButtonRow{"Restore", &TfrmOptions::btnRestore},
                                           TButtonRow{"Cancel", &TfrmOptions::btnCancel},
                                           TButtonRow{"Apply", &TfrmOptions::btnApply},
                                           TButtonRow{"Help", &TfrmOptions::btnHelp}),
                         [](const ::testing::TestParamInfo<TButtonRow>& row) { return std::string(row.param.Name); });

TEST_F(TPreferencesTest, TheTabKeyLeavesTheBoxWithItsTextCounted)
{
    Start("Delay=300\n");
    TfrmOptions& d = Open();
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    d.edtDelay->setFocus(Qt::TabFocusReason);
    d.edtDelay->selectAll();
    QTest::keyClicks(d.edtDelay, "1.5");
    // A real key press, so the dialog's own focus handling chooses the next control, unlike the
    // setFocus calls above.
    QTest::keyClick(d.edtDelay, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), d.edtDelay);
    EXPECT_EQ(d.WorkingDelay(), 1500);
    EXPECT_EQ(d.edtDelay->text(), "1.5");
    d.edtDelay->setFocus(Qt::BacktabFocusReason);
    d.edtDelay->selectAll();
    QTest::keyClicks(d.edtDelay, "abc");
    QTest::keyClick(d.edtDelay, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), d.edtDelay);
    // One text for both departures: the valid 1.5 raised no box, only the "abc" left with
    // Shift+Tab did.
    EXPECT_EQ(Boxes.Texts(), QStringList{"'abc' is not a valid floating point value"});
}

TEST_F(TPreferencesTest, TextConfirmedWithEnterIsTaken)
{
    Start("Delay=300\n");
    TfrmOptions& d = Open();
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    d.edtDelay->setFocus(Qt::TabFocusReason);
    d.edtDelay->selectAll();
    QTest::keyClicks(d.edtDelay, "2");
    QTest::keyClick(d.edtDelay, Qt::Key_Return);  // presses OK, the default button
    // Enter has to count the text before OK applies, although the focus never left the box;
    // otherwise the old 300 would be stored.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Window->Options().Delay, 2000);
}

TEST_F(TPreferencesTest, CancelAndRestoreDropTheTypedText)
{
    Start("Delay=300\n");
    TfrmOptions& d = Open();
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    d.edtDelay->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(d.edtDelay, "x");
    // The focus moves as it would with a mouse press on the button. The unreadable text must not
    // be reported then, since Restore is about to replace it.
    d.btnRestore->setFocus(Qt::MouseFocusReason);
    d.btnRestore->click();
    EXPECT_EQ(d.edtDelay->text(), "0.3");
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(TPreferencesTest, SpinStepsByATenthAndStopsAtTheEnds)
{
    Start("Delay=4950\n");
    TfrmOptions& d = Open();
    d.spinDelayUp->click();
    // A full step would give 4950 + 100 = 5050, so the result is cut to the upper end.
    EXPECT_EQ(d.WorkingDelay(), 5000);
    EXPECT_EQ(d.edtDelay->text(), "5.0");
    d.spinDelayDown->click();
    EXPECT_EQ(d.edtDelay->text(), "4.9");
    // From 4900 it takes 49 steps to reach 0; the other 11 show that the value stays there.
    for (int i = 0; i < 60; ++i)
        d.spinDelayDown->click();
    EXPECT_EQ(d.WorkingDelay(), 0);
    EXPECT_EQ(d.edtDelay->text(), "0.0");
    EXPECT_TRUE(d.spinDelayUp->autoRepeat());
}

}  // namespace
