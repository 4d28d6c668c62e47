#pragma once
// A board with everything a repaint can draw: pieces on most cells in fixed
// colours, move hints, the cursor in the middle and the piece images built
// for its layout. The screenshot tests check its pictures; the repaint
// benchmark times them.

#include "board_painter.h"
#include "field_layout.h"
#include "piece_images.h"

#include <functional>

inline const TBoardColors SampleColors = {0x0000FF, 0xFFFFFF, 0x000000, 0x00A000, 0x008000, 0x000000, 0x808080};
inline constexpr TColor SamplePanel = 0xC8D0D4;  // the panel around the board

struct TSampleLook {
    bool LightEffect = true;
    bool FieldGrid = true;
    bool CellMarks = true;
};

class TSampleBoard {
public:
    // An n x n board in a square paint box of side pixels; cells says what
    // stands on each cell (1 computer, -1 user, 0 empty) and hints where a
    // move hint shows.
    TSampleBoard(int side, int n, const TSampleLook& look, std::function<int(int column, int row)> cells,
                 std::function<bool(int column, int row)> hints)
    {
        Scene.Layout = computeFieldLayout(side, side, n);
        Scene.Colors = SampleColors;
        Scene.Background = SamplePanel;
        Scene.LightEffect = look.LightEffect;
        Scene.FieldGrid = look.FieldGrid;
        Scene.CellMarks = look.CellMarks;
        Scene.MoveHint = true;
        Scene.HintsVisible = true;
        Scene.CursorShown = true;
        Scene.CursorColumn = n / 2;
        Scene.CursorRow = n / 2;
        Scene.GetCell = std::move(cells);
        Scene.IsUserMoveLegal = std::move(hints);
        Pieces = buildPieceImages(Scene.Layout, {SampleColors.Computer, SampleColors.Human, SampleColors.ChipBorder},
                                  look.FieldGrid, look.LightEffect);
        Scene.Pieces = &Pieces;
    }

    // The scene points at the piece images, so a copy would point at the wrong ones.
    TSampleBoard(const TSampleBoard&) = delete;
    TSampleBoard& operator=(const TSampleBoard&) = delete;

    TBoardScene Scene;
    TPieceImages Pieces;
};
