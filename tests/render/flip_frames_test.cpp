// The captured pieces turning over: each frame against the still boards
// before and after the move, on boards with and without grid and lighting.

#include "board_painter.h"
#include "pixel_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

const TBoardColors Colors = {0x2020E0, 0xE02020, 0x101010, 0x40A040, 0x308030, 0x00C0C0, 0x8090A0};

// One board to run every FlipFrames test on. Name becomes part of the test name, so it must be
// unique and made of letters and digits.
struct FlipBoard {
    const char* Name;
    int Width;
    int Height;
    int N;
    bool Grid;
    bool Light;
};

const FlipBoard Boards[] = {
    {"Flat", 342, 327, 8, false, false},  {"Grid", 342, 327, 8, true, false},      {"Lit", 342, 327, 8, false, true},
    {"LitGrid", 342, 327, 8, true, true}, {"LitGridOdd", 301, 287, 5, true, true},  // odd cell widths
};

// A cell whose piece changes sides, with the side it had before the move; its side afterwards is
// in the fixture's cells.
struct TurnedCell {
    int Column;
    int Row;
    int SideBefore;
};

// The user (-1) has played B3, turning C3 and D3; C4 is a computer piece
// that was the user's, so both sides turn in one picture.
const TurnedCell Turned[] = {{3, 3, 1}, {4, 3, 1}, {3, 4, -1}};

class FlipFrames : public ::testing::TestWithParam<FlipBoard> {
protected:
    FlipFrames()
    {
        const FlipBoard& b = GetParam();
        scene.Layout = computeFieldLayout(b.Width, b.Height, b.N);
        scene.Colors = Colors;
        scene.Background = 0xC0C0C0;
        scene.FieldGrid = b.Grid;
        scene.LightEffect = b.Light;
        scene.GetCell = [this](int c, int r) { return cells[size_t(c)][size_t(r)]; };
        scene.IsUserMoveLegal = [](int, int) { return false; };
        // Returns 0 for a cell that does not turn. That includes the piece just played at (2, 3),
        // which is drawn whole in every frame.
        scene.GetSideBefore = [this](int c, int r) { return before[size_t(c)][size_t(r)]; };
        scene.Pieces = &pieces;
        // Grid and lighting are fixed for each board, so one set of images serves all frames.
        pieces = buildPieceImages(scene.Layout, {Colors.Computer, Colors.Human, Colors.ChipBorder}, b.Grid, b.Light);
        cells[2][3] = cells[3][3] = cells[4][3] = cells[5][3] = -1;
        cells[3][4] = 1;
        cells[4][4] = -1;
        for (const TurnedCell& t : Turned)
            before[size_t(t.Column)][size_t(t.Row)] = t.SideBefore;
    }

    // Each call paints into a new image, so frames can be kept and compared. The phase stays in
    // the scene afterwards.
    QImage paint(double phase)
    {
        QImage image = makeCanvasImage(GetParam().Width, GetParam().Height);
        TCanvas canvas(image);
        scene.FlipPhase = phase;
        paintBoard(canvas, scene);
        return image;
    }
    // The still board with every turned cell set to side, or to its side
    // before the move when side is SideBefore.
    static constexpr int SideBefore = 2;
    QImage stillWithTurnedCells(int side)
    {
        const auto kept = cells;
        for (const TurnedCell& t : Turned)
            cells[size_t(t.Column)][size_t(t.Row)] = side == SideBefore ? t.SideBefore : side;
        // At phase 1.0 the sides before the move have no effect, so this is a plain board of the
        // changed cells. GetCell reads the same array, which is why it is put back afterwards.
        const QImage image = paint(1.0);
        cells = kept;
        return image;
    }
    TPixelBox turnedBox(const TurnedCell& t) const
    {
        // With the grid the box takes in the lines on its right and bottom edge, which belong to
        // the cell's outline too.
        return cellBox(scene.Layout, t.Column, t.Row, GetParam().Grid ? 1 : 0);
    }
    static bool inside(QPoint p, const TPixelBox& box)
    {
        return p.x() >= box.X1 && p.x() < box.X2 && p.y() >= box.Y1 && p.y() < box.Y2;
    }

    TBoardScene scene;
    TPieceImages pieces;
    std::array<std::array<int, 10>, 10> cells{};
    std::array<std::array<int, 10>, 10> before{};
};

TEST_P(FlipFrames, TheLastFramesAreTheStillBoard)
{
    const QImage still = paint(1.0);
    // Without the callback nothing can turn, which gives an independent reference for the still
    // board.
    scene.GetSideBefore = nullptr;
    ASSERT_EQ(paint(1.0), still);
    scene.GetSideBefore = [this](int c, int r) { return before[size_t(c)][size_t(r)]; };
    // Within the last frame's rounding the turning pieces are already whole.
    EXPECT_EQ(paint(0.999), still);
    // A phase past the end counts as finished.
    EXPECT_EQ(paint(1.5), still);
}

TEST_P(FlipFrames, TheFirstFrameShowsTheSidesBeforeTheMove)
{
    EXPECT_EQ(paint(0.0), stillWithTurnedCells(SideBefore));
}

TEST_P(FlipFrames, AtTheHalfTurnTheCellsShowBare)
{
    // No piece and, with lighting, no shadow either.
    EXPECT_EQ(paint(0.5), stillWithTurnedCells(0));
}

TEST_P(FlipFrames, MiddleFramesDifferFromTheStillBoardOnlyInsideTheTurningCells)
{
    const QImage still = paint(1.0);
    // Three phases on each side of the half turn; 0, 0.5 and 1 have tests of their own.
    for (const double phase : {0.1, 0.25, 0.4, 0.6, 0.75, 0.9}) {
        SCOPED_TRACE(phase);
        const std::vector<QPoint> changed = DifferingPixels(paint(phase), still);
        std::array<int, std::size(Turned)> changedInCell{};
        for (const QPoint& p : changed) {
            bool inATurnedCell = false;
            // No break after a hit: with the grid, (3, 3) and (4, 3) share a line, and a pixel on
            // it counts for both.
            for (size_t i = 0; i < std::size(Turned); ++i)
                if (inside(p, turnedBox(Turned[i]))) {
                    inATurnedCell = true;
                    ++changedInCell[i];
                }
            ASSERT_TRUE(inATurnedCell) << p.x() << ", " << p.y();
        }
        // A cell that stayed still while its neighbours turned would pass the check above, so each
        // must show some change.
        for (const int n : changedInCell)
            EXPECT_GT(n, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, FlipFrames, ::testing::ValuesIn(Boards),
                         [](const ::testing::TestParamInfo<FlipBoard>& board) { return board.param.Name; });

// The opaque columns and rows of a cell image: first and last of each, -1 when clear.
TPixelBox opaqueExtent(const QImage& image)
{
    TPixelBox e{-1, -1, -1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                e.X1 = e.X1 < 0 ? x : std::min(e.X1, x);
                // Rows are visited from top to bottom, so the first hit is the top row and the
                // latest one the bottom row. Columns restart in each row and need min and max.
                e.Y1 = e.Y1 < 0 ? y : e.Y1;
                e.X2 = std::max(e.X2, x);
                e.Y2 = y;
            }
    return e;
}

TEST(NarrowedPiece, ShrinksToItsFractionAboutTheCentreOfItsBoxAndKeepsItsHeight)
{
    const TFieldLayout f = computeFieldLayout(301, 287, 5);
    // The grid widens the box by one pixel, so both an odd and an even width are narrowed.
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid);
        const QImage piece = buildPieceImages(f, {0x0000FF, 0xFF0000, 0}, grid, true)[UserPieceImage];
        const TPixelBox box = pieceBox(f, grid ? 1 : 0);
        const TPixelBox whole = opaqueExtent(piece);
        ASSERT_EQ(whole.X1, box.X1);
        // opaqueExtent gives the last opaque column itself, while a box ends one past it.
        ASSERT_EQ(whole.X2, box.X2 - 1);
        EXPECT_EQ(narrowedPiece(piece, box, 1.0), piece);
        for (const double fraction : {0.8, 0.5, 0.26, 0.03}) {
            SCOPED_TRACE(fraction);
            const TPixelBox e = opaqueExtent(narrowedPiece(piece, box, fraction));
            EXPECT_EQ(e.X2 - e.X1 + 1, narrowedWidth(box.X2 - box.X1, fraction));
            // The free columns left and right may differ by one, since an odd number cannot be
            // split evenly: 7 become 3 and 4.
            EXPECT_LE(std::abs((e.X1 - box.X1) - (box.X2 - 1 - e.X2)), 1);
            // Only the width shrinks. Even at 0.03 a strip of full height must remain, as an empty
            // image would give -1 here.
            EXPECT_EQ(e.Y1, whole.Y1);
            EXPECT_EQ(e.Y2, whole.Y2);
        }
        // At fraction 0 no opaque pixel is left.
        EXPECT_EQ(opaqueExtent(narrowedPiece(piece, box, 0.0)).X1, -1);
    }
}

}  // namespace
