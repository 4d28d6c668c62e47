// The mark on the computer's last move: its colour on every kind of scheme,
// and its pixels on boards of several sizes, with and without grid and
// lighting.

#include "board_painter.h"
#include "last_move_mark.h"
#include "my3d.h"
#include "pixel_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

double distance(TColor a, TColor b)
{
    const int r = redOf(a) - redOf(b), g = greenOf(a) - greenOf(b), bl = blueOf(a) - blueOf(b);
    return std::sqrt(double(r * r + g * g + bl * bl));
}

int lightness(TColor c)
{
    return (299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000;
}

struct TSchemeRow {
    const char* Name;
    TColor Computer;
    TColor Human;
};

void PrintTo(const TSchemeRow& row, std::ostream* out)
{
    *out << row.Name;
}

class LastMoveMarkColor : public testing::TestWithParam<TSchemeRow> {};

// The dot stands apart from both pieces as they are drawn, flat and at the
// centre of a lit piece, and its ring has the other lightness.
TEST_P(LastMoveMarkColor, StandsOutOnBothPiecesFlatAndLit)
{
    const TSchemeRow& row = GetParam();
    const TColor mark = lastMoveMarkColor(row.Computer, row.Human);
    for (TColor piece :
         {row.Computer, row.Human, ShadeColor(row.Computer, 0.6f * LightK), ShadeColor(row.Human, 0.6f * LightK)})
        EXPECT_GE(distance(mark, piece), 150.0) << std::hex << mark << " on " << piece;
    const TColor ring = lastMoveRingColor(mark);
    EXPECT_TRUE(ring == BlackColor || ring == WhiteColor);
    EXPECT_GE(std::abs(lightness(ring) - lightness(mark)), 100);
    // The sides do not matter, only the two colours.
    EXPECT_EQ(lastMoveMarkColor(row.Human, row.Computer), mark);
}

INSTANTIATE_TEST_SUITE_P(Schemes, LastMoveMarkColor,
                         // The pieces of the game's two default schemes, then schemes of users.
                         testing::Values(TSchemeRow{"16-bit defaults", 0xC8C4B5, 0x080824},
                                         TSchemeRow{"16-bit defaults swapped", 0x080824, 0xC8C4B5},
                                         TSchemeRow{"256-colour defaults", 0x0000FF, 0xFF0000},
                                         TSchemeRow{"white and black", 0xFFFFFF, 0x000000},
                                         TSchemeRow{"light and dark grey", 0xC0C0C0, 0x404040},
                                         TSchemeRow{"red and green", 0x0000FF, 0x00FF00},
                                         TSchemeRow{"yellow and blue", 0x00FFFF, 0xFF0000}));

const TBoardColors Colors = {
    0xC8C4B5,  // Computer: light grey
    0x080824,  // Human: near black
    0x000000,  // ChipBorder
    0x888800,  // Cell1
    0x6A6A00,  // Cell2
    0x000000,  // Grid
    0x535300,  // Frame
};

struct TBoardRow {
    int N;
    int Width;
    int Height;
    bool Grid;
    bool Light;
};

void PrintTo(const TBoardRow& row, std::ostream* out)
{
    *out << row.N << "x" << row.N << " in " << row.Width << "x" << row.Height << (row.Grid ? ", grid" : "")
         << (row.Light ? ", lit" : "");
}

class LastMoveMarkPixels : public testing::TestWithParam<TBoardRow> {
protected:
    LastMoveMarkPixels() : image(makeCanvasImage(GetParam().Width, GetParam().Height))
    {
        const TBoardRow& row = GetParam();
        scene.Layout = computeFieldLayout(row.Width, row.Height, row.N);
        scene.Colors = Colors;
        scene.Background = 0xC0C0C0;
        scene.FieldGrid = row.Grid;
        scene.LightEffect = row.Light;
        cells.assign(std::size_t(row.N + 1) * std::size_t(row.N + 1), 0);
        scene.GetCell = [this](int c, int r) { return cells[std::size_t(r * (GetParam().N + 1) + c)]; };
        scene.IsUserMoveLegal = [](int, int) { return false; };
        pieces =
            buildPieceImages(scene.Layout, {Colors.Computer, Colors.Human, Colors.ChipBorder}, row.Grid, row.Light);
        scene.Pieces = &pieces;
    }

    void put(int column, int row, int side) { cells[std::size_t(row * (GetParam().N + 1) + column)] = side; }

    QImage paint()
    {
        TCanvas canvas(image);
        paintBoard(canvas, scene);
        return image.copy();
    }

    QImage image;
    TBoardScene scene;
    TPieceImages pieces;
    std::vector<int> cells;
};

// The dot sits on the centre of the marked piece, about a sixth of the cell
// across, in its colour inside a one-pixel ring; every other pixel of the
// board is as it was without the mark.
TEST_P(LastMoveMarkPixels, DotOnThePieceCentreAndNothingElseChanges)
{
    const int n = GetParam().N;
    const TFieldLayout& f = scene.Layout;
    const int g = GetParam().Grid ? 1 : 0;
    // A computer piece and a user piece, each in a corner and in the middle.
    const struct {
        int Column, Row, Side;
    } marked[] = {{n, n, ComputerPiece}, {n / 2, n / 2 + 1, UserPiece}, {1, 1, ComputerPiece}};
    for (const auto& m : marked) {
        SCOPED_TRACE(testing::Message() << "cell " << m.Column << "," << m.Row);
        std::fill(cells.begin(), cells.end(), 0);
        put(m.Column, m.Row, m.Side);
        scene.LastMoveColumn = 0;
        scene.LastMoveRow = 0;
        const QImage plain = paint();
        scene.LastMoveColumn = m.Column;
        scene.LastMoveRow = m.Row;
        const QImage markedImage = paint();

        const TPixelBox box = lastMoveMarkBox(f, m.Column, m.Row, g);
        const int side = box.X2 - box.X1;
        EXPECT_EQ(box.Y2 - box.Y1, side);
        EXPECT_GE(side, 5);
        EXPECT_LE(side, std::max(5, std::min(f.CellWidth, f.CellHeight) / 6 + 1));
        // Centred on the piece to within a pixel.
        const TPixelPoint o = cellOrigin(f, m.Column, m.Row);
        const TPixelBox piece = pieceBox(f, g);
        EXPECT_LE(std::abs((box.X1 + box.X2) - (2 * o.X + piece.X1 + piece.X2)), 1);
        EXPECT_LE(std::abs((box.Y1 + box.Y2) - (2 * o.Y + piece.Y1 + piece.Y2)), 1);

        const TColor mark = lastMoveMarkColor(Colors.Computer, Colors.Human);
        const TColor ring = lastMoveRingColor(mark);
        const int cx = (box.X1 + box.X2) / 2, cy = (box.Y1 + box.Y2) / 2;
        EXPECT_EQ(ColorAt(markedImage, cx, cy), mark);
        EXPECT_EQ(ColorAt(markedImage, box.X1, cy), ring);
        EXPECT_EQ(ColorAt(markedImage, box.X2 - 1, cy), ring);
        EXPECT_EQ(ColorAt(markedImage, cx, box.Y1), ring);
        EXPECT_EQ(ColorAt(markedImage, cx, box.Y2 - 1), ring);
        EXPECT_GE(CountPixels(markedImage, mark), (side - 2) * (side - 2) / 2);
        EXPECT_EQ(CountPixels(plain, mark), 0);

        int changed = 0, outside = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != markedImage.pixel(x, y)) {
                    ++changed;
                    outside += x < box.X1 || x >= box.X2 || y < box.Y1 || y >= box.Y2;
                }
        EXPECT_GT(changed, side * side / 2);
        EXPECT_EQ(outside, 0);
    }
}

// No cell, or a cell the board does not have (as after a change of size),
// marks nothing; the cursor ring is drawn over the mark's cell and the mark
// shows through its hole.
TEST_P(LastMoveMarkPixels, NoneOffTheBoardAndBelowTheCursor)
{
    const int n = GetParam().N;
    put(2, 2, ComputerPiece);
    const QImage plain = paint();
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{0, 0}, {n + 1, 2}, {2, n + 1}, {-1, 2}}) {
        scene.LastMoveColumn = column;
        scene.LastMoveRow = row;
        EXPECT_EQ(paint(), plain) << column << "," << row;
    }

    scene.LastMoveColumn = scene.LastMoveRow = 2;
    const QImage marked = paint();
    scene.CursorShown = true;
    scene.CursorColumn = scene.CursorRow = 2;
    const QImage withCursor = paint();
    const TFieldLayout& f = scene.Layout;
    const TPixelBox box = lastMoveMarkBox(f, 2, 2, GetParam().Grid ? 1 : 0);
    const int side = box.X2 - box.X1;
    const int hole = std::min(f.CellWidth, f.CellHeight) - 2 * f.CursorInner;
    // The mark's centre shows through the ring's hole, and the whole mark
    // where the hole is wide enough.
    if (hole > 0) {
        EXPECT_EQ(ColorAt(withCursor, (box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2),
                  lastMoveMarkColor(Colors.Computer, Colors.Human));
    }
    if (hole >= side + 2) {
        EXPECT_EQ(withCursor.copy(box.X1, box.Y1, side, side), marked.copy(box.X1, box.Y1, side, side));
    }
    EXPECT_NE(withCursor, marked);
}

INSTANTIATE_TEST_SUITE_P(Boards, LastMoveMarkPixels,
                         testing::Values(TBoardRow{4, 200, 190, false, false}, TBoardRow{4, 200, 190, true, true},
                                         TBoardRow{8, 342, 327, false, true}, TBoardRow{8, 342, 327, true, false},
                                         TBoardRow{24, 420, 400, false, true}, TBoardRow{24, 420, 400, true, false},
                                         TBoardRow{24, 150, 150, true, true}),
                         [](const testing::TestParamInfo<TBoardRow>& param) {
                             const TBoardRow& r = param.param;
                             return "Side" + std::to_string(r.N) + "_" + std::to_string(r.Width) +
                                    (r.Grid ? "_Grid" : "") + (r.Light ? "_Lit" : "");
                         });

}  // namespace
