/*
 * Draws a hollow diamond by testing each pixel of a square around the cell's centre. Its size
 * comes from the shorter cell side, so the mark scales with the layout.
 */
#include "hint_mark.h"

#include <algorithm>
#include <cstdlib>

THintMarkSize hintMarkSize(const TFieldLayout& f)
{
    const int smaller = std::min(f.CellWidth, f.CellHeight);
    // A 40-pixel cell gives Outer 8 and Width 2: yellow at distances 7 and 8, black at 6 and 9.
    return {std::max(3, smaller / 4 - 2), std::max(2, smaller / 16)};
}

void drawHintMark(TCanvas& canvas, const TFieldLayout& f, int column, int row)
{
    const TPixelPoint c = cellCentre(f, column, row);
    const THintMarkSize size = hintMarkSize(f);
    const int outerRim = size.Outer + 1;
    const int innerRim = size.Outer - size.Width;
    // Pixel by pixel on the distance along the axes, which makes a diamond.
    for (int dy = -outerRim; dy <= outerRim; ++dy) {
        for (int dx = -outerRim; dx <= outerRim; ++dx) {
            const int d = std::abs(dx) + std::abs(dy);
            if (d == outerRim || d == innerRim)
                canvas.setPixel(c.X + dx, c.Y + dy, HintMarkRimColor);
            else if (d > innerRim && d < outerRim)
                canvas.setPixel(c.X + dx, c.Y + dy, HintMarkColor);
        }
    }
}
