#include "preference_previews.h"

#include "colors.h"
#include "picture_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int CellSide = 30;
constexpr int BoardStart = 15;  // first pixel of the cells on both axes
constexpr int BoardEnd = 135;   // first pixel after them

TColor pieceColor(const TBoardColors& c, int parity)
{
    return parity % 2 == 0 ? c.Computer : c.Human;
}

void centredText(TCanvas& canvas, const QString& text, int x, int y)
{
    const TTextExtent e = canvas.textExtent(text);
    canvas.textOut(x - e.Width / 2, y - e.Height / 2, text);
}

}  // namespace

void paintSample(TCanvas& canvas, const TSampleScene& s, double ratio)
{
    const TBoardColors& c = s.Colors;
    const TPictureScale k{ratio};
    const int last = k(SampleSide) - 1;
    const int start = k(BoardStart), end = k(BoardEnd);
    // 1. The frame line: light at the top and left, dark at the bottom and right.
    canvas.setPenColor(WhiteColor);
    canvas.moveTo(0, last);
    canvas.lineTo(0, 0);
    canvas.lineTo(last, 0);
    canvas.setPenColor(BlackColor);
    canvas.lineTo(last, last);
    canvas.lineTo(0, last);
    // 2. The margins.
    canvas.setBrushColor(c.Frame);
    canvas.fillRect(1, 1, last, start);
    canvas.fillRect(1, end, last, last);
    canvas.fillRect(1, start, start, end);
    canvas.fillRect(end, start, last, end);
    // 3. Letters above and below, numbers left and right.
    if (s.CellMarks) {
        canvas.setFont(QStringLiteral("Arial"), k(14), TFontHeight::Cell);
        canvas.setFontColor(s.TextColor);
        canvas.setBrushClear();
        for (int i = 1; i <= 4; ++i) {
            const int t = k(CellSide * i);
            const QString letter(QChar('A' + i - 1));
            const QString number = QString::number(i);
            centredText(canvas, letter, t, k(8));
            centredText(canvas, letter, t, k(143));
            centredText(canvas, number, k(8), t);
            centredText(canvas, number, k(143), t);
        }
    }
    // 4. The cells, each rectangle one pixel larger than its cell.
    for (int r = 1; r <= 4; ++r) {
        for (int col = 1; col <= 4; ++col) {
            const TColor cell = (col + r) % 2 == 0 ? c.Cell1 : c.Cell2;
            canvas.setBrushColor(cell);
            canvas.setPenColor(s.FieldGrid ? c.Grid : cell);
            canvas.rectangle(k(BoardStart + CellSide * (col - 1)), k(BoardStart + CellSide * (r - 1)),
                             k(BoardStart + CellSide * col) + 1, k(BoardStart + CellSide * r) + 1);
        }
    }
    // 5. The four starting pieces, lit or flat.
    for (int r = 2; r <= 3; ++r) {
        for (int col = 2; col <= 3; ++col) {
            const TColor piece = pieceColor(c, r + col + s.P);
            const int x = CellSide * col, y = CellSide * r;
            if (s.LightEffect) {
                DrawShadedDisc(canvas, k(x - 13), k(y - 13), k(x + 14), k(y + 14), piece, 0.0f, 0.6f);
            } else {
                canvas.setBrushColor(piece);
                canvas.setPenColor(c.ChipBorder);
                canvas.ellipse(k(x - 13), k(y - 13), k(x + 14), k(y + 14));
            }
        }
    }
}

int sampleItemAt(int X, int Y, int P)
{
    // 1. The margins and the frame line.
    if (X < 14 || Y < 14 || X > BoardEnd || Y > BoardEnd)
        return ColorItem::Frame;
    // 2. Within two pixels of a cell border.
    if ((X - 13) % CellSide < 5 || (Y - 13) % CellSide < 5)
        return ColorItem::Grid;
    // 3. A piece: its rim is the border colour, its inside its own colour.
    for (int c = 2; c <= 3; ++c) {
        for (int r = 2; r <= 3; ++r) {
            const int dx = CellSide * c - X, dy = CellSide * r - Y;
            const int d = static_cast<int>(std::sqrt(double(dx * dx + dy * dy)));
            if (2 * d < 28)
                return 2 * d > 20             ? ColorItem::ChipBorder
                       : (c + r + P) % 2 == 0 ? ColorItem::Computer
                                              : ColorItem::Human;
        }
    }
    // 4. The cell, by the colour it is painted in.
    return ((X - BoardStart) / CellSide + (Y - BoardStart) / CellSide) % 2 == 0 ? ColorItem::Cell1 : ColorItem::Cell2;
}

void paintInitPos(TCanvas& canvas, const TBoardColors& c, bool fieldGrid, int variant)
{
    // 1. The cell side: half the box.
    const int s = std::min(canvas.height(), canvas.width()) / 2;
    // 2. The cells.
    for (int r = 1; r <= 2; ++r) {
        for (int col = 1; col <= 2; ++col) {
            const TColor cell = (r + col) % 2 == 0 ? c.Cell1 : c.Cell2;
            canvas.setBrushColor(cell);
            canvas.setPenColor(fieldGrid ? c.Grid : cell);
            canvas.rectangle((col - 1) * s, (r - 1) * s, col * s + 1, r * s + 1);
        }
    }
    // 3. The pieces.
    for (int r = 1; r <= 2; ++r) {
        for (int col = 1; col <= 2; ++col) {
            canvas.setBrushColor(pieceColor(c, r + col + variant));
            canvas.setPenColor(c.ChipBorder);
            canvas.ellipse((col - 1) * s + 2, (r - 1) * s + 2, col * s - 1, r * s - 1);
        }
    }
}
