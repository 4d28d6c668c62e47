/*
 * Pins the numbers of the board geometry for fixed panel sizes, then the way back from a pixel to
 * a cell. Boxes leave out their right and bottom edge, and columns and rows count from 1. The
 * expected values are whole pixels, so a changed rounding shows up here first.
 */
#include "field_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(FieldLayout, ClassicBoardIn342By327)
{
    const TFieldLayout f = computeFieldLayout(342, 327, 8);
    EXPECT_EQ(f.CellHeight, 36);
    EXPECT_EQ(f.CellWidth, 38);
    EXPECT_EQ(f.FieldTop, 19);
    EXPECT_EQ(f.FieldLeft, 19);
    EXPECT_EQ(f.PieceMargin, 3);
    EXPECT_EQ(f.HintRadius, 2);
    EXPECT_EQ(f.CursorOuter, 7);
    EXPECT_EQ(f.CursorInner, 10);
    EXPECT_EQ(f.ShadowInset, 4);
    EXPECT_EQ((TPixelBox{f.FrameLeft, f.FrameTop, f.FrameRight, f.FrameBottom}), (TPixelBox{0, 1, 341, 324}));
    EXPECT_EQ(cellMarkFontHeight(f), 16);
    // Marks are centred on their cell: 19 + 38 / 2 = 38 across and 19 + 36 / 2 = 37 down.
    EXPECT_EQ(topMark(f, 1), (TPixelPoint{38, 11}));
    EXPECT_EQ(bottomMark(f, 1), (TPixelPoint{38, 315}));
    EXPECT_EQ(leftMark(f, 1), (TPixelPoint{10, 37}));
    EXPECT_EQ(rightMark(f, 1), (TPixelPoint{332, 37}));
    EXPECT_EQ(topMark(f, 8).X, 38 + 7 * 38);
    EXPECT_EQ(leftMark(f, 8).Y, 37 + 7 * 36);
    EXPECT_EQ(pieceBox(f, 0), (TPixelBox{3, 3, 35, 33}));
    // The last argument of 1 stands for the grid and moves the right and bottom edges out by one
    // pixel.
    EXPECT_EQ(pieceBox(f, 1), (TPixelBox{3, 3, 36, 34}));
    EXPECT_EQ(shadedPieceBox(f, 0), (TPixelBox{2, 2, 35, 33}));
    EXPECT_EQ(hintBox(f), (TPixelBox{17, 16, 22, 21}));
    EXPECT_EQ(shadedHintBox(f), (TPixelBox{16, 15, 22, 21}));
    EXPECT_EQ(cursorOuterBox(f, 1), (TPixelBox{7, 7, 32, 30}));
    EXPECT_EQ(cursorInnerBox(f, 0), (TPixelBox{10, 10, 28, 26}));
    // One cell right and two down from the field corner: 19 + 38 = 57 and 19 + 2 * 36 = 91.
    EXPECT_EQ(cellOrigin(f, 2, 3), (TPixelPoint{57, 91}));
    EXPECT_EQ(cellBox(f, 2, 3, 1), (TPixelBox{57, 91, 96, 128}));
    EXPECT_EQ(pieceShadowBox(f, 1, 1), (TPixelBox{23, 23, 57, 55}));
    EXPECT_EQ(hintShadowBox(f, 1, 1), (TPixelBox{38, 37, 43, 42}));
}

TEST(FieldLayout, LargestBoardInTheSmallestPanel)
{
    const TFieldLayout f = computeFieldLayout(228, 228, 24);
    EXPECT_EQ(f.CellWidth, 9);
    EXPECT_EQ(f.CellHeight, 9);
    EXPECT_EQ(f.FieldLeft, 6);
    EXPECT_EQ(f.FieldTop, 6);
    EXPECT_EQ(f.PieceMargin, 2);
    EXPECT_EQ(f.HintRadius, 1);
    EXPECT_EQ(f.CursorOuter, 3);
    EXPECT_EQ(f.CursorInner, 4);
    EXPECT_EQ(f.ShadowInset, 3);
    EXPECT_EQ((TPixelBox{f.FrameLeft, f.FrameTop, f.FrameRight, f.FrameBottom}), (TPixelBox{2, 2, 225, 225}));
    EXPECT_EQ(pieceBox(f, 0), (TPixelBox{2, 2, 7, 7}));
    EXPECT_EQ(pieceBox(f, 1), (TPixelBox{2, 2, 8, 8}));
}

// Column is expected even when the point is outside the board.
struct ClickRow {
    int X;
    bool Inside;
    int Column;
};

class ClickMapping : public ::testing::TestWithParam<ClickRow> {};

TEST_P(ClickMapping, MapsTheColumn)
{
    const TFieldLayout f = computeFieldLayout(342, 327, 8);
    const ClickRow& row = GetParam();
    int column = -1, r = -1;
    EXPECT_EQ(cellAtPoint(f, row.X, 100, column, r), row.Inside);
    EXPECT_EQ(column, row.Column);
    EXPECT_EQ(r, 3);
}

// The results follow a division that truncates towards zero: (-40 - 19 + 38) / 38 = -21 / 38 gives
// 0, and -41 / 38 for -60 gives -1. Rounding down would give -1 and -2.
INSTANTIATE_TEST_SUITE_P(Points, ClickMapping,
                         ::testing::Values(ClickRow{18, false, 0}, ClickRow{19, true, 1}, ClickRow{56, true, 1},
                                           ClickRow{57, true, 2}, ClickRow{322, true, 8}, ClickRow{323, false, 9},
                                           ClickRow{-40, false, 0}, ClickRow{-60, false, -1}));

TEST(ClickMapping, RowsAndTheMarginAboveTheBoard)
{
    const TFieldLayout f = computeFieldLayout(342, 327, 8);
    int c = 0, r = 0;
    EXPECT_FALSE(cellAtPoint(f, 100, 18, c, r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(cellAtPoint(f, 100, 19, c, r));
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(cellAtPoint(f, 100, 306, c, r));
    // 306 is the last pixel row of the board, as 19 + 8 * 36 = 307 is already margin.
    EXPECT_EQ(r, 8);
    EXPECT_FALSE(cellAtPoint(f, 100, 307, c, r));
}

}  // namespace
