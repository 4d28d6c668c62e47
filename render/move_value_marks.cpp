/*
 * Paints move values as haloed numbers, or as small squares on the best cells when the layout is
 * too small for text. drawMoveValues finds the highest value, chooses between the two once for the
 * whole board, then passes on the cells that lie on it. Both helpers paint the halo colour first,
 * since the value colour must end up on top.
 */
#include "move_value_marks.h"

#include <QString>

#include <algorithm>

int moveValueHeight(const TFieldLayout& f)
{
    return std::min(f.CellWidth, f.CellHeight) * 2 / 5;
}

bool moveValuesFit(const TFieldLayout& f)
{
    // A 23-pixel cell gives height 9 and passes; 22 gives 8 and fails.
    return moveValueHeight(f) >= SmallestValueHeight;
}

TPixelBox bestMoveMarkBox(const TFieldLayout& f, int column, int row)
{
    // About a fifth of the cell, at least 3 pixels inside the rim.
    const TPixelPoint c = cellCentre(f, column, row);
    const int half = std::max(2, std::min(f.CellWidth, f.CellHeight) / 10);
    return {c.X - half, c.Y - half, c.X + half, c.Y + half};
}

namespace {

// The number centred on the cell, in a one-pixel halo all round.
void drawNumber(TCanvas& c, const TFieldLayout& f, const TCellValue& v, bool best)
{
    const QString text = v.Value > 0 ? QStringLiteral("+%1").arg(v.Value) : QString::number(v.Value);
    int height = moveValueHeight(f);
    c.setFont(QStringLiteral("Arial"), height, TFontHeight::Character);
    // Stops at the smallest height even if the text is still too wide.
    while (height > SmallestValueHeight && c.textExtent(text).Width > f.CellWidth - 4)
        c.setFont(QStringLiteral("Arial"), --height, TFontHeight::Character);
    const TTextExtent e = c.textExtent(text);
    const TPixelPoint centre = cellCentre(f, v.Column, v.Row);
    const int left = centre.X - e.Width / 2, top = centre.Y - e.Height / 2;
    c.setBrushClear();
    c.setFontColor(best ? BestValueHaloColor : MoveValueHaloColor);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                c.textOut(left + dx, top + dy, text);
    c.setFontColor(best ? BestValueColor : MoveValueColor);
    c.textOut(left, top, text);
}

void drawBestMark(TCanvas& c, const TFieldLayout& f, const TCellValue& v)
{
    const TPixelBox b = bestMoveMarkBox(f, v.Column, v.Row);
    c.setBrushColor(BestValueHaloColor);
    // The box includes X2 and Y2 but fillRect stops short of its far edges, hence the + 1.
    c.fillRect(b.X1, b.Y1, b.X2 + 1, b.Y2 + 1);
    c.setBrushColor(BestValueColor);
    c.fillRect(b.X1 + 1, b.Y1 + 1, b.X2, b.Y2);
}

}  // namespace

void drawMoveValues(TCanvas& canvas, const TFieldLayout& f, const std::vector<TCellValue>& values)
{
    // For an empty list max_element returns end(), which must not be dereferenced.
    if (values.empty())
        return;
    const int best = std::max_element(values.begin(), values.end(), [](const TCellValue& a, const TCellValue& b) {
                         return a.Value < b.Value;
                     })->Value;
    const bool numbers = moveValuesFit(f);
    for (const TCellValue& v : values) {
        if (v.Column < 1 || v.Column > f.N || v.Row < 1 || v.Row > f.N)
            continue;
        // Moves that tie for the highest value are all marked.
        if (numbers)
            drawNumber(canvas, f, v, v.Value == best);
        else if (v.Value == best)
            drawBestMark(canvas, f, v);
    }
}
