/*
 * Turns the size of the paint box and the board's side into pixel positions, and maps a point back
 * to its cell. computeFieldLayout must run first; the other functions only read the layout it
 * returns. Boxes on the board start from cellOrigin or cellCentre, while the piece, hint and
 * cursor boxes are relative to a single cell image.
 */
#include "field_layout.h"

#include <algorithm>

TFieldLayout computeFieldLayout(int width, int height, int n)
{
    TFieldLayout f;
    f.N = n;
    f.Width = width;
    f.Height = height;
    // For a box of 450 x 450 and n = 8, cells are 50 pixels, the field starts at 25, and the frame
    // runs from 0 to 449. The pixels lost in the division are shared between the two sides by the
    // centring below.
    f.CellHeight = height / (n + 1);
    f.CellWidth = width / (n + 1);
    f.FieldTop = (height - n * f.CellHeight) / 2;
    f.FieldLeft = (width - n * f.CellWidth) / 2;
    f.PieceMargin = f.CellWidth / 24 + 2;
    const int smaller = std::min(f.CellWidth, f.CellHeight);
    f.HintRadius = smaller / 24 + 1;
    // With cells of 50 pixels this is 4 + 2 + 3 = 9, and the inner edge is 27 / 2 = 13.
    f.CursorOuter = smaller / 12 + f.CellWidth / 24 + 3;
    f.CursorInner = (3 * f.CursorOuter) / 2;
    f.ShadowInset = (3 * f.PieceMargin) / 2;
    f.FrameLeft = f.FieldLeft - f.CellWidth / 2;
    f.FrameTop = f.FieldTop - f.CellHeight / 2;
    f.FrameRight = f.FieldLeft + n * f.CellWidth + f.CellWidth / 2 - 1;
    f.FrameBottom = f.FieldTop + n * f.CellHeight + f.CellHeight / 2 - 1;
    return f;
}

TPixelPoint cellOrigin(const TFieldLayout& f, int column, int row)
{
    return {f.FieldLeft + (column - 1) * f.CellWidth, f.FieldTop + (row - 1) * f.CellHeight};
}

TPixelPoint cellCentre(const TFieldLayout& f, int column, int row)
{
    const TPixelPoint o = cellOrigin(f, column, row);
    return {o.X + f.CellWidth / 2, o.Y + f.CellHeight / 2};
}

TPixelBox cellBox(const TFieldLayout& f, int column, int row, int g)
{
    const TPixelPoint o = cellOrigin(f, column, row);
    return {o.X, o.Y, o.X + f.CellWidth + g, o.Y + f.CellHeight + g};
}

TPixelBox pieceShadowBox(const TFieldLayout& f, int column, int row)
{
    const TPixelPoint o = cellOrigin(f, column, row);
    // The shadow starts further in than the piece and reaches the cell's far edges, so it shows at
    // the lower right. With a cell of 50 and a margin of 4 it covers 6..49.
    return {o.X + f.ShadowInset, o.Y + f.ShadowInset, o.X + f.CellWidth, o.Y + f.CellHeight};
}

TPixelBox hintShadowBox(const TFieldLayout& f, int column, int row)
{
    const TPixelPoint c = cellCentre(f, column, row);
    const int d = f.HintRadius;
    // This is hintBox placed on the board and moved two pixels right and down, with the same width
    // of 2d + 1.
    return {c.X - d + 2, c.Y - d + 2, c.X + d + 3, c.Y + d + 3};
}

bool cellAtPoint(const TFieldLayout& f, int x, int y, int& column, int& row)
{
    // A paint box with fewer than N + 1 pixels either way has cells of size zero, which would be
    // divided by below.
    if (f.CellWidth <= 0 || f.CellHeight <= 0)
        return false;
    // Adding a cell before dividing counts from 1 and keeps points just left of the field out of
    // column 1: one pixel left of it gives 49 / 50 = 0, whereas -1 / 50 would also truncate to 0
    // and pass for the first cell.
    column = (x - f.FieldLeft + f.CellWidth) / f.CellWidth;
    row = (y - f.FieldTop + f.CellHeight) / f.CellHeight;
    return column >= 1 && column <= f.N && row >= 1 && row <= f.N;
}

int cellMarkFontHeight(const TFieldLayout& f)
{
    return f.FieldTop - f.FrameTop - 2;
}

TPixelPoint topMark(const TFieldLayout& f, int i)
{
    // Row 1 is passed only to get the column's X, which is the same in every row.
    return {cellCentre(f, i, 1).X, f.FrameTop + 1 + (f.FieldTop - f.FrameTop) / 2};
}

TPixelPoint bottomMark(const TFieldLayout& f, int i)
{
    return {cellCentre(f, i, 1).X, f.FrameBottom - (f.FieldTop - f.FrameTop) / 2};
}

TPixelPoint leftMark(const TFieldLayout& f, int i)
{
    return {f.FrameLeft + 1 + (f.FieldLeft - f.FrameLeft) / 2, cellCentre(f, 1, i).Y};
}

TPixelPoint rightMark(const TFieldLayout& f, int i)
{
    return {f.FrameRight - (f.FieldLeft - f.FrameLeft) / 2, cellCentre(f, 1, i).Y};
}

TPixelBox pieceBox(const TFieldLayout& f, int g)
{
    const int pm = f.PieceMargin;
    return {pm, pm, f.CellWidth - pm + g, f.CellHeight - pm + g};
}

TPixelBox shadedPieceBox(const TFieldLayout& f, int g)
{
    const int pm = f.PieceMargin;
    // Since both ends are included, this box is one pixel larger than pieceBox on every side:
    // 3..46 against 4..45 for a cell of 50, a margin of 4 and no grid.
    return {pm - 1, pm - 1, f.CellWidth - pm + g, f.CellHeight - pm + g};
}

TPixelBox hintBox(const TFieldLayout& f)
{
    const int d = f.HintRadius;
    const int cx = f.CellWidth / 2, cy = f.CellHeight / 2;
    return {cx - d, cy - d, cx + d + 1, cy + d + 1};
}

TPixelBox shadedHintBox(const TFieldLayout& f)
{
    const int d = f.HintRadius;
    const int cx = f.CellWidth / 2, cy = f.CellHeight / 2;
    return {cx - d - 1, cy - d - 1, cx + d + 1, cy + d + 1};
}

TPixelBox cursorOuterBox(const TFieldLayout& f, int g)
{
    const int l = f.CursorOuter;
    return {l, l, f.CellWidth - l + g, f.CellHeight - l + g};
}

TPixelBox cursorInnerBox(const TFieldLayout& f, int g)
{
    const int w = f.CursorInner;
    return {w, w, f.CellWidth - w + g, f.CellHeight - w + g};
}
