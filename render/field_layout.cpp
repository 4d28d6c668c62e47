#include "field_layout.h"

#include <algorithm>

FieldLayout computeFieldLayout(int width, int height, int n)
{
    FieldLayout f;
    f.N = n;
    f.Width = width;
    f.Height = height;
    f.CellHeight = height / (n + 1);
    f.CellWidth = width / (n + 1);
    f.FieldTop = (height - n * f.CellHeight) / 2;
    f.FieldLeft = (width - n * f.CellWidth) / 2;
    f.PieceMargin = f.CellWidth / 24 + 2;
    const int smaller = std::min(f.CellWidth, f.CellHeight);
    f.HintRadius = smaller / 24 + 1;
    f.CursorOuter = smaller / 12 + f.CellWidth / 24 + 3;
    f.CursorInner = (3 * f.CursorOuter) / 2;
    f.ShadowInset = (3 * f.PieceMargin) / 2;
    f.FrameLeft = f.FieldLeft - f.CellWidth / 2;
    f.FrameTop = f.FieldTop - f.CellHeight / 2;
    f.FrameRight = f.FieldLeft + n * f.CellWidth + f.CellWidth / 2 - 1;
    f.FrameBottom = f.FieldTop + n * f.CellHeight + f.CellHeight / 2 - 1;
    return f;
}

PixelPoint cellOrigin(const FieldLayout& f, int column, int row)
{
    return {f.FieldLeft + (column - 1) * f.CellWidth, f.FieldTop + (row - 1) * f.CellHeight};
}

PixelPoint cellCentre(const FieldLayout& f, int column, int row)
{
    const PixelPoint o = cellOrigin(f, column, row);
    return {o.X + f.CellWidth / 2, o.Y + f.CellHeight / 2};
}

PixelBox cellBox(const FieldLayout& f, int column, int row, int g)
{
    const PixelPoint o = cellOrigin(f, column, row);
    return {o.X, o.Y, o.X + f.CellWidth + g, o.Y + f.CellHeight + g};
}

PixelBox pieceShadowBox(const FieldLayout& f, int column, int row)
{
    const PixelPoint o = cellOrigin(f, column, row);
    return {o.X + f.ShadowInset, o.Y + f.ShadowInset, o.X + f.CellWidth, o.Y + f.CellHeight};
}

PixelBox hintShadowBox(const FieldLayout& f, int column, int row)
{
    const PixelPoint c = cellCentre(f, column, row);
    const int d = f.HintRadius;
    return {c.X - d + 2, c.Y - d + 2, c.X + d + 3, c.Y + d + 3};
}

bool cellAtPoint(const FieldLayout& f, int x, int y, int& column, int& row)
{
    if (f.CellWidth <= 0 || f.CellHeight <= 0)
        return false;
    column = (x - f.FieldLeft + f.CellWidth) / f.CellWidth;
    row = (y - f.FieldTop + f.CellHeight) / f.CellHeight;
    return column >= 1 && column <= f.N && row >= 1 && row <= f.N;
}

int cellMarkFontHeight(const FieldLayout& f)
{
    return f.FieldTop - f.FrameTop - 2;
}

PixelPoint topMark(const FieldLayout& f, int i)
{
    return {cellCentre(f, i, 1).X, f.FrameTop + 1 + (f.FieldTop - f.FrameTop) / 2};
}

PixelPoint bottomMark(const FieldLayout& f, int i)
{
    return {cellCentre(f, i, 1).X, f.FrameBottom - (f.FieldTop - f.FrameTop) / 2};
}

PixelPoint leftMark(const FieldLayout& f, int i)
{
    return {f.FrameLeft + 1 + (f.FieldLeft - f.FrameLeft) / 2, cellCentre(f, 1, i).Y};
}

PixelPoint rightMark(const FieldLayout& f, int i)
{
    return {f.FrameRight - (f.FieldLeft - f.FrameLeft) / 2, cellCentre(f, 1, i).Y};
}

PixelBox pieceBox(const FieldLayout& f, int g)
{
    const int pm = f.PieceMargin;
    return {pm, pm, f.CellWidth - pm + g, f.CellHeight - pm + g};
}

PixelBox shadedPieceBox(const FieldLayout& f, int g)
{
    const int pm = f.PieceMargin;
    return {pm - 1, pm - 1, f.CellWidth - pm + g, f.CellHeight - pm + g};
}

PixelBox hintBox(const FieldLayout& f)
{
    const int d = f.HintRadius;
    const int cx = f.CellWidth / 2, cy = f.CellHeight / 2;
    return {cx - d, cy - d, cx + d + 1, cy + d + 1};
}

PixelBox shadedHintBox(const FieldLayout& f)
{
    const int d = f.HintRadius;
    const int cx = f.CellWidth / 2, cy = f.CellHeight / 2;
    return {cx - d - 1, cy - d - 1, cx + d + 1, cy + d + 1};
}

PixelBox cursorOuterBox(const FieldLayout& f, int g)
{
    const int l = f.CursorOuter;
    return {l, l, f.CellWidth - l + g, f.CellHeight - l + g};
}

PixelBox cursorInnerBox(const FieldLayout& f, int g)
{
    const int w = f.CursorInner;
    return {w, w, f.CellWidth - w + g, f.CellHeight - w + g};
}
