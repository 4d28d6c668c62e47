// Games through the real main window: a new game, the user's moves, the
// computer's replies, the first-move command and both kinds of pass.

#include "window_fixture.h"

#include "options.h"
#include "reversi.h"
#include "settings_tables.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

namespace {

using TLines = std::vector<std::string>;

// The other tests of this file rest on these values: Start() without a settings text gives a 4x4
// board at level 1. In the board rows X is the computer and O the user, the first string is row 1
// and the first character column A, so B2 and C3 are the computer's.
TEST_F(TWindowTest, NewGameFillsHistoryStatusAndCommands)
{
    Start();
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 4x4"}));
    EXPECT_EQ(Window->memHistory->toPlainText().toStdString(), "Velmo Reversi. New game.\nGame field: 4x4");
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_EQ(Status(1), "4x4");
    EXPECT_EQ(Status(2), "2:2");
    EXPECT_EQ(Status(3), "Level: 1");
    EXPECT_EQ(Window->lblPlayer1->text(), "2");
    EXPECT_EQ(Window->lblPlayer2->text(), "2");
    EXPECT_EQ(Board(), (TLines{"....", ".XO.", ".OX.", "...."}));
    EXPECT_EQ(Window->GetCursorColumn(), 2);
    EXPECT_EQ(Window->GetCursorRow(), 2);
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
    EXPECT_TRUE(Window->mnFirstMove->isEnabled());
    EXPECT_FALSE(Window->mnPass->isEnabled());
    EXPECT_FALSE(Window->mnpPass->isEnabled());
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::New));
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(TWindowTest, HistoryMemoAndStatusBarPanels)
{
    // A settings text takes the place of the 4x4 setup instead of adding to it: with only a level
    // named, the board is 8x8.
    Start("Level=-2\n");
    EXPECT_TRUE(Window->memHistory->isReadOnly());
    EXPECT_EQ(Window->memHistory->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(Window->memHistory->font().family(), "Courier");
    EXPECT_EQ(Window->memHistory->font().pixelSize(), 15);
    EXPECT_EQ(Window->memHistory->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Window->memHistory->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    EXPECT_EQ(Status(1), "8x8");
    EXPECT_EQ(Status(3), "Level: -2 (losing)");
    EXPECT_EQ(Window->statusBar()->toolTip(), "Status bar: Comment; Game field size; Score; Level");
    const int widths[] = {200, 50, 50, 100};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft};
    const QList<QLabel*> panels = Window->statusBar()->findChildren<QLabel*>();
    // An assertion, because the loop below indexes four panels and would read past the end of a
    // shorter list.
    ASSERT_EQ(panels.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(panels[i]->width(), widths[i]) << i;  // wider where a text needs it
        // The mask drops the vertical bits, which a QLabel also keeps in its alignment.
        EXPECT_EQ(panels[i]->alignment() & Qt::AlignHorizontal_Mask, alignments[i]) << i;
    }
}

// The user plays A2, B1, A4, D1, C4 and D2; the greedy computer, keeping the
// first of equal moves, answers each and wins 11 to 5.
TEST_F(TWindowTest, WholeGameAtLevelOne)
{
    Start();
    // Pairs are column and row, counted from 1: {1, 2} is A2 and {4, 1} is D1. The first turn
    // shows the flips: the user's A2 takes B2 against C2, then the computer's A1 takes B2 back
    // along the diagonal to C3.
    const std::pair<int, int> userMoves[] = {{1, 2}, {2, 1}, {1, 4}, {4, 1}, {3, 4}, {4, 2}};
    for (const auto& [column, row] : userMoves) {
        // After the end UserMove asks about a new game instead of playing, so a game that stops
        // early has to end the test here.
        ASSERT_FALSE(Window->IsGameOver());
        Window->UserMove(column, row);
        // The computer's reply is played inside UserMove, so the next move can follow without
        // waiting.
        EXPECT_FALSE(Window->IsThinking());
    }
    const TLines expected = {
        "Velmo Reversi. New game.",
        "Game field: 4x4",
        "Human moves first",
        "Level: 1",
        "  1.  A2  A1",
        "  2.  B1  A3",
        "  3.  A4  C1",
        "  4.  D1  B4",
        "  5.  C4  D3",
        "  6.  D2  D4",
        "Computer won (11:5)",
    };
    EXPECT_EQ(History(), expected);
    QStringList memo;
    for (const std::string& line : expected)
        memo << QString::fromStdString(line);
    // The memo holds the history lines with a line break between them and none after the last.
    EXPECT_EQ(Window->memHistory->toPlainText(), memo.join('\n'));
    // Six pairs add twelve pieces to the opening four and fill all 16 cells: 11 for the computer
    // and 5 for the user.
    EXPECT_EQ(Board(), (TLines{"XXXO", "XXXO", "XXXX", "OOOX"}));
    EXPECT_TRUE(Window->IsGameOver());
    EXPECT_EQ(Status(0), "Game is over. ");
    EXPECT_EQ(Status(2), "11:5");
    EXPECT_EQ(Window->lblPlayer1->text(), "11");
    EXPECT_EQ(Window->lblPlayer2->text(), "5");
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::Loss));
    EXPECT_EQ(Boxes.Texts(), QStringList{"Game is over. You have lost this game."});

    // A click after the end offers a new game.
    Boxes.AnswerNext(true);
    Window->UserMove(1, 1);
    // The remark about the result is still in the list of boxes, so the question is looked up at
    // its end.
    EXPECT_EQ(Boxes.Shown().back().Text, "This game is already over. Start a new game?");
    EXPECT_EQ(Boxes.Shown().back().HelpTopic, NoHelpTopic);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 4x4"}));
    EXPECT_FALSE(Window->IsGameOver());
}

TEST_F(TWindowTest, IllegalFirstClickEndsTheFirstMoveChance)
{
    Start();
    // B2 holds the computer's opening piece. The click plays nothing, yet it takes away the user's
    // right to let the computer begin.
    Window->UserMove(2, 2);  // occupied
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::Error));
    EXPECT_EQ(Status(0), "B2 - Illegal move...");
    EXPECT_FALSE(Window->IsFirstMoveAllowed());
    EXPECT_FALSE(Window->mnFirstMove->isEnabled());
    // The lines that tell who moves first and the level come with the first real move, so a
    // refused click leaves only the two lines of the new game.
    EXPECT_EQ(History().size(), 2u);
    EXPECT_TRUE(Boxes.Shown().empty());

    // From now on a new game asks; No keeps the game as it is.
    Boxes.AnswerNext(false);
    Window->mnNewGame->trigger();
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, "Game is not over yet. Break this game?");
    EXPECT_EQ(Boxes.Shown()[0].Kind, TScriptedMessageBoxes::TKind::Confirm);
    EXPECT_EQ(Boxes.Shown()[0].HelpTopic, 1000);
    // Declining leaves even the status text of the refused click, which a restarted game would
    // have replaced with "Your move."
    EXPECT_EQ(Status(0), "B2 - Illegal move...");
    EXPECT_FALSE(Window->IsFirstMoveAllowed());

    Boxes.AnswerNext(true);
    Window->mnNewGame->trigger();
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
    EXPECT_TRUE(Window->mnFirstMove->isEnabled());
}

TEST_F(TWindowTest, ComputerMovesFirst)
{
    Start();
    // The computer's A3 takes B3, closed in between the new piece and C3, which makes row 3
    // "XXX.".
    Window->mnFirstMove->trigger();
    // All four moves take one piece; the first in scan order, A3, stays.
    EXPECT_EQ(Board(), (TLines{"....", ".XO.", "XXX.", "...."}));
    EXPECT_EQ(Window->GetCursorColumn(), 1);
    EXPECT_EQ(Window->GetCursorRow(), 3);
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::ComputerMove));
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_FALSE(Window->mnFirstMove->isEnabled());
    EXPECT_TRUE(Window->HasComputerMovedFirst());
    // The user's reply joins the computer's pair; the computer opens the next.
    Window->UserMove(1, 2);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 4x4", "Computer moves first", "Level: 1",
                                 "  1.  A3  A2", "  2.  A1"}));
}

TEST_F(TWindowTest, UserHasToPass)
{
    Start();
    // The computer's only move D4 leaves the user B3 and D3 but no move.
    SetBoard({".XXX", ".X..", ".O.O", ".XO."});
    // On a prepared board the first-move command serves to hand the turn to the computer. Its D4
    // takes C4 against B4, and the user's two remaining pieces, B3 and D3, can close in nothing.
    Window->mnFirstMove->trigger();
    EXPECT_TRUE(Window->IsPassNeeded());
    EXPECT_TRUE(Window->mnPass->isEnabled());
    EXPECT_TRUE(Window->mnpPass->isEnabled());
    EXPECT_EQ(Status(0), "Your move.");

    // A click explains the pass.
    Window->UserMove(1, 1);
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::Error));
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Kind, TScriptedMessageBoxes::TKind::Inform);
    EXPECT_EQ(Boxes.Shown()[0].Text, "In this situation you have no possible move so you have to pass your move. "
                                     "To do so use Game menu, toolbar button, or F6 key.");
    EXPECT_EQ(Boxes.Shown()[0].HelpTopic, 2200);

    // F6 passes; the computer takes B3 with A2 and the user must pass again.
    Window->show();
    // Qt fires a window's shortcuts only while that window is active, so F6 would be lost without
    // this and the wait below.
    QApplication::setActiveWindow(Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QTest::keyClick(Window.get(), Qt::Key_F6);
    // A2 takes B3 along the diagonal to C4, which leaves the user with D3 alone.
    EXPECT_EQ(Board(), (TLines{".XXX", "XX..", ".X.O", ".XXX"}));
    EXPECT_TRUE(Window->IsPassNeeded());

    // After the last pass the computer takes D3 and the game is over.
    Window->mnpPass->trigger();
    // D2 takes D3 against D4, so the user has no piece left and the count is 11:0. A pass stands
    // in the user's column like a move and completes the pair.
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 4x4", "Computer moves first", "Level: 1",
                                 "  1.  D4 Pass", "  2.  A2 Pass", "  3.  D2", "Computer won (11:0)"}));
    EXPECT_FALSE(Window->IsPassNeeded());
    EXPECT_FALSE(Window->mnPass->isEnabled());
    EXPECT_TRUE(Window->IsGameOver());
}

TEST_F(TWindowTest, PassQuestionAtNewGame)
{
    Start();
    SetBoard({".XXX", ".X..", ".O.O", ".XO."});
    Window->mnFirstMove->trigger();
    ASSERT_TRUE(Window->IsPassNeeded());

    // Yes continues the game.
    Boxes.AnswerNext(true);
    // The question is turned round when a pass is due: it asks whether to continue, so Yes keeps
    // the game and No starts a new one, the reverse of "Break this game?".
    Window->mnNewGame->trigger();
    ASSERT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(Boxes.Shown()[0].Text, "Game is not over yet. In this situation you have to pass your move. To do so "
                                     "use Game menu, toolbar button, or F6 key. Continue the game?");
    EXPECT_EQ(Boxes.Shown()[0].HelpTopic, 2200);
    EXPECT_TRUE(Window->IsPassNeeded());
    // Two lines of the new game, two that the first move added, and the pair opened by D4.
    EXPECT_EQ(History().size(), 5u);

    // No starts the new game.
    Boxes.AnswerNext(false);
    Window->mnNewGame->trigger();
    EXPECT_FALSE(Window->IsPassNeeded());
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(TWindowTest, ComputerPassesByItself)
{
    Start();
    // The computer has no move here: D1 and A4 are corner pieces, which can never be closed in,
    // and D3 on the edge could be taken only between D2 and D4, which are both empty.
    SetBoard({"..XO", "X...", "X..O", "O.X."});
    Window->mnFirstMove->trigger();
    EXPECT_EQ(Boxes.Texts(), QStringList{"I have to pass."});
    EXPECT_EQ(Boxes.Shown()[0].Kind, TScriptedMessageBoxes::TKind::Message);
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_FALSE(Window->IsPassNeeded());
    EXPECT_TRUE(Window->AreHintsVisible());
    Window->UserMove(1, 1);
    // Index 4 is the first pair, after four heading lines. The computer's pass fills its column
    // and the user's A1 completes the pair; whatever follows these 12 characters is left open.
    EXPECT_EQ(History()[4].substr(0, 12), "  1.Pass  A1");
}

TEST_F(TWindowTest, FieldSizeBeyondTheBoardKeepsTheSetting)
{
    Start("FieldSize=30\n");
    // The board stops at 24 while the option keeps 30, so code that needs the real side has to
    // read it from the game and not from the options.
    EXPECT_EQ(Window->Reversi().Size, 24);
    EXPECT_EQ(Window->Options().FieldSize, 30);
    EXPECT_EQ(History()[1], "Game field: 24x24");
    EXPECT_EQ(Status(1), "24x24");
}

}  // namespace
