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
        // The old turn is still unwinding: no move and no second turn on the new board,
        // though the new game has enabled the first-move command again.
        EXPECT_TRUE(Window->mnFirstMove->isEnabled());
        Window->mnFirstMove->trigger();
        Window->UserMove(1, 2);
        EXPECT_EQ(Board(), FreshBoard4);
    });
    Window->UserMove(1, 2);
    EXPECT_EQ(statusDuringWait.substr(0, 7), "Delay: ");
    EXPECT_EQ(Boxes.Texts(), (QStringList{"Game is not over yet. Break this game?",
                                          "Computer is still thinking. Press OK and wait please."}));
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

// Each command that abandons the game, confirmed at each moment at which a
// computer turn lets events through: the turn ends without playing.
enum class TMoment { Search, Wait, PassBox };
enum class TCommand { NewGame, SizeChange, Exit };

struct TInterruptRow {
    TMoment Moment;
    TCommand Command;
};

class TInterruptTest : public TWindowTest, public ::testing::WithParamInterface<TInterruptRow> {};

TEST_P(TInterruptTest, TurnEndsWithoutPlaying)
{
    const auto [moment, command] = GetParam();
    Start(moment == TMoment::Search ? "Delay=0\nLevel=4\nFieldSize=4\n"
          : moment == TMoment::Wait ? "Delay=5000\nLevel=1\nFieldSize=4\n"
                                    : "Delay=0\nLevel=1\nFieldSize=4\n");
    Window->show();
    const auto confirmed = [&] {
        EXPECT_TRUE(Window->IsThinking());
        Boxes.AnswerNext(true);
        switch (command) {
        case TCommand::NewGame: Window->mnNewGame->trigger(); break;
        case TCommand::SizeChange: Window->mnFieldSizeUp->trigger(); break;
        case TCommand::Exit: Window->close(); break;
        }
    };
    TLines boardBefore;
    if (moment == TMoment::PassBox) {
        boardBefore = {"..XO", "X...", "X..O", "O.X."};  // the computer cannot move, the user can
        SetBoard(boardBefore);
        Boxes.WhileNextNoticeOpen(confirmed);
        Window->mnFirstMove->trigger();
    } else {
        boardBefore = {"....", "OOO.", ".OX.", "...."};  // after the user's A2
        duringTheTurn(confirmed);
        Window->UserMove(1, 2);
    }

    const QString question = command == TCommand::NewGame      ? "Game is not over yet. Break this game?"
                             : command == TCommand::SizeChange ? "To resize the game field it's necessary to start "
                                                                 "a new game.\r\nBreak this game?"
                                                               : "Do you really want to exit the Velmo Reversi?";
    EXPECT_EQ(Boxes.Texts().back(), question);
    EXPECT_EQ(Boxes.Texts().count(question), 1);  // one question; the abandoned game asks nothing more
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_TRUE(Window->IsStopRequested());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    switch (command) {
    case TCommand::NewGame:
        EXPECT_EQ(Board(), FreshBoard4);
        EXPECT_EQ(History(), FreshHistory4);
        EXPECT_TRUE(Window->IsFirstMoveAllowed());
        break;
    case TCommand::SizeChange:
        EXPECT_EQ(Board(), (TLines{"......", "......", "..XO..", "..OX..", "......", "......"}));
        EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 6x6"}));
        EXPECT_TRUE(Window->IsFirstMoveAllowed());
        break;
    case TCommand::Exit:
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(Board(), boardBefore);
        break;
    }
    if (command != TCommand::Exit) {
        EXPECT_EQ(Status(0), "Your move.");
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, TInterruptTest,
                         ::testing::Values(TInterruptRow{TMoment::Search, TCommand::NewGame},
                                           TInterruptRow{TMoment::Search, TCommand::SizeChange},
                                           TInterruptRow{TMoment::Search, TCommand::Exit},
                                           TInterruptRow{TMoment::Wait, TCommand::NewGame},
                                           TInterruptRow{TMoment::Wait, TCommand::SizeChange},
                                           TInterruptRow{TMoment::Wait, TCommand::Exit},
                                           TInterruptRow{TMoment::PassBox, TCommand::NewGame},
                                           TInterruptRow{TMoment::PassBox, TCommand::SizeChange},
                                           TInterruptRow{TMoment::PassBox, TCommand::Exit}));

// The same commands during a deep search on a larger board, where other
// threads search the root's moves while the window's thread waits for them
// and lets events through: the workers are stopped and the turn ends
// without playing, and the next turn, on whatever board, runs in full.
class TThreadedInterruptTest : public TWindowTest, public ::testing::WithParamInterface<TCommand> {};

TEST_P(TThreadedInterruptTest, TurnEndsWithoutPlaying)
{
    const TCommand command = GetParam();
    Start("Delay=0\nLevel=11\nFieldSize=12\n");
    Window->show();
    if (Window->Reversi().SearchThreads() < 2)
        GTEST_SKIP() << "one core: the search runs on the window's thread alone";
    // A midgame, where each root move takes the search far longer than the
    // moment the command comes at.
    const TLines board = {"............", "............", "............", "...XOOXO....",
                          "...OXXOX....", "...XOXXO....", "...OOXOX....", "...XXOXO....",
                          "...OXOOX....", "............", "............", "............"};
    SetBoard(board);
    bool thinking = false;
    // Late enough that the root loop waits for the other threads' first value.
    QTimer::singleShot(50, [&] {
        thinking = Window->IsThinking();
        Boxes.AnswerNext(true);
        switch (command) {
        case TCommand::NewGame: Window->mnNewGame->trigger(); break;
        case TCommand::SizeChange: Window->mnFieldSizeUp->trigger(); break;
        case TCommand::Exit: Window->close(); break;
        }
    });
    Window->mnFirstMove->trigger();
    EXPECT_TRUE(thinking);
    EXPECT_EQ(Boxes.Texts().size(), 1);
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_TRUE(Window->IsStopRequested());
    const int side = command == TCommand::SizeChange ? 14 : 12;
    if (command == TCommand::Exit) {
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(Board(), board);
        return;
    }
    const std::string field = "Game field: " + std::to_string(side) + "x" + std::to_string(side);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", field}));
    EXPECT_EQ(Window->Reversi().Size, side);
    EXPECT_EQ(Status(0), "Your move.");
    Window->Options().Level = 8;
    Window->mnFirstMove->trigger();
    ASSERT_EQ(History().size(), 5u);  // the computer's first move, with its level
    EXPECT_EQ(History().back().substr(0, 6), "  1.  ");
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_FALSE(Window->IsStopRequested());
}

INSTANTIATE_TEST_SUITE_P(Commands, TThreadedInterruptTest,
                         ::testing::Values(TCommand::NewGame, TCommand::SizeChange, TCommand::Exit));

}  // namespace
