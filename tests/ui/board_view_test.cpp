// The board view in the real window: what its paint box shows, where a
// click plays, and the square rule.

#include "window_fixture.h"

#include "canvas.h"
#include "field_layout.h"
#include "options.h"
#include "reversi.h"
#include "settings_tables.h"
#include "ui/event_widgets.h"

#include <QFrame>
#include <QTest>

namespace {

class TBoardViewTest : public TWindowTest {
protected:
    // A shown window on a 4 x 4 board, flat pieces without grid.
    void Open(bool light = false, bool grid = false)
    {
        Start();
        TOptions& options = Window->Options();
        options.LightEffect = light;
        options.FieldGrid = grid;
        options.Square = false;
        Window->resize(700, 520);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->NewGame();  // lays the field out again with these settings
    }
    TFieldLayout Layout() const
    {
        return computeFieldLayout(Window->pbGameField->width(), Window->pbGameField->height(), 4);
    }
    QPoint CellCentre(int column, int row) const
    {
        const TPixelPoint c = cellCentre(Layout(), column, row);
        return {c.X, c.Y};
    }
    TColor Colour(int item) const { return Window->Options().Colors[size_t(item)]; }
    TColor Pixel(const QImage& image, QPoint at) const { return fromQRgb(image.pixel(at)); }
    QImage Shot() const { return Window->pbGameField->grab().toImage(); }
    bool UserPlayed(const std::string& cell) const
    {
        for (const std::string& line : History())
            if (line.find(cell) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(TBoardViewTest, PaintsThePositionInPlay)
{
    Open();
    EXPECT_TRUE(Window->pbGameField->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage image = Shot();
    const TFieldLayout f = Layout();
    const TPixelPoint o11 = cellOrigin(f, 1, 1), o21 = cellOrigin(f, 2, 1);
    EXPECT_EQ(Pixel(image, {o11.X + 2, o11.Y + 2}), Colour(ColorItem::Cell1));
    EXPECT_EQ(Pixel(image, {o21.X + 2, o21.Y + 2}), Colour(ColorItem::Cell2));
    EXPECT_EQ(Pixel(image, CellCentre(2, 2)), Colour(ColorItem::Computer));
    EXPECT_EQ(Pixel(image, CellCentre(3, 2)), Colour(ColorItem::Human));
    EXPECT_EQ(Pixel(image, {f.FrameLeft, f.FrameTop}), TColor(0xFFFFFF));
    EXPECT_EQ(Pixel(image, {f.FrameRight, f.FrameBottom}), TColor(0x000000));
}

TEST_F(TBoardViewTest, HintsShowWhereTheUserMayPlay)
{
    Open();
    Window->Options().SetMoveHint(true);
    const QImage image = Shot();
    EXPECT_EQ(Pixel(image, CellCentre(1, 2)), Colour(ColorItem::Human));  // legal for the user
    EXPECT_EQ(Pixel(image, CellCentre(1, 1)), Colour(ColorItem::Cell1));  // not legal
}

TEST_F(TBoardViewTest, LightingShadesThePiecesAndKeepsTheMarksInTheFrame)
{
    Open(true, true);
    const QImage image = Shot();
    EXPECT_NE(Pixel(image, CellCentre(2, 2)), Colour(ColorItem::Computer));
    const TPixelPoint o = cellOrigin(Layout(), 1, 1);
    EXPECT_EQ(Pixel(image, {o.X, o.Y + 5}), Colour(ColorItem::Grid));
}

TEST_F(TBoardViewTest, LeftClickOnACellPlaysIt)
{
    Open();
    // Outside the board and with the right button nothing is played.
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(Window->pbGameField, Qt::RightButton, {}, CellCentre(1, 2));
    EXPECT_EQ(Board()[1], ".XO.");
    EXPECT_EQ(History().size(), 2u);
    // A2 is legal for the user.
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, CellCentre(1, 2));
    EXPECT_TRUE(UserPlayed("A2"));
}

TEST_F(TBoardViewTest, ClickMappingFollowsTheCellEdges)
{
    Open();
    const TFieldLayout f = Layout();
    // The last pixel column left of the board is not a cell.
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(f.FieldLeft - 1, CellCentre(1, 2).y()));
    EXPECT_EQ(Board()[1], ".XO.");
    EXPECT_FALSE(UserPlayed("A2"));
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(f.FieldLeft, CellCentre(1, 2).y()));
    EXPECT_TRUE(UserPlayed("A2"));
}

TEST_F(TBoardViewTest, OnlyALeftClickHidesTheCursorRing)
{
    Open();
    // The ring's outer rim on the left of the middle row of its cell.
    const auto ringShown = [this](int column, int row) {
        const TFieldLayout f = Layout();
        const TPixelPoint o = cellOrigin(f, column, row);
        return Pixel(Shot(), {o.X + f.CursorOuter, o.Y + f.CellHeight / 2}) == Colour(ColorItem::ChipBorder);
    };
    QTest::keyClick(Window.get(), Qt::Key_Up);  // (2, 1), an empty cell
    ASSERT_TRUE(ringShown(2, 1));
    QTest::mouseClick(Window->pbGameField, Qt::RightButton, {}, CellCentre(1, 2));
    EXPECT_TRUE(ringShown(2, 1));
    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(2, 2));  // outside the board
    EXPECT_FALSE(ringShown(2, 1));
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(TBoardViewTest, SecondPressOfADoubleClickIsASecondClick)
{
    Open();
    const QPoint a2 = Window->pbGameField->mapTo(Window.get(), CellCentre(1, 2));
    QTest::mouseDClick(Window->windowHandle(), Qt::LeftButton, {}, a2);
    EXPECT_TRUE(UserPlayed("A2"));
    // The second press asks for A2 again, which is taken now.
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::Error));
    EXPECT_EQ(Status(0), "A2 - Illegal move...");
}

TEST_F(TBoardViewTest, SquareRuleMakesTheFieldPanelSquare)
{
    Open();
    Window->Options().Square = true;
    Window->resize(640, 420);  // a square board panel that fits the screen
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());
    // The layout follows the new size.
    const QImage image = Shot();
    EXPECT_EQ(Pixel(image, CellCentre(2, 2)), Colour(ColorItem::Computer));
}

// The settings may ask for a side the engine does not build; the field is
// laid out for the board in play.
TEST_F(TWindowTest, FieldFollowsTheBoardInPlay)
{
    Start("Delay=0\nLevel=1\nFieldSize=30\n");
    Window->resize(760, 600);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    ASSERT_EQ(Window->Reversi().Size, 24);
    const QImage image = Window->pbGameField->grab().toImage();
    const TFieldLayout f = computeFieldLayout(image.width(), image.height(), 24);
    const TPixelPoint o = cellOrigin(f, 24, 24);
    EXPECT_EQ(fromQRgb(image.pixel(f.FrameRight, f.FrameBottom)), TColor(0x000000));
    EXPECT_EQ(fromQRgb(image.pixel(o.X + 2, o.Y + 2)), Window->Options().Colors[ColorItem::Cell1]);
}

}  // namespace
