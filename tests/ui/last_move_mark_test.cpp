// The mark on the computer's last move in the real window: which cell it
// marks through a game, when it goes, and what the board shows.

#include "window_fixture.h"

#include "canvas.h"
#include "field_layout.h"
#include "last_move_mark.h"
#include "options.h"
#include "pixel_count.h"
#include "reversi.h"
#include "saved_shot.h"
#include "ui/event_widgets.h"

#include <QTest>

namespace {

using TLines = std::vector<std::string>;

class TLastMoveMarkTest : public TWindowTest {
protected:
    void Open(const std::string& logic = "Delay=0\nLevel=1\nFieldSize=4\n")
    {
        Start(logic);
        Window->resize(700, 520);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    std::pair<int, int> Marked() const { return {Window->GetLastMoveColumn(), Window->GetLastMoveRow()}; }
    TColor MarkColour() const
    {
        const TOptions& o = Window->Options();
        return lastMoveMarkColor(o.Colors[ColorItem::Computer], o.Colors[ColorItem::Human]);
    }
    QImage Shot() const { return Window->pbGameField->grab().toImage(); }
    TPixelBox MarkBox(int column, int row) const
    {
        const TFieldLayout f =
            computeFieldLayout(Window->pbGameField->width(), Window->pbGameField->height(), Window->Reversi().Size);
        return lastMoveMarkBox(f, column, row, Window->Options().FieldGrid ? 1 : 0);
    }
    // The board shows the mark on that cell's piece and nowhere else, or,
    // for cell (0, 0), no mark at all.
    void ExpectMarkShown(std::pair<int, int> cell)
    {
        const QImage shot = Shot();
        if (cell.first == 0) {
            EXPECT_EQ(CountPixels(shot, MarkColour()), 0);
            return;
        }
        EXPECT_EQ(Window->Reversi().GetCell(cell.first, cell.second), ComputerPiece);
        const TPixelBox box = MarkBox(cell.first, cell.second);
        EXPECT_EQ(ColorAt(shot, (box.X1 + box.X2) / 2, (box.Y1 + box.Y2) / 2), MarkColour());
        const int inBox = CountPixels(shot, MarkColour(), box.X1, box.Y1, box.X2, box.Y2);
        EXPECT_GT(inBox, 0);
        EXPECT_EQ(CountPixels(shot, MarkColour()), inBox);
    }
};

// Through a game with both kinds of pass: each computer move moves the mark,
// the user's moves and passes leave it, the end of the game keeps it and a new
// game clears it.
TEST_F(TLastMoveMarkTest, FollowsTheComputersMovesThroughAGame)
{
    Open();
    EXPECT_EQ(Marked(), (std::pair{0, 0}));
    ExpectMarkShown({0, 0});

    // The computer's only move D4 leaves the user no move.
    SetBoard({".XXX", ".X..", ".O.O", ".XO."});
    Window->mnFirstMove->trigger();
    EXPECT_EQ(Marked(), (std::pair{4, 4}));
    ExpectMarkShown({4, 4});

    // The user passes; the computer takes A2.
    Window->mnPass->trigger();
    EXPECT_EQ(Board(), (TLines{".XXX", "XX..", ".X.O", ".XXX"}));
    EXPECT_EQ(Marked(), (std::pair{1, 2}));
    ExpectMarkShown({1, 2});

    // The last pass; the computer's D2 ends the game and stays marked.
    Window->mnpPass->trigger();
    ASSERT_TRUE(Window->IsGameOver());
    EXPECT_EQ(Marked(), (std::pair{4, 2}));
    ExpectMarkShown({4, 2});

    Window->NewGame();
    EXPECT_EQ(Marked(), (std::pair{0, 0}));
    ExpectMarkShown({0, 0});
}

// A computer pass is no move: the mark of the computer's move before goes,
// already while the pass's notice is open.
TEST_F(TLastMoveMarkTest, ComputerPassLeavesNoMark)
{
    Open();
    SetBoard({".XXX", ".X..", ".O.O", ".XO."});
    Window->mnFirstMove->trigger();
    ASSERT_EQ(Marked(), (std::pair{4, 4}));

    // Now the computer has no move and the user has.
    SetBoard({"..XO", "X...", "X..O", "O.X."});
    std::pair<int, int> duringNotice{-1, -1};
    int markPixelsDuringNotice = -1;
    Boxes.WhileNextNoticeOpen([&] {
        duringNotice = Marked();
        markPixelsDuringNotice = CountPixels(Shot(), MarkColour());
    });
    Window->mnPass->trigger();
    EXPECT_EQ(Boxes.Texts(), QStringList{"I have to pass."});
    EXPECT_EQ(duringNotice, (std::pair{0, 0}));
    EXPECT_EQ(markPixelsDuringNotice, 0);
    ExpectMarkShown({0, 0});
}

// A change of size starts a new game on the new board without a mark; the
// switch hides the mark and keeps the cell, so switching it on shows it again.
TEST_F(TLastMoveMarkTest, SizeChangeClearsItAndTheSwitchHidesIt)
{
    Open("Delay=0\nLevel=1\nFieldSize=8\n");
    Window->UserMove(4, 3);
    const std::pair<int, int> answer = Marked();
    ASSERT_NE(answer.first, 0);
    ExpectMarkShown(answer);

    ASSERT_TRUE(Window->mnShowLastMove->isChecked());
    Window->mnShowLastMove->trigger();
    EXPECT_FALSE(Window->Options().ShowLastMove);
    EXPECT_FALSE(Window->mnShowLastMove->isChecked());
    EXPECT_EQ(Marked(), answer);
    ExpectMarkShown({0, 0});
    Window->mnShowLastMove->trigger();
    EXPECT_TRUE(Window->Options().ShowLastMove);
    ExpectMarkShown(answer);

    Boxes.AnswerNext(true);  // abandon the game
    Window->mnFieldSizeUp->trigger();
    ASSERT_GT(Window->Reversi().Size, 8);
    EXPECT_EQ(Marked(), (std::pair{0, 0}));
    ExpectMarkShown({0, 0});
}

// On both default schemes, lit with no grid and flat with a grid, the mark
// stands on the computer's piece in its own colour.
TEST_F(TLastMoveMarkTest, ShowsOnBothDefaultSchemes)
{
    for (int depth : {8, 32}) {
        SCOPED_TRACE(depth);
        ColourDepth = depth;
        Open("Delay=0\nLevel=2\nFieldSize=8\n");
        Window->UserMove(4, 3);
        const std::pair<int, int> answer = Marked();
        ASSERT_NE(answer.first, 0);
        ExpectMarkShown(answer);
        saveShotIfAsked(Window->grab().toImage(), QStringLiteral("window-last-move-%1bit.png").arg(depth));
        const TColor mark = MarkColour();
        const TOptions& o = Window->Options();
        EXPECT_NE(mark, o.Colors[ColorItem::Computer]);
        EXPECT_NE(mark, o.Colors[ColorItem::Human]);
    }
}

}  // namespace
