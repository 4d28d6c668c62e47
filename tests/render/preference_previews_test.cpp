// The Preferences previews: the sample board's click map and picture, and
// the initial-position thumbnails.
#include "pixel_count.h"
#include "preference_previews.h"

#include <gtest/gtest.h>

namespace {

const TBoardColors Colors = {
    0x2020E0,  // Computer
    0xE02020,  // Human
    0x101010,  // ChipBorder
    0x40A040,  // Cell1
    0x308030,  // Cell2
    0x00C0C0,  // Grid
    0x8090A0,  // Frame
};

struct ClickRow {
    int X, Y;
    int ItemP1, ItemP0;
};

class SampleClickTest : public ::testing::TestWithParam<ClickRow> {};

TEST_P(SampleClickTest, SelectsTheItemUnderThePoint)
{
    const ClickRow& row = GetParam();
    EXPECT_EQ(sampleItemAt(row.X, row.Y, 1), row.ItemP1) << row.X << "," << row.Y;
    EXPECT_EQ(sampleItemAt(row.X, row.Y, 0), row.ItemP0) << row.X << "," << row.Y;
}

INSTANTIATE_TEST_SUITE_P(Points, SampleClickTest,
                         ::testing::Values(
                             // margin or frame line
                             ClickRow{10, 70, 6, 6}, ClickRow{13, 70, 6, 6}, ClickRow{136, 70, 6, 6},
                             ClickRow{70, 0, 6, 6}, ClickRow{150, 150, 6, 6},
                             // within two pixels of a cell border
                             ClickRow{14, 70, 5, 5}, ClickRow{135, 70, 5, 5}, ClickRow{75, 75, 5, 5},
                             // on a piece's rim but near the border at 75
                             ClickRow{73, 60, 5, 5},
                             // inside the piece of column 2, row 2
                             ClickRow{60, 60, 1, 0}, ClickRow{70, 60, 1, 0},
                             // D = 11: the piece's border
                             ClickRow{71, 60, 2, 2},
                             // inside the piece of column 3, row 2
                             ClickRow{90, 60, 0, 1},
                             // cells by the parity of column + row
                             ClickRow{30, 30, 3, 3}, ClickRow{100, 100, 3, 3}, ClickRow{30, 60, 4, 4},
                             ClickRow{132, 100, 4, 4}));

// Every piece a click selects is painted in that item's colour, whichever
// colours the two sides have.
TEST(SampleClick, PieceClicksFollowThePaintedColours)
{
    for (int p : {0, 1}) {
        TSampleScene s;
        s.Colors = Colors;
        s.P = p;
        QImage image = makeCanvasImage(SampleSide, SampleSide);
        TCanvas canvas(image);
        paintSample(canvas, s);
        for (int c = 2; c <= 3; ++c)
            for (int r = 2; r <= 3; ++r) {
                const int x = 30 * c - 5, y = 30 * r - 5;
                const int item = sampleItemAt(x, y, p);
                ASSERT_TRUE(item == 0 || item == 1);
                EXPECT_EQ(fromQRgb(image.pixel(x, y)), item == 0 ? Colors.Computer : Colors.Human);
            }
    }
}

class SamplePaintTest : public ::testing::Test {
protected:
    void paint()
    {
        s.Colors = Colors;
        image = makeCanvasImage(SampleSide, SampleSide);
        image.fill(Qt::magenta);
        TCanvas canvas(image);
        paintSample(canvas, s);
    }
    TColor at(int x, int y) const { return ColorAt(image, x, y); }
    int count(int x1, int y1, int x2, int y2, TColor color) const { return CountPixels(image, color, x1, y1, x2, y2); }

    TSampleScene s;
    QImage image;
};

TEST_F(SamplePaintTest, FrameMarginsCellsAndFlatPieces)
{
    s.P = 1;
    paint();
    // Frame line: light top and left, dark bottom and right.
    EXPECT_EQ(at(0, 75), WhiteColor);
    EXPECT_EQ(at(75, 0), WhiteColor);
    EXPECT_EQ(at(150, 75), BlackColor);
    EXPECT_EQ(at(75, 150), BlackColor);
    // Margins, and the last cells covering the margin's first line at 135.
    EXPECT_EQ(at(1, 1), Colors.Frame);
    EXPECT_EQ(at(14, 70), Colors.Frame);
    EXPECT_EQ(at(136, 70), Colors.Frame);
    EXPECT_EQ(at(135, 20), Colors.Cell2);  // column 4 row 1: the cell's own outline without grid
    // Cells by parity.
    EXPECT_EQ(at(20, 20), Colors.Cell1);
    EXPECT_EQ(at(50, 20), Colors.Cell2);
    // Pieces: with p = 1 the top-left piece is the user's.
    EXPECT_EQ(at(60, 60), Colors.Human);
    EXPECT_EQ(at(90, 60), Colors.Computer);
    EXPECT_EQ(at(60, 90), Colors.Computer);
    EXPECT_EQ(at(90, 90), Colors.Human);
    EXPECT_EQ(at(47, 60), Colors.ChipBorder);                     // the outline at the box's left edge
    EXPECT_EQ(count(0, 0, SampleSide, SampleSide, 0xFF00FF), 0);  // every pixel painted
}

TEST_F(SamplePaintTest, GridMarksAndLighting)
{
    s.FieldGrid = true;
    s.CellMarks = true;
    s.LightEffect = true;
    paint();
    for (int t : {15, 45, 75, 105, 135}) {
        EXPECT_EQ(at(t, 20), Colors.Grid) << t;
        EXPECT_EQ(at(20, t), Colors.Grid) << t;
    }
    // Marks in all four margins: text pixels on the frame colour.
    const int margin = 11 * 14;
    EXPECT_LT(count(24, 1, 35, 15, Colors.Frame), margin);     // "A" above
    EXPECT_LT(count(24, 136, 35, 150, Colors.Frame), margin);  // "A" below
    EXPECT_LT(count(1, 24, 15, 35, Colors.Frame), margin);     // "1" left
    EXPECT_LT(count(136, 24, 150, 35, Colors.Frame), margin);  // "1" right
    EXPECT_EQ(count(40, 1, 50, 15, Colors.Frame), 10 * 14);    // nothing between the letters
    // Lit pieces: shaded, no outline, lighter toward the upper left.
    EXPECT_EQ(count(47, 47, 74, 74, Colors.ChipBorder), 0);
    EXPECT_NE(at(60, 60), Colors.Computer);
    const TColor upperLeft = at(53, 53), lowerRight = at(67, 67);
    EXPECT_GT(redOf(upperLeft) + greenOf(upperLeft) + blueOf(upperLeft),
              redOf(lowerRight) + greenOf(lowerRight) + blueOf(lowerRight));
}

// The thumbnails' cell rectangles (0,0)-(29,29), (28,0)-(57,29), (0,28)-(29,57),
// (28,28)-(57,57) and piece ellipses (2,2)-(27,27), (30,2)-(55,27), (2,30)-(27,55),
// (30,30)-(55,55), found again in the picture.
TEST(InitPosThumbnail, CellsAndPiecesOfBothVariants)
{
    struct Box {
        int X1, Y1, X2, Y2;
    };
    const Box pieces[] = {{2, 2, 27, 27}, {30, 2, 55, 27}, {2, 30, 27, 55}, {30, 30, 55, 55}};
    for (int variant : {1, 2}) {
        QImage image = makeCanvasImage(57, 57);
        TCanvas canvas(image);
        paintInitPos(canvas, Colors, true, variant);
        auto at = [&image](int x, int y) { return fromQRgb(image.pixel(x, y)); };
        for (int t : {0, 28, 56}) {
            EXPECT_EQ(at(t, 15), Colors.Grid) << t;
            EXPECT_EQ(at(15, t), Colors.Grid) << t;
        }
        EXPECT_EQ(at(1, 1), Colors.Cell1);
        EXPECT_EQ(at(55, 1), Colors.Cell2);
        EXPECT_EQ(at(1, 55), Colors.Cell2);
        EXPECT_EQ(at(55, 55), Colors.Cell1);
        for (int i = 0; i < 4; ++i) {
            const Box& b = pieces[i];
            // The outline's extent is exactly the box, X2 and Y2 left out.
            int left = 99, right = -1, top = 99, bottom = -1;
            for (int y = b.Y1 - 1; y <= b.Y2; ++y)
                for (int x = b.X1 - 1; x <= b.X2; ++x)
                    if (at(x, y) == Colors.ChipBorder) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            EXPECT_EQ(left, b.X1);
            EXPECT_EQ(top, b.Y1);
            EXPECT_EQ(right, b.X2 - 1);
            EXPECT_EQ(bottom, b.Y2 - 1);
            // Variant 1: the user's pieces top-left and bottom-right.
            const bool user = (i == 0 || i == 3) == (variant == 1);
            EXPECT_EQ(at((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2), user ? Colors.Human : Colors.Computer)
                << "variant " << variant << " piece " << i;
        }
    }
}

TEST(InitPosThumbnail, WithoutGridTheCellsHaveNoLines)
{
    QImage image = makeCanvasImage(57, 57);
    TCanvas canvas(image);
    paintInitPos(canvas, Colors, false, 1);
    EXPECT_EQ(fromQRgb(image.pixel(0, 15)), Colors.Cell1);
    EXPECT_EQ(fromQRgb(image.pixel(28, 15)), Colors.Cell2);
    EXPECT_EQ(fromQRgb(image.pixel(56, 56)), Colors.Cell1);
}

}  // namespace
