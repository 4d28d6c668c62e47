// The values of the user's moves on the board: where the numbers and the best
// moves' marks go on boards from 4 x 4 to 24 x 24, and that they touch no
// other cell.

#include "board_painter.h"
#include "move_value_marks.h"
#include "pixel_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const TBoardColors Colors = {
    0xC8C4B5,  // Computer
    0x080824,  // Human
    0x000000,  // ChipBorder
    0x888800,  // Cell1
    0x6A6A00,  // Cell2
    0x000000,  // Grid
    0x535300,  // Frame
};

struct TValuesBoard {
    int N;
    int Size;      // the paint box is Size x Size
    bool Numbers;  // the cells are large enough for numbers
};

void PrintTo(const TValuesBoard& b, std::ostream* out)
{
    *out << b.N << "x" << b.N << " in " << b.Size;
}

class MoveValuePixels : public testing::TestWithParam<TValuesBoard> {
protected:
    MoveValuePixels() : image(makeCanvasImage(GetParam().Size, GetParam().Size))
    {
        scene.Layout = computeFieldLayout(GetParam().Size, GetParam().Size, GetParam().N);
        scene.Colors = Colors;
        scene.Background = 0xC0C0C0;
        scene.GetCell = [](int, int) { return 0; };
        scene.IsUserMoveLegal = [](int, int) { return true; };
        scene.MoveHint = true;
        scene.HintsVisible = true;
        pieces = buildPieceImages(scene.Layout, {Colors.Computer, Colors.Human, Colors.ChipBorder}, false, false);
        scene.Pieces = &pieces;
    }

    QImage paint()
    {
        TCanvas canvas(image);
        paintBoard(canvas, scene);
        return image.copy();
    }

    QImage image;
    TBoardScene scene;
    TPieceImages pieces;
};

// Each value is drawn inside its own cell around the cell's centre, the best
// ones (two of them here) in the best colour and the others without it; where
// the cells are too small, only the best ones get their mark and the others
// stay as they were.
TEST_P(MoveValuePixels, EachValueInItsCellTheBestMarked)
{
    const int n = GetParam().N;
    const TFieldLayout& f = scene.Layout;
    EXPECT_EQ(moveValuesFit(f), GetParam().Numbers);
    const QImage plain = paint();
    const std::vector<TCellValue> values = {{1, 1, 12}, {n, n, -7}, {n / 2, n / 2 + 1, 12}, {2, n, 0}, {n, 2, -135}};
    scene.MoveValues = values;
    const QImage shown = paint();
    const std::vector<QPoint> changed = DifferingPixels(plain, shown);
    for (const TCellValue& v : values) {
        SCOPED_TRACE(testing::Message() << "cell " << v.Column << "," << v.Row << " value " << v.Value);
        const TPixelPoint o = cellOrigin(f, v.Column, v.Row);
        const bool best = v.Value == 12;
        std::vector<QPoint> inCell;
        for (const QPoint& p : changed)
            if (p.x() >= o.X && p.x() < o.X + f.CellWidth && p.y() >= o.Y && p.y() < o.Y + f.CellHeight)
                inCell.push_back(p);
        // The best colour, or near it where the text is smoothed.
        int yellow = 0;
        for (const QPoint& p : inCell) {
            const TColor at = ColorAt(shown, p.x(), p.y());
            yellow += redOf(at) > 160 && greenOf(at) > 140 && blueOf(at) < 110;
        }
        if (!GetParam().Numbers && !best) {
            EXPECT_TRUE(inCell.empty());
            continue;
        }
        ASSERT_FALSE(inCell.empty());
        EXPECT_EQ(yellow > 0, best);
        // Centred: the drawn pixels' box has the cell's centre inside its
        // middle third each way.
        int x1 = inCell[0].x(), x2 = x1, y1 = inCell[0].y(), y2 = y1;
        for (const QPoint& p : inCell) {
            x1 = std::min(x1, p.x());
            x2 = std::max(x2, p.x());
            y1 = std::min(y1, p.y());
            y2 = std::max(y2, p.y());
        }
        const TPixelPoint c = cellCentre(f, v.Column, v.Row);
        EXPECT_LE(std::abs(x1 + x2 - 2 * c.X), std::max(2, (x2 - x1) / 3));
        EXPECT_LE(std::abs(y1 + y2 - 2 * c.Y), std::max(2, (y2 - y1) / 3));
        if (GetParam().Numbers) {
            // A number, not a speck, that keeps a pixel clear of the cell's sides.
            EXPECT_GE(y2 - y1 + 1, SmallestValueHeight / 2);
            EXPECT_GT(x1, o.X);
            EXPECT_LT(x2, o.X + f.CellWidth - 1);
        } else {
            const TPixelBox b = bestMoveMarkBox(f, v.Column, v.Row);
            EXPECT_EQ(ColorAt(shown, c.X, c.Y), BestValueColor);
            EXPECT_EQ(ColorAt(shown, b.X1, c.Y), BestValueHaloColor);
            EXPECT_EQ(ColorAt(shown, b.X2, c.Y), BestValueHaloColor);
            EXPECT_EQ(static_cast<int>(inCell.size()), (b.X2 - b.X1 + 1) * (b.Y2 - b.Y1 + 1));
        }
    }
    // Nothing outside the valued cells.
    int outside = 0;
    for (const QPoint& p : changed) {
        int column = 0, row = 0;
        const bool onBoard = cellAtPoint(f, p.x(), p.y(), column, row);
        outside += !onBoard || std::none_of(values.begin(), values.end(),
                                            [&](const TCellValue& v) { return v.Column == column && v.Row == row; });
    }
    EXPECT_EQ(outside, 0);
}

// No values, or values of cells the board does not have, draw nothing.
TEST_P(MoveValuePixels, NothingWithoutValuesOrOffTheBoard)
{
    const int n = GetParam().N;
    const QImage plain = paint();
    scene.MoveValues = {{0, 1, 5}, {n + 1, 1, 9}, {1, n + 1, 3}};
    EXPECT_EQ(paint(), plain);
}

INSTANTIATE_TEST_SUITE_P(Boards, MoveValuePixels,
                         testing::Values(TValuesBoard{4, 200, true}, TValuesBoard{8, 420, true},
                                         TValuesBoard{8, 140, false}, TValuesBoard{14, 420, true},
                                         TValuesBoard{24, 420, false}, TValuesBoard{24, 900, true}));

}  // namespace
