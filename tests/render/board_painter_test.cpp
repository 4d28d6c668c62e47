/*
 * Paints boards of 8 x 8 cells into a 342 x 327 image and checks single pixels and colour counts
 * against the computed layout. The fixture owns the scene, the arrays behind its callbacks and the
 * piece images; a test changes these, calls paint() and reads the result back through at(),
 * inCell() or countInCell(). A change to the scene shows only after the next paint(). The last
 * test looks at the piece images alone, where the alpha channel tells which pixels of a cell a
 * piece covers.
 */
#include "board_painter.h"

#include "hint_mark.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

// Red is the lowest byte and blue the highest, so 0x2020E0 is a red. These colours differ from one
// another and from White, Black and Background, so an exact match tells which part was painted at
// a pixel.
const TBoardColors Colors = {
    0x2020E0,  // Computer: red
    0xE02020,  // Human: blue
    0x101010,  // ChipBorder
    0x40A040,  // Cell1
    0x308030,  // Cell2
    0x00C0C0,  // Grid
    0x8090A0,  // Frame
};
constexpr TColor Background = 0xC0C0C0;

class BoardPainterTest : public ::testing::Test {
protected:
    BoardPainterTest() : image(makeCanvasImage(342, 327))
    {
        scene.Layout = computeFieldLayout(342, 327, 8);
        scene.Colors = Colors;
        scene.Background = Background;
        // The callbacks read the fixture's arrays through this, and Pieces points at the member,
        // so a test can change either without wiring the scene again.
        scene.GetCell = [this](int c, int r) { return cells[size_t(c)][size_t(r)]; };
        scene.IsUserMoveLegal = [this](int c, int r) { return legal[size_t(c)][size_t(r)]; };
        scene.Pieces = &pieces;
    }

    void paint()
    {
        // The piece images depend on the grid and lighting flags, which tests set after
        // construction, so they are rebuilt before every paint.
        pieces = buildPieceImages(scene.Layout, {Colors.Computer, Colors.Human, Colors.ChipBorder}, scene.FieldGrid,
                                  scene.LightEffect);
        // The image is not cleared between two paints of one test, so a count of 0 after a repaint
        // also shows that the old marks were painted over.
        TCanvas canvas(image);
        paintBoard(canvas, scene);
    }
    TColor at(int x, int y) const { return fromQRgb(image.pixel(x, y)); }
    // Pixel (x, y) of cell (c, r), counted from the cell's top-left corner.
    TColor inCell(int c, int r, int x, int y) const
    {
        const TPixelPoint o = cellOrigin(scene.Layout, c, r);
        return at(o.X + x, o.Y + y);
    }
    // Counts exact matches only. With upperLeftOnly the search stops at half the cell, here 19 x
    // 18 of its 38 x 36 pixels.
    int countInCell(int c, int r, TColor color, bool upperLeftOnly = false) const
    {
        int n = 0;
        const int w = upperLeftOnly ? scene.Layout.CellWidth / 2 : scene.Layout.CellWidth;
        const int h = upperLeftOnly ? scene.Layout.CellHeight / 2 : scene.Layout.CellHeight;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                n += inCell(c, r, x, y) == color;
        return n;
    }

    QImage image;
    TBoardScene scene;
    TPieceImages pieces;
    // Indexed [column][row] from 1 as the board is; 10 entries leave a spare line on each side of
    // the 8 cells. 1 is a computer piece, -1 a user piece, 0 empty.
    std::array<std::array<int, 10>, 10> cells{};
    std::array<std::array<bool, 10>, 10> legal{};
};

TEST_F(BoardPainterTest, RaisedFrameAndBackground)
{
    paint();
    const TFieldLayout& f = scene.Layout;
    EXPECT_EQ(at(5, 0), Background);                  // above the frame
    EXPECT_EQ(at(5, f.FrameBottom + 1), Background);  // below it
    EXPECT_EQ(at(f.FrameLeft, f.FrameBottom), White);
    EXPECT_EQ(at(f.FrameLeft, f.FrameTop), White);
    EXPECT_EQ(at(f.FrameRight - 1, f.FrameTop), White);
    // The light and dark edges meet at the corners: the top right pixel belongs to the black edge,
    // the bottom left one to the white edge.
    EXPECT_EQ(at(f.FrameRight, f.FrameTop), Black);
    EXPECT_EQ(at(f.FrameRight, f.FrameBottom), Black);
    EXPECT_EQ(at(f.FrameLeft + 1, f.FrameBottom), Black);
    EXPECT_EQ(at(f.FrameLeft + 1, f.FrameTop + 1), Colors.Frame);
    EXPECT_EQ(at(f.FieldLeft - 1, 100), Colors.Frame);
    EXPECT_EQ(at(f.FrameRight - 1, f.FrameBottom - 1), Colors.Frame);
}

TEST_F(BoardPainterTest, CellsAlternateAndMeetWithoutLinesWhenTheGridIsOff)
{
    paint();
    const TFieldLayout& f = scene.Layout;
    // Cells whose column and row add up to an even number have Cell1, the others Cell2: (1, 1) and
    // (8, 8) against (1, 2) and (2, 1).
    EXPECT_EQ(inCell(1, 1, 0, 0), Colors.Cell1);
    EXPECT_EQ(inCell(1, 1, f.CellWidth - 1, f.CellHeight - 1), Colors.Cell1);
    EXPECT_EQ(inCell(1, 2, 0, 0), Colors.Cell2);
    EXPECT_EQ(inCell(2, 1, 0, 0), Colors.Cell2);
    EXPECT_EQ(inCell(8, 8, 5, 5), Colors.Cell1);
    // The margins start right after the last cell.
    EXPECT_EQ(at(f.FieldLeft + 8 * f.CellWidth, 100), Colors.Frame);
    EXPECT_EQ(at(100, f.FieldTop + 8 * f.CellHeight), Colors.Frame);
}

TEST_F(BoardPainterTest, GridLinesAreTheSharedOutlinesOfTheCells)
{
    scene.FieldGrid = true;
    paint();
    const TFieldLayout& f = scene.Layout;
    EXPECT_EQ(inCell(1, 1, 0, 10), Colors.Grid);
    EXPECT_EQ(inCell(2, 1, 0, 10), Colors.Grid);  // right edge of (1, 1)
    EXPECT_EQ(inCell(1, 1, 1, 10), Colors.Cell1);
    EXPECT_EQ(inCell(1, 1, f.CellWidth - 1, 10), Colors.Cell1);
    // The last cell has no right neighbour, so its closing line falls on the first margin pixel,
    // 19 + 8 * 38 = 323, and the frame colour starts at 324.
    EXPECT_EQ(at(f.FieldLeft + 8 * f.CellWidth, 100), Colors.Grid);
    EXPECT_EQ(at(f.FieldLeft + 8 * f.CellWidth + 1, 100), Colors.Frame);
    EXPECT_EQ(at(100, f.FieldTop + 8 * f.CellHeight), Colors.Grid);
}

TEST_F(BoardPainterTest, LitPieceHasAShadowToTheLowerRightAndNoOutline)
{
    scene.LightEffect = true;
    cells[4][4] = 1;
    cells[5][4] = -1;
    paint();
    // 4 + 4 is even and 5 + 4 is odd, so the two pieces stand on different cell colours and each
    // shadow must be a shade of its own cell.
    const TColor cell44 = Colors.Cell1, cell54 = Colors.Cell2;
    const TColor shadow = ShadeColor(cell44, -0.15f);
    EXPECT_GT(countInCell(4, 4, shadow), 10);
    EXPECT_EQ(countInCell(4, 4, shadow, true), 0);
    EXPECT_GT(countInCell(5, 4, ShadeColor(cell54, -0.15f)), 10);
    EXPECT_EQ(countInCell(4, 4, Colors.ChipBorder), 0);
    // The piece is its shaded image; lit from the upper left.
    EXPECT_EQ(inCell(4, 4, 19, 18), fromQRgb(pieces[ComputerPieceImage].pixel(19, 18)));
    // Two points 7 pixels from the centre (19, 18) on the diagonal, towards the light and away
    // from it. Green is compared because it is low in the piece's red and so has room to rise.
    EXPECT_GT(greenOf(inCell(4, 4, 12, 11)), greenOf(inCell(4, 4, 26, 25)));
    EXPECT_EQ(blueOf(inCell(5, 4, 18, 17)), blueOf(ShadeColor(Colors.Human, 0.6f * LightK)));
}

TEST_F(BoardPainterTest, FlatPieceHasAnOutlineAndNoShadow)
{
    cells[4][4] = 1;
    paint();
    EXPECT_EQ(inCell(4, 4, 19, 18), Colors.Computer);
    EXPECT_GT(countInCell(4, 4, Colors.ChipBorder), 40);
    EXPECT_EQ(countInCell(4, 4, ShadeColor(Colors.Cell1, -0.15f)), 0);
    // Without the grid the piece's box starts 3 pixels into the cell, so column 3 is its rim and
    // column 2 still bare.
    EXPECT_EQ(inCell(4, 4, 3, 18), Colors.ChipBorder);  // the piece's left rim
    EXPECT_EQ(inCell(4, 4, 2, 18), Colors.Cell1);
}

TEST_F(BoardPainterTest, HintsOnlyWhileTheUserIsToMove)
{
    scene.MoveHint = true;
    legal[3][4] = true;
    // MoveHint and a legal move are not enough: HintsVisible must be set as well.
    scene.HintsVisible = false;
    paint();
    EXPECT_EQ(countInCell(3, 4, Colors.Human), 0);
    scene.HintsVisible = true;
    paint();
    EXPECT_EQ(inCell(3, 4, 19, 18), Colors.Human);
    EXPECT_EQ(countInCell(4, 4, Colors.Human), 0);
    scene.MoveHint = false;
    paint();
    EXPECT_EQ(countInCell(3, 4, Colors.Human), 0);
}

TEST_F(BoardPainterTest, CursorRingIsDrawnOverAPiece)
{
    cells[4][5] = 1;
    scene.CursorShown = true;
    scene.CursorColumn = 4;
    scene.CursorRow = 5;
    paint();
    EXPECT_EQ(inCell(4, 5, 7, 18), Colors.ChipBorder);  // the ring's outer rim
    // The ring lies between the insets 7 and 10: outline at 7 and 10, the user's colour at 8 and
    // 9, and nothing from 11 inwards.
    EXPECT_EQ(inCell(4, 5, 8, 18), Colors.Human);
    EXPECT_EQ(inCell(4, 5, 10, 18), Colors.ChipBorder);  // its inner rim
    EXPECT_EQ(inCell(4, 5, 19, 18), Colors.Computer);    // the piece through the hole
    scene.CursorShown = false;
    paint();
    EXPECT_EQ(inCell(4, 5, 8, 18), Colors.Computer);
}

TEST_F(BoardPainterTest, HintMarkIsAHollowDiamondOverTheMoveHintAndUnderTheCursor)
{
    // Cells of 38 x 36: the yellow band 6..7 pixels from the centre (19, 18)
    // along the axes, black rims at 5 and 8.
    scene.MoveHint = true;
    scene.HintsVisible = true;
    legal[3][4] = true;
    paint();
    // Taken before the mark is placed: this pixel, 7 to the right of the centre, is bare cell, so
    // the colour found there later comes from the mark and not from the small move hint.
    EXPECT_EQ(inCell(3, 4, 26, 18), Colors.Cell2);
    scene.HintColumn = 3;
    scene.HintRow = 4;
    paint();
    // A diamond is measured by the sum of both distances from the centre: (23, 15) is 4 + 3 = 7
    // away and in the band, (24, 13) is 5 + 5 = 10 away and outside. In a square of the same reach
    // (24, 13) would be covered.
    const struct {
        int X, Y;
        TColor Expected;
    } pixels[] = {
        {19, 18, Colors.Human},  // the move hint shows through the middle
        {24, 18, HintMarkRimColor}, {25, 18, HintMarkColor}, {26, 18, HintMarkColor},
        {27, 18, HintMarkRimColor}, {28, 18, Colors.Cell2},                            // right of the centre
        {19, 10, HintMarkRimColor}, {19, 11, HintMarkColor}, {19, 25, HintMarkColor},  // above and below
        {23, 15, HintMarkColor},                                                       // on the diagonal: a diamond ...
        {24, 13, Colors.Cell2},                                                        // ... not a square
    };
    for (const auto& p : pixels)
        EXPECT_EQ(inCell(3, 4, p.X, p.Y), p.Expected) << p.X << "," << p.Y;
    EXPECT_EQ(countInCell(4, 4, HintMarkColor), 0);
    // The cursor ring on the same cell goes round the mark.
    scene.CursorShown = true;
    scene.CursorColumn = 3;
    scene.CursorRow = 4;
    paint();
    EXPECT_EQ(inCell(3, 4, 8, 18), Colors.Human);
    // 8 pixels left of the centre, the mark's outer rim, directly inside the ring's inner outline
    // at 10.
    EXPECT_EQ(inCell(3, 4, 11, 18), HintMarkRimColor);
    EXPECT_EQ(inCell(3, 4, 12, 18), HintMarkColor);
}

TEST_F(BoardPainterTest, CellMarksSitInTheMargins)
{
    // Counts dark pixels in a 13 x 13 window. The frame colour has green 0x90 and does not count,
    // and the windows used here end before the black frame edges: the right one reaches 332 + 6 =
    // 338, the edge is at 341.
    const auto darkAround = [this](TPixelPoint p) {
        int n = 0;
        for (int y = p.Y - 6; y <= p.Y + 6; ++y)
            for (int x = p.X - 6; x <= p.X + 6; ++x)
                n += greenOf(at(x, y)) < 0x50;
        return n;
    };
    const TFieldLayout& f = scene.Layout;
    paint();
    EXPECT_EQ(darkAround(topMark(f, 1)), 0);
    scene.CellMarks = true;
    paint();
    EXPECT_GT(darkAround(topMark(f, 1)), 5);
    EXPECT_GT(darkAround(bottomMark(f, 8)), 5);
    EXPECT_GT(darkAround(leftMark(f, 3)), 5);
    EXPECT_GT(darkAround(rightMark(f, 8)), 5);
    EXPECT_EQ(inCell(1, 1, 1, 1), Colors.Cell1);
}

TEST(PieceImages, MasksFollowThePieceBoxes)
{
    const TFieldLayout f = computeFieldLayout(342, 327, 8);
    // The same alpha values are expected flat and lit, so lighting must not change which pixels a
    // piece covers.
    for (bool light : {false, true}) {
        const TPieceImages p = buildPieceImages(f, {0x0000FF, 0xFF0000, 0}, true, light);
        for (const QImage& image : p.Images)
            EXPECT_EQ(image.size(), QSize(38, 36));
        EXPECT_EQ(qAlpha(p[ComputerPieceImage].pixel(19, 18)), 255);
        EXPECT_EQ(qAlpha(p[ComputerPieceImage].pixel(1, 1)), 0);
        EXPECT_EQ(qAlpha(p[ComputerPieceImage].pixel(3, 18)), 255);
        EXPECT_EQ(qAlpha(p[ComputerPieceImage].pixel(2, 18)), 0);
        // With the grid the piece's box ends before 36 instead of 35, which makes column 35 its
        // last one.
        EXPECT_EQ(qAlpha(p[ComputerPieceImage].pixel(35, 18)), 255);  // the grid widens the box
        EXPECT_EQ(qAlpha(p[HintImage].pixel(19, 18)), 255);
        EXPECT_EQ(qAlpha(p[HintImage].pixel(19, 22)), 0);
        EXPECT_EQ(qAlpha(p[CursorImage].pixel(19, 18)), 0);  // the ring's hole
        EXPECT_EQ(qAlpha(p[CursorImage].pixel(8, 18)), 255);
        EXPECT_EQ(qAlpha(p[CursorImage].pixel(10, 18)), 255);  // its inner outline
        EXPECT_EQ(qAlpha(p[CursorImage].pixel(11, 18)), 0);
    }
}

}  // namespace
