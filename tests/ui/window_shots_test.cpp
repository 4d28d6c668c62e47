// Pictures of the whole window: the classic and the largest board with
// lighting, grid and cell marks on and off, the board kept square, and a
// game played for a few moves. Each picture is checked where a fault would
// show (a piece in its colour, an empty cell in a cell colour, the board
// square); with REVERSI_SHOTS set to a folder they are also saved there to
// look at.

#include "window_fixture.h"

#include "canvas.h"
#include "field_layout.h"
#include "last_move_mark.h"
#include "options.h"
#include "reversi.h"
#include "saved_shot.h"
#include "ui/event_widgets.h"

#include <QFrame>
#include <QTest>

namespace {

struct TShot {
    const char* Name;
    int Side;
    bool Light;
    bool Grid;
    bool Marks;
};

const TShot Shots[] = {
    {"window8-lit-grid-marks.png", 8, true, true, true},
    {"window8-flat-plain.png", 8, false, false, false},
    {"window24-lit-grid-marks.png", 24, true, true, true},
    {"window24-flat-grid.png", 24, false, true, false},
};

// A middle-game position: a diamond of pieces around the centre.
std::vector<std::string> position(int n)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= n; ++r) {
        std::string row;
        for (int c = 1; c <= n; ++c) {
            const bool inside = std::abs(2 * c - n - 1) + std::abs(2 * r - n - 1) < n;
            row += !inside ? '.' : (c * 7 + r * 3) % 5 < 2 ? 'X' : 'O';
        }
        rows.push_back(row);
    }
    return rows;
}

class TWindowShotTest : public TWindowTest {
protected:
    void StartShown(const std::string& logic, int width)
    {
        Start(logic);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        // The square rule sets the height from the width.
        Window->resize(width, 600);
        QCoreApplication::processEvents();
    }

    // The window's picture at the centre of a board cell.
    QRgb CellCentre(const QImage& picture, int column, int row)
    {
        const QWidget* box = Window->pbGameField;
        const TFieldLayout f = computeFieldLayout(box->width(), box->height(), Window->Reversi().Size);
        const TPixelPoint centre = cellCentre(f, column, row);
        return picture.pixel(box->mapTo(Window.get(), QPoint(centre.X, centre.Y)));
    }

    QRgb Colour(int item) { return toQRgb(Window->Options().Colors[std::size_t(item)]); }
};

TEST_F(TWindowShotTest, BoardsInTheirVariants)
{
    for (const TShot& shot : Shots) {
        SCOPED_TRACE(shot.Name);
        StartShown("Delay=0\nLevel=1\nFieldSize=" + std::to_string(shot.Side) + "\n", shot.Side == 8 ? 820 : 1000);
        TOptions& options = Window->Options();
        options.LightEffect = shot.Light;
        options.FieldGrid = shot.Grid;
        options.CellMarks = shot.Marks;
        options.SetMoveHint(true);
        Window->NewGame();
        const std::vector<std::string> rows = position(shot.Side);
        SetBoard(rows);
        Window->ShowStatus();
        const QImage picture = Window->grab().toImage();
        saveShotIfAsked(picture, QString::fromLatin1(shot.Name));

        EXPECT_EQ(picture.size(), Window->size());
        // On a screen narrower than the window the panel cannot be square; the board still is.
        EXPECT_EQ(Window->pbGameField->width(), Window->pbGameField->height());
        const int middle = shot.Side / 2;
        const char piece = rows[std::size_t(middle - 1)][std::size_t(middle - 1)];
        const QRgb pieceColor = Colour(piece == 'X' ? ColorItem::Computer : ColorItem::Human);
        const QRgb atPiece = CellCentre(picture, middle, middle);
        const QRgb atCorner = CellCentre(picture, 1, 1);  // empty, outside the diamond
        EXPECT_TRUE(atCorner == Colour(ColorItem::Cell1) || atCorner == Colour(ColorItem::Cell2))
            << std::hex << atCorner;
        // A flat piece is its colour; a lit one is shaded from it, never the cell's colour.
        if (shot.Light)
            EXPECT_NE(atPiece, atCorner);
        else
            EXPECT_EQ(atPiece, pieceColor) << std::hex << atPiece;
    }
}

TEST_F(TWindowShotTest, AGamePlayedForAFewMoves)
{
    StartShown("Delay=0\nLevel=2\nFieldSize=8\n", 820);
    Window->Options().LightEffect = false;
    Window->ApplyOptions();
    TReversi& reversi = Window->Reversi();
    for (int move = 0; move < 8; ++move)
        for (int cell = 0; cell < 64; ++cell) {
            const int column = cell % 8 + 1, row = cell / 8 + 1;
            if (reversi.IsLegalMove(column, row, UserPiece)) {
                Window->UserMove(column, row);
                break;
            }
        }
    QCoreApplication::processEvents();
    const QImage picture = Window->grab().toImage();
    saveShotIfAsked(picture, QStringLiteral("window8-played.png"));
    // Every cell shows what the engine holds; the computer's last move has
    // its mark on its centre.
    const TColor mark =
        lastMoveMarkColor(Window->Options().Colors[ColorItem::Computer], Window->Options().Colors[ColorItem::Human]);
    ASSERT_NE(Window->GetLastMoveColumn(), 0);
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            const int cell = reversi.GetCell(column, row);
            if (cell == EmptyCell)
                continue;
            const bool marked = column == Window->GetLastMoveColumn() && row == Window->GetLastMoveRow();
            EXPECT_EQ(CellCentre(picture, column, row),
                      marked ? toQRgb(mark) : Colour(cell == ComputerPiece ? ColorItem::Computer : ColorItem::Human))
                << column << "," << row;
        }
    EXPECT_GT(Window->GetMovePairNumber(), 4);
}

}  // namespace
