#include "board_painter.h"

#include "box_drawing.h"
#include "hint_mark.h"
#include "last_move_mark.h"

namespace {

// Step 2: the background bands around the frame.
void paintBackground(TCanvas& c, const TBoardScene& s)
{
    const TFieldLayout& f = s.Layout;
    const int w = c.width(), h = c.height();
    c.setBrushColor(s.Background);
    c.fillRect(0, 0, w + 1, f.FrameTop);
    c.fillRect(0, 0, f.FrameLeft, h + 1);
    c.fillRect(f.FrameRight + 1, 0, w + 1, h + 1);
    c.fillRect(0, f.FrameBottom + 1, w + 1, h + 1);
}

// Step 3: the raised frame line.
void paintFrame(TCanvas& c, const TFieldLayout& f)
{
    c.setPenColor(WhiteColor);
    c.moveTo(f.FrameLeft, f.FrameBottom);
    c.lineTo(f.FrameLeft, f.FrameTop);
    c.lineTo(f.FrameRight, f.FrameTop);
    c.setPenColor(BlackColor);
    c.lineTo(f.FrameRight, f.FrameBottom);
    c.lineTo(f.FrameLeft, f.FrameBottom);
}

// Step 4: the margins between the frame line and the cells.
void paintMargins(TCanvas& c, const TBoardScene& s, int g)
{
    const TFieldLayout& f = s.Layout;
    const int right = f.FieldLeft + f.N * f.CellWidth + g;
    const int bottom = f.FieldTop + f.N * f.CellHeight + g;
    c.setBrushColor(s.Colors.Frame);
    c.fillRect(f.FrameLeft + 1, f.FrameTop + 1, f.FrameRight, f.FieldTop);
    c.fillRect(f.FrameLeft + 1, f.FrameTop + 1, f.FieldLeft, f.FrameBottom);
    c.fillRect(right, f.FrameTop + 1, f.FrameRight, f.FrameBottom);
    c.fillRect(f.FrameLeft + 1, bottom, f.FrameRight, f.FrameBottom);
}

// Step 5: column letters above and below, row numbers left and right.
void paintCellMarks(TCanvas& c, const TBoardScene& s)
{
    const TFieldLayout& f = s.Layout;
    c.setFont(QStringLiteral("Arial"), cellMarkFontHeight(f), TFontHeight::Cell);
    for (int i = 1; i <= f.N; ++i) {
        const QString letter(QChar(char16_t(u'A' + i - 1)));
        const QString number = QString::number(i);
        const TPixelPoint top = topMark(f, i), bottom = bottomMark(f, i);
        const TPixelPoint left = leftMark(f, i), right = rightMark(f, i);
        DrawCellMark(c, letter, top.X, top.Y, s.LightEffect, s.Colors.Frame);
        DrawCellMark(c, letter, bottom.X, bottom.Y, s.LightEffect, s.Colors.Frame);
        DrawCellMark(c, number, left.X, left.Y, s.LightEffect, s.Colors.Frame);
        DrawCellMark(c, number, right.X, right.Y, s.LightEffect, s.Colors.Frame);
    }
}

void setShadowColors(TCanvas& c, TColor cell)
{
    c.setBrushColor(ShadeColor(cell, -0.15f));
    c.setPenColor(ShadeColor(cell, -0.075f));
}

// A captured piece part way through its turn, with its narrowed shadow when lit.
void paintTurningPiece(TCanvas& c, const TBoardScene& s, int column, int row, int g, TColor cell, int side,
                       int sideBefore)
{
    const TFieldLayout& f = s.Layout;
    const TPixelPoint o = cellOrigin(f, column, row);
    const TFlipFrame frame = flipFrame(s.FlipPhase);
    const int shown = frame.SideBefore ? sideBefore : side;
    const TPixelBox shadow = narrowedBox(pieceShadowBox(f, column, row), frame.Fraction);
    if (s.LightEffect && shadow.X2 > shadow.X1) {
        setShadowColors(c, cell);
        drawEllipse(c, shadow);
    }
    const QImage& piece = (*s.Pieces)[shown == ComputerPiece ? ComputerPieceImage : UserPieceImage];
    c.drawMasked(o.X, o.Y, narrowedPiece(piece, pieceBox(f, g), frame.Fraction));
}

// Step 6: one cell with its piece or its move hint.
void paintCell(TCanvas& c, const TBoardScene& s, int column, int row, int g)
{
    const TFieldLayout& f = s.Layout;
    const TPixelPoint o = cellOrigin(f, column, row);
    // 1. The cell colour alternates like a chessboard.
    const TColor cell = (column + row) % 2 == 0 ? s.Colors.Cell1 : s.Colors.Cell2;
    // 2. The cell; with the grid its outline is the grid line.
    c.setBrushColor(cell);
    c.setPenColor(s.FieldGrid ? s.Colors.Grid : cell);
    const TPixelBox box = cellBox(f, column, row, g);
    c.rectangle(box.X1, box.Y1, box.X2, box.Y2);
    // 3. A piece, with its shadow when lit; a captured one may still be turning.
    const int side = s.GetCell(column, row);
    const int sideBefore = s.FlipPhase < 1.0 && s.GetSideBefore ? s.GetSideBefore(column, row) : 0;
    if (side != 0 && sideBefore != 0) {
        paintTurningPiece(c, s, column, row, g, cell, side, sideBefore);
    } else if (side != 0) {
        if (s.LightEffect) {
            setShadowColors(c, cell);
            drawEllipse(c, pieceShadowBox(f, column, row));
        }
        c.drawMasked(o.X, o.Y, (*s.Pieces)[side == ComputerPiece ? ComputerPieceImage : UserPieceImage]);
    }
    // 4. A move hint where the user may play.
    if (s.MoveHint && s.HintsVisible && s.IsUserMoveLegal(column, row)) {
        if (s.LightEffect) {
            setShadowColors(c, cell);
            drawEllipse(c, hintShadowBox(f, column, row));
        }
        c.drawMasked(o.X, o.Y, (*s.Pieces)[HintImage]);
    }
}

// Step 7: the mark on the computer's last move, over its piece.
void paintLastMoveMark(TCanvas& c, const TBoardScene& s, int g)
{
    const TFieldLayout& f = s.Layout;
    const int column = s.LastMoveColumn, row = s.LastMoveRow;
    if (column < 1 || column > f.N || row < 1 || row > f.N)
        return;
    const TColor mark = lastMoveMarkColor(s.Colors.Computer, s.Colors.Human);
    c.setBrushColor(mark);
    c.setPenColor(lastMoveRingColor(mark));
    drawEllipse(c, lastMoveMarkBox(f, column, row, g));
}

}  // namespace

void paintBoard(TCanvas& canvas, const TBoardScene& scene)
{
    const TFieldLayout& f = scene.Layout;
    const int g = scene.FieldGrid ? 1 : 0;
    // 1. The piece images are the window's to build before painting.
    if (!scene.Pieces || scene.Pieces->isEmpty())
        return;
    // 2. Background.
    paintBackground(canvas, scene);
    // 3. Raised frame.
    paintFrame(canvas, f);
    // 4. Margins.
    paintMargins(canvas, scene, g);
    // 5. Cell marks.
    if (scene.CellMarks)
        paintCellMarks(canvas, scene);
    // 6. Cells, row by row.
    for (int row = 1; row <= f.N; ++row)
        for (int column = 1; column <= f.N; ++column)
            paintCell(canvas, scene, column, row, g);
    // 7. The computer's last move.
    paintLastMoveMark(canvas, scene, g);
    // 8. The hint's cell, above the pieces and the move hints, below the cursor.
    if (scene.HintColumn >= 1 && scene.HintColumn <= f.N && scene.HintRow >= 1 && scene.HintRow <= f.N)
        drawHintMark(canvas, f, scene.HintColumn, scene.HintRow);
    // 8b. The values of the user's moves, the best ones marked.
    drawMoveValues(canvas, f, scene.MoveValues);
    // 9. The keyboard cursor above everything.
    if (scene.CursorShown) {
        const TPixelPoint o = cellOrigin(f, scene.CursorColumn, scene.CursorRow);
        canvas.drawMasked(o.X, o.Y, (*scene.Pieces)[CursorImage]);
    }
    // 10. Copying the canvas to the screen is the window's.
}

void DrawCellMark(TCanvas& canvas, const QString& text, int x, int y, bool lightEffect, TColor frame)
{
    // 1. No background behind the text.
    canvas.setBrushClear();
    const TTextExtent e = canvas.textExtent(text);
    const int left = x - e.Width / 2, top = y - e.Height / 2;
    if (lightEffect) {
        // 2. Dark twice, offset down and right, then light offset up and left.
        canvas.setFontColor(ShadeColor(frame, -0.3f));
        canvas.textOut(left + 1, top + 1, text);
        canvas.textOut(left, top, text);
        canvas.setFontColor(ShadeColor(frame, 0.5f));
        canvas.textOut(left - 1, top - 1, text);
    } else {
        // 3. Plain black.
        canvas.setFontColor(BlackColor);
        canvas.textOut(left, top, text);
    }
}
