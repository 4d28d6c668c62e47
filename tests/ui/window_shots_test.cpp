// Pictures of the whole window to look at: with REVERSI_SHOTS set to a
// folder, saves the window on the classic and the largest board with
// lighting, grid and cell marks on and off, the board kept square.

#include "window_fixture.h"

#include "options.h"
#include "reversi.h"

#include <QDir>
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

TEST_F(TWindowTest, Screenshots)
{
    const QString folder = qEnvironmentVariable("REVERSI_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "REVERSI_SHOTS not set";
    QDir().mkpath(folder);
    for (const TShot& shot : Shots) {
        Start("Delay=0\nLevel=1\nFieldSize=" + std::to_string(shot.Side) + "\n");
        TOptions& options = Window->Options();
        options.LightEffect = shot.Light;
        options.FieldGrid = shot.Grid;
        options.CellMarks = shot.Marks;
        options.SetMoveHint(true);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        // The square rule sets the height from the width.
        Window->resize(shot.Side == 8 ? 820 : 1000, 600);
        QCoreApplication::processEvents();
        Window->NewGame();
        SetBoard(position(shot.Side));
        Window->ShowStatus();
        ASSERT_TRUE(Window->grab().save(QDir(folder).filePath(shot.Name)));
        Window.reset();
    }

    // A game played for a few moves, so the chart shows real counts.
    Start("Delay=0\nLevel=2\nFieldSize=8\n");
    Window->Options().LightEffect = true;
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->resize(820, 600);
    QCoreApplication::processEvents();
    TReversi& reversi = Window->Reversi();
    for (int move = 0; move < 8; ++move)
        for (int cell = 0; cell < 64; ++cell) {
            const int column = cell % 8 + 1, row = cell / 8 + 1;
            if (reversi.IsLegalMove(column, row, UserPiece)) {
                Window->UserMove(column, row);
                break;
            }
        }
    ASSERT_TRUE(Window->grab().save(QDir(folder).filePath("window8-played.png")));
}

}  // namespace
