// Colour editing on the "Game field" page and the previews' clicks, on the
// working colours only.

#include "preferences_fixture.h"

#include "canvas.h"
#include "options.h"
#include "ui/options_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

namespace {

const QString LightingWarning8 =
    "Lighting effects work well only with 16-bit (or more) color mode. Now you have 8-bit mode. To see true "
    "effects set a larger color mode (if your system supports it) and restart the program.";

TEST_F(TPreferencesTest, SixteenBitSchemeOnAnEightBitScreenWarnsOnce)
{
    ColourDepth = 8;
    StartWithIni("");  // the 8-bit defaults: no lighting, grid, 8-bit colours
    TfrmOptions& d = Open();
    ASSERT_FALSE(d.chkLight->isChecked());
    ASSERT_TRUE(Boxes.Shown().empty());
    d.btnDefault16bit->click();
    EXPECT_TRUE(d.chkLight->isChecked());
    EXPECT_FALSE(d.chkGrid->isChecked());
    EXPECT_EQ(d.WorkingColors(), ColorScheme16Bit);
    EXPECT_EQ(Boxes.Texts(), QStringList{LightingWarning8});
    d.btnDefault16bit->click();
    EXPECT_EQ(Boxes.Shown().size(), 1u);  // the box was ticked already

    d.btnDefault8bit->click();
    EXPECT_FALSE(d.chkLight->isChecked());
    EXPECT_TRUE(d.chkGrid->isChecked());
    EXPECT_EQ(d.WorkingColors(), ColorScheme8Bit);
    EXPECT_EQ(d.SwatchColor(), ColorScheme8Bit[0]);
    EXPECT_EQ(Window->Options().Colors, ColorScheme8Bit);  // nothing applied
}

TEST_F(TPreferencesTest, FillingTicksLightingWithItsWarning)
{
    ColourDepth = 8;
    StartWithIni("[View]\nLightEffect=1\n");
    TfrmOptions& d = Open();
    EXPECT_EQ(Boxes.Texts(), QStringList{LightingWarning8});
    d.hide();
    Open();  // the box keeps its state: no second warning
    EXPECT_EQ(Boxes.Shown().size(), 1u);
}

TEST_F(TPreferencesTest, SwapTwiceBringsTheColoursBack)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    const TColorScheme before = d.WorkingColors();
    d.btnSwapColors->click();
    EXPECT_EQ(d.WorkingColors()[0], before[1]);
    EXPECT_EQ(d.WorkingColors()[1], before[0]);
    EXPECT_EQ(d.SwatchColor(), before[1]);  // item 0 is selected
    d.btnSwapColors->click();
    EXPECT_EQ(d.WorkingColors(), before);
}

TEST_F(TPreferencesTest, ChangedColourReachesTheSettingsOnApplyOnly)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    d.cmbItem->setCurrentIndex(3);
    d.ColorDialog1.Script = [](TColorDialog& dialog) {
        EXPECT_EQ(dialog.Color, ColorScheme16Bit[3]);
        dialog.Color = 0x123456;
        return true;
    };
    d.btnChangeColor->click();
    EXPECT_EQ(d.WorkingColors()[3], 0x123456u);
    EXPECT_EQ(d.SwatchColor(), 0x123456u);
    EXPECT_EQ(Window->Options().Colors[3], ColorScheme16Bit[3]);

    d.ColorDialog1.Script = [](TColorDialog& dialog) {
        dialog.Color = 0x654321;
        return false;  // cancelled
    };
    QTest::mousePress(d.ColorShape, Qt::LeftButton);
    EXPECT_EQ(d.WorkingColors()[3], 0x123456u);
    d.btnApply->click();
    EXPECT_EQ(Window->Options().Colors[3], 0x123456u);
}

// A click on the sample selects its item in the list and shows its colour;
// a double click then edits the item under the pointer.
TEST_F(TPreferencesTest, SampleClicksSelectAndDoubleClicksEdit)
{
    StartWithIni("");  // second initial position: p = 0
    TfrmOptions& d = Open();
    QTest::mouseClick(d.pbSample, Qt::LeftButton, {}, QPoint(90, 60));
    EXPECT_EQ(d.cmbItem->currentIndex(), 1);
    EXPECT_EQ(d.SwatchColor(), ColorScheme16Bit[1]);
    QTest::mouseClick(d.pbSample, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(d.cmbItem->currentIndex(), 6);

    d.rbtnInitPos1->setChecked(true);  // p = 1: the colours change places
    int edited = -1;
    d.ColorDialog1.Script = [&](TColorDialog&) {
        edited = d.cmbItem->currentIndex();
        return false;
    };
    QTest::mouseDClick(d.pbSample, Qt::LeftButton, {}, QPoint(90, 60));
    EXPECT_EQ(edited, 0);
    EXPECT_EQ(d.SwatchColor(), ColorScheme16Bit[0]);
}

TEST_F(TPreferencesTest, ThumbnailClicksSelectTheirRadioButtons)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    QTest::mouseClick(d.pbInitPos1, Qt::LeftButton);
    EXPECT_TRUE(d.rbtnInitPos1->isChecked());
    EXPECT_FALSE(d.rbtnInitPos2->isChecked());
    QTest::mouseClick(d.pbInitPos2, Qt::LeftButton);
    EXPECT_TRUE(d.rbtnInitPos2->isChecked());
}

// The sample shows the working colours, as the board would show them.
TEST_F(TPreferencesTest, SampleShowsTheWorkingColours)
{
    StartWithIni("[View]\nLightEffect=0\nFieldGrid=1\n");
    TfrmOptions& d = Open();
    d.btnSwapColors->click();
    const QImage shot = d.pbSample->grab().toImage();
    const auto at = [&shot](int x, int y) { return fromQRgb(shot.pixel(x, y)); };
    const TColorScheme& c = d.WorkingColors();
    EXPECT_EQ(at(60, 60), c[ColorItem::Computer]);  // p = 0: the computer's piece top-left, after the swap
    EXPECT_EQ(at(90, 60), c[ColorItem::Human]);
    EXPECT_EQ(at(20, 20), c[ColorItem::Cell1]);
    EXPECT_EQ(at(45, 20), c[ColorItem::Grid]);
    EXPECT_EQ(at(5, 70), c[ColorItem::Frame]);
}

// What the screen shows of a thumbnail: what was last painted there, not a
// fresh painting of it.
QImage onScreen(QWidget* box)
{
    QCoreApplication::processEvents();
    const QPoint at = box->mapTo(box->window(), QPoint(0, 0));
    return box->screen()->grabWindow(box->window()->winId(), at.x(), at.y(), box->width(), box->height()).toImage();
}

// Restore on the "Logic" page brings the thumbnails back to the colours in
// force at once, not only once the page is drawn again.
TEST_F(TPreferencesTest, RestoreRepaintsTheThumbnails)
{
    StartWithIni("[View]\nLightEffect=0\n");
    TfrmOptions& d = Open();
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    const QImage applied[] = {onScreen(d.pbInitPos1), onScreen(d.pbInitPos2)};
    d.PageControl1->setCurrentWidget(d.FieldTabSheet);
    d.btnSwapColors->click();
    d.PageControl1->setCurrentWidget(d.LogicTabSheet);
    EXPECT_NE(onScreen(d.pbInitPos1), applied[0]);  // the swap shows on the page
    d.btnRestore->click();
    EXPECT_EQ(onScreen(d.pbInitPos1), applied[0]);
    EXPECT_EQ(onScreen(d.pbInitPos2), applied[1]);
}

}  // namespace
