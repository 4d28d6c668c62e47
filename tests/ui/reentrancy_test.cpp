// Commands that arrive while the computer's turn lets events through: in its
// thinking-time wait, in its search and while one of its boxes is open.

#include "window_fixture.h"

#include "options.h"
#include "reversi.h"
#include "settings_tables.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

using TLines = std::vector<std::string>;
const TLines FreshHistory4 = {"Velmo Reversi. New game.", "Game field: 4x4"};
const TLines FreshBoard4 = {"....", ".XO.", ".OX.", "...."};

// Runs what while the next computer turn lets events through.
void duringTheTurn(std::function<void()> what)
{
    QTimer::singleShot(0, std::move(what));
}

TEST_F(TWindowTest, NewGameConfirmedDuringTheWait)
{
    Start("Delay=5000\nLevel=1\nFieldSize=4\n");
    std::string statusDuringWait;
    duringTheTurn([&] {
        statusDuringWait = Status(0);
        EXPECT_TRUE(Window->IsThinking());
        EXPECT_EQ(History().back(), "  1.  A2  A1");  // chosen and recorded before the wait
        Boxes.AnswerNext(true);
        Window->mnNewGame->trigger();
    });
    Window->UserMove(1, 2);
    EXPECT_EQ(statusDuringWait.substr(0, 7), "Delay: ");
    EXPECT_EQ(Boxes.Texts(), QStringList{"Game is not over yet. Break this game?"});
    // The chosen move is never placed on the new board.
    EXPECT_EQ(Board(), FreshBoard4);
    EXPECT_EQ(History(), FreshHistory4);
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::New));
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_FALSE(Window->IsGameOver());
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The new game is playable: the next turn runs in full.
    Window->Options().Delay = 0;
    Window->mnFirstMove->trigger();
    EXPECT_EQ(History().back(), "  1.  A3");
    EXPECT_EQ(Board()[2], "XXX.");
}

TEST_F(TWindowTest, NoToBreakDuringTheWaitLeavesTheTurnRunning)
{
    Start("Delay=300\nLevel=1\nFieldSize=4\n");
    duringTheTurn([&] {
        Boxes.AnswerNext(false);
        Window->mnNewGame->trigger();
    });
    Window->UserMove(1, 2);
    EXPECT_EQ(Boxes.Texts(), QStringList{"Game is not over yet. Break this game?"});
    EXPECT_EQ(History().back(), "  1.  A2  A1");
    EXPECT_EQ(Board()[0], "X...");
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::ComputerMove));
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_FALSE(Window->IsThinking());
}

TEST_F(TWindowTest, MovesAndFirstMoveAreRefusedWhileThinking)
{
    Start("Delay=300\nLevel=1\nFieldSize=4\n");
    duringTheTurn([&] {
        Window->UserMove(1, 1);
        Window->mnFirstMove->trigger();
        EXPECT_EQ(History().size(), 5u);  // no second turn has recorded anything
    });
    Window->UserMove(1, 2);
    EXPECT_EQ(Boxes.Texts(), QStringList{"Computer is still thinking. Press OK and wait please."});
    EXPECT_EQ(History().back(), "  1.  A2  A1");
    EXPECT_EQ(Board(), (TLines{"X...", "OXO.", ".OX.", "...."}));
}

TEST_F(TWindowTest, SizeChangeConfirmedDuringTheSearch)
{
    Start("Delay=0\nLevel=4\nFieldSize=4\n");
    duringTheTurn([&] {
        Boxes.AnswerNext(true);
        Window->mnFieldSizeUp->trigger();
    });
    Window->UserMove(1, 2);
    ASSERT_EQ(Boxes.Shown().size(), 1u);  // the resize question only: the game was abandoned
    EXPECT_EQ(Window->Reversi().Size, 6);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 6x6"}));
    EXPECT_EQ(Board(), (TLines{"......", "......", "..XO..", "..OX..", "......", "......"}));
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_FALSE(Window->IsThinking());
}

TEST_F(TWindowTest, ExitConfirmedDuringTheWait)
{
    Start("Delay=5000\nLevel=1\nFieldSize=4\n");
    Window->show();
    duringTheTurn([&] {
        Boxes.AnswerNext(true);
        Window->close();
    });
    Window->UserMove(1, 2);
    EXPECT_EQ(Boxes.Texts(), QStringList{"Do you really want to exit the Velmo Reversi?"});
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Window->IsStopRequested());
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_EQ(Board(), (TLines{"....", "OOO.", ".OX.", "...."}));  // the user's move only
}

TEST_F(TWindowTest, NewGameWhileThePassBoxIsOpen)
{
    Start();
    SetBoard({"..XO", "X...", "X..O", "O.X."});
    Boxes.WhileNextNoticeOpen([&] {
        Boxes.AnswerNext(true);
        Window->mnNewGame->trigger();
    });
    Window->mnFirstMove->trigger();
    EXPECT_EQ(Boxes.Texts(), (QStringList{"I have to pass.", "Game is not over yet. Break this game?"}));
    EXPECT_EQ(History(), FreshHistory4);
    EXPECT_EQ(Board(), FreshBoard4);
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
    EXPECT_EQ(Status(0), "Your move.");
}

TEST_F(TWindowTest, NewGameWhileTheResultBoxIsOpen)
{
    Start();
    SetBoard({"XXXX", "XXXX", "XXXX", "OOOO"});
    Boxes.WhileNextNoticeOpen([&] { Window->mnNewGame->trigger(); });  // over: no question
    Window->mnFirstMove->trigger();
    EXPECT_EQ(Boxes.Shown().size(), 1u);
    EXPECT_EQ(History(), FreshHistory4);
    EXPECT_FALSE(Window->IsGameOver());
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
}

}  // namespace
