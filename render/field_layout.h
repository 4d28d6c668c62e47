#pragma once
// Geometry of the game field: where the cells, the frame, the cell marks and
// the pieces go in a paint box of a given size, and which cell a point hits.
// Painting and click mapping both read it, so they always agree.
//
// The board of N x N cells takes N + 1 cell sizes each way; the spare cell
// becomes half a cell of margin on every side for the raised frame and the
// marks. All divisions truncate toward zero. Piece boxes are in the
// coordinates of one cell image, cell-sized, with its top-left at (0, 0);
// g is 1 with the grid on (a cell then overlaps its neighbour by the grid
// line) and 0 without.

struct TPixelPoint {
    int X = 0;
    int Y = 0;
};

// X2 and Y2 are excluded unless a function says they are included.
struct TPixelBox {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

inline bool operator==(const TPixelPoint& a, const TPixelPoint& b)
{
    return a.X == b.X && a.Y == b.Y;
}
inline bool operator==(const TPixelBox& a, const TPixelBox& b)
{
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

struct TFieldLayout {
    int N = 0;
    int Width = 0;
    int Height = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    int FieldLeft = 0;
    int FieldTop = 0;
    int PieceMargin = 0;
    int HintRadius = 0;   // a move hint's half width, from the cell's centre
    int CursorOuter = 0;  // the cursor ring's outer edge, inset from the cell's sides
    int CursorInner = 0;  // the cursor ring's inner edge, inset from the cell's sides
    int ShadowInset = 0;  // a piece shadow's top-left corner, inside the cell
    int FrameLeft = 0;
    int FrameTop = 0;
    int FrameRight = 0;   // the frame's last column
    int FrameBottom = 0;  // the frame's last row
};

// Layout of an N x N board in a paint box of width x height pixels.
TFieldLayout computeFieldLayout(int width, int height, int n);

// Cells, counted from 1
TPixelPoint cellOrigin(const TFieldLayout& f, int column, int row);
TPixelPoint cellCentre(const TFieldLayout& f, int column, int row);
TPixelBox cellBox(const TFieldLayout& f, int column, int row, int g);
TPixelBox pieceShadowBox(const TFieldLayout& f, int column, int row);
TPixelBox hintShadowBox(const TFieldLayout& f, int column, int row);

// The cell under a point of the paint box; false outside the board.
bool cellAtPoint(const TFieldLayout& f, int x, int y, int& column, int& row);

// Cell marks: font cell height and the centre points of the i-th letter
// above and below the board and the i-th number left and right of it.
int cellMarkFontHeight(const TFieldLayout& f);
TPixelPoint topMark(const TFieldLayout& f, int i);
TPixelPoint bottomMark(const TFieldLayout& f, int i);
TPixelPoint leftMark(const TFieldLayout& f, int i);
TPixelPoint rightMark(const TFieldLayout& f, int i);

// Piece images, in cell-image coordinates. The shaded boxes include both ends.
TPixelBox pieceBox(const TFieldLayout& f, int g);
TPixelBox shadedPieceBox(const TFieldLayout& f, int g);
TPixelBox hintBox(const TFieldLayout& f);
TPixelBox shadedHintBox(const TFieldLayout& f);
TPixelBox cursorOuterBox(const TFieldLayout& f, int g);
TPixelBox cursorInnerBox(const TFieldLayout& f, int g);
