// The board view on the main window: the layout of the field, its paint, the
// clicks on it, the square rule on resizing and the turning of a move's
// captured pieces. The pictures come from the board painter; these methods
// gather the window's state for it. The layout, the piece images and the
// clicks are in the screen's device pixels, the paint box's size times its
// device pixel ratio, so the board is as sharp as the screen.

#include "ui/main_window.h"

#include "board_painter.h"
#include "canvas.h"
#include "options.h"
#include "reversi.h"
#include "ui/event_widgets.h"
#include "ui/window_color.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

void TfrmMain::UpdateFieldLayout()
{
    // 0. Pieces still turning end at once: the board is drawn anew.
    m_flipAnimation.stop();
    // 1. Geometry from the paint box and the side of the board the engine
    //    built, never the side the settings ask for: the engine builds 4..24
    //    whatever they hold. Before its first board there is nothing to lay
    //    out or paint.
    if (!m_reversi || m_reversi->Size < 1) {
        Field = TFieldLayout{};
        imPieces = TPieceImages{};
        return;
    }
    const QSize box = pbGameField->deviceSize();
    Field = computeFieldLayout(box.width(), box.height(), m_reversi->Size);
    // 2. The four piece images, shaded once for this layout.
    const auto& colors = m_options->Colors;
    imPieces =
        buildPieceImages(Field, {colors[ColorItem::Computer], colors[ColorItem::Human], colors[ColorItem::ChipBorder]},
                         m_options->FieldGrid, m_options->LightEffect);
}

std::vector<int> TfrmMain::BoardCells() const
{
    const int n = m_reversi->Size;
    std::vector<int> cells;
    cells.reserve(size_t(std::max(n, 0)) * size_t(std::max(n, 0)));
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column)
            cells.push_back(m_reversi->GetCell(column, row));
    return cells;
}

void TfrmMain::AnimateMove(const std::vector<int>& before)
{
    // The game has already changed; only the picture follows it.
    if (m_options->AnimateMoves)
        m_flipAnimation.start(turnedCells(m_reversi->Size, before, BoardCells()));
}

void TfrmMain::ScheduleGameFieldPaint()
{
    if (pbGameField)
        pbGameField->update();
}

void TfrmMain::RepaintGameField()
{
    pbGameField->repaint();
}

void TfrmMain::pbGameFieldPaint(QPainter& target)
{
    // 1. The first paint may come before any layout; a move to a screen of
    //    another density lays the field out anew.
    const QSize box = pbGameField->deviceSize();
    if (imPieces.isEmpty() || Field.Width != box.width() || Field.Height != box.height())
        UpdateFieldLayout();
    // 2. The whole field into an off-screen picture.
    const auto& colors = m_options->Colors;
    TBoardScene scene;
    scene.Layout = Field;
    scene.Layout.N = m_reversi->Size;
    scene.Colors = {colors[ColorItem::Computer], colors[ColorItem::Human], colors[ColorItem::ChipBorder],
                    colors[ColorItem::Cell1],    colors[ColorItem::Cell2], colors[ColorItem::Grid],
                    colors[ColorItem::Frame]};
    scene.Background = windowColor(panGameField);
    scene.CellMarks = m_options->CellMarks;
    scene.LightEffect = m_options->LightEffect;
    scene.FieldGrid = m_options->FieldGrid;
    scene.MoveHint = m_options->MoveHint;
    scene.HintsVisible = HintsVisible;
    scene.CursorShown = CursorShown;
    scene.CursorColumn = CursorColumn;
    scene.CursorRow = CursorRow;
    if (m_options->ShowLastMove) {
        scene.LastMoveColumn = LastMoveColumn;
        scene.LastMoveRow = LastMoveRow;
    }
    scene.HintColumn = HintColumn;
    scene.HintRow = HintRow;
    scene.MoveValues = ShownMoveValues();
    scene.GetCell = [this](int c, int r) { return m_reversi->GetCell(c, r); };
    scene.IsUserMoveLegal = [this](int c, int r) { return m_reversi->IsLegalMove(c, r, UserSide); };
    scene.Pieces = &imPieces;
    scene.FlipPhase = m_flipAnimation.phase();
    scene.GetSideBefore = [this](int c, int r) { return m_flipAnimation.sideBefore(c, r); };
    QImage image = makeCanvasImage(box.width(), box.height());
    TCanvas canvas(image);
    canvas.setBrushColor(scene.Background);
    canvas.fillRect(0, 0, image.width(), image.height());
    if (m_reversi->Size > 0)
        paintBoard(canvas, scene);
    // 3. Onto the screen in one copy, one image pixel to a device pixel.
    canvas.copyAtRatio(target, pbGameField->pixelRatio());
}

void TfrmMain::pbGameFieldMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    // 1. Only the left button plays.
    if (Button != Qt::LeftButton)
        return;
    // 2. The cursor ring goes with the next repaint.
    CursorShown = false;
    // 3. The cell under the pointer (X and Y in device pixels, as the
    //    layout), if it is on the board.
    TFieldLayout board = Field;
    board.N = m_reversi->Size;
    int column = 0, row = 0;
    if (cellAtPoint(board, X, Y, column, row))
        UserMove(column, row);
}
