#pragma once
// The board painter: the whole game field in one pass, onto an off-screen
// canvas the window then copies to the screen at once.
//
// The picture is built back to front: the window's background around the
// frame; the raised frame (white at the top and left, black at the bottom
// and right); the frame-coloured margins, with the column letters and row
// numbers embossed in them when cell marks are on; the cells in two
// alternating colours, with grid lines where neighbouring cells' outlines
// overlap; on each occupied cell a soft shadow (with lighting) and the
// piece image, or a captured piece still turning over (flip_picture.h); the
// move hints on the cells where the user may play; the mark on the
// computer's last move (last_move_mark.h); the mark of the hint's cell
// (hint_mark.h); and last the keyboard cursor ring, above whatever its cell
// holds. Pieces, hints and the ring are ready-made images (piece_images.h);
// the painter never shades a pixel itself, which keeps a repaint cheap.

#include "canvas.h"
#include "field_layout.h"
#include "flip_picture.h"
#include "move_value_marks.h"
#include "piece_images.h"
#include "piece_values.h"

#include <QString>

#include <functional>
#include <vector>

struct TBoardColors {
    TColor Computer = 0;
    TColor Human = 0;
    TColor ChipBorder = 0;
    TColor Cell1 = 0;
    TColor Cell2 = 0;
    TColor Grid = 0;
    TColor Frame = 0;
};

struct TBoardScene {
    TFieldLayout Layout;  // N is the engine's board side
    TBoardColors Colors;
    TColor Background = 0;  // the colour of the panel around the board
    bool CellMarks = false;
    bool LightEffect = false;
    bool FieldGrid = false;
    bool MoveHint = false;
    bool HintsVisible = false;  // the user is to move
    bool CursorShown = false;
    int CursorColumn = 1;
    int CursorRow = 1;
    // The cell of the computer's last move, marked on its piece; 0 (or any
    // cell off the board) is none.
    int LastMoveColumn = 0;
    int LastMoveRow = 0;
    int HintColumn = 0;  // the cell the hint names, marked; 0 when there is none
    int HintRow = 0;
    // The values of the user's moves known so far, drawn in their cells above
    // the hint's mark, the best ones marked (move_value_marks.h).
    std::vector<TCellValue> MoveValues;
    std::function<int(int column, int row)> GetCell;           // 1 computer, -1 user, 0 empty
    std::function<bool(int column, int row)> IsUserMoveLegal;  // asked only for hints
    const TPieceImages* Pieces = nullptr;
    // The captured pieces of the last move turning over: the phase of their
    // turn (1, the still board, when none turns) and the side each had
    // before the move (0 for a cell that does not turn).
    double FlipPhase = 1.0;
    std::function<int(int column, int row)> GetSideBefore;
};

// Paints the whole field into canvas, which has the paint box's size.
void paintBoard(TCanvas& canvas, const TBoardScene& scene);

// One mark text centred on (x, y) in the canvas' current font: embossed in
// the frame colour with lighting, plain black without.
void DrawCellMark(TCanvas& canvas, const QString& text, int x, int y, bool lightEffect, TColor frame);
