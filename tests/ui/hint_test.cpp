// The hint in the real window: what it shows, that it is the engine's own
// choice for the user, that it changes nothing of the game, and what the
// commands that arrive during its search do.

#include "window_fixture.h"

#include "options.h"
#include "play/history_lines.h"
#include "reversi.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <ostream>
#include <tuple>

namespace {

using TLines = std::vector<std::string>;

// Runs what while the next search (the hint's or the computer's) lets events through.
void duringTheSearch(std::function<void()> what)
{
    QTimer::singleShot(0, std::move(what));
}

// What the game is made of, beside the board: everything a hint must leave
// alone, down to the game's random draws. A tuple, so a failure prints it.
// Board, history, the status panels of size, score and level, Thinking,
// GameOver, FirstMoveAllowed, PassNeeded, ComputerMovedFirst, HintsVisible,
// the draws of the game's random source.
using TGameState =
    std::tuple<TLines, TLines, std::string, std::string, std::string, bool, bool, bool, bool, bool, bool, int>;

class THintTest : public TWindowTest {
protected:
    TGameState Snapshot()
    {
        return {Board(),
                History(),
                Status(1),
                Status(2),
                Status(3),
                Window->IsThinking(),
                Window->IsGameOver(),
                Window->IsFirstMoveAllowed(),
                Window->IsPassNeeded(),
                Window->HasComputerMovedFirst(),
                Window->AreHintsVisible(),
                Random.Draws()};
    }
    // The move a second engine chooses for the user on the window's board
    // at this level, with the tie-breaks the hint's source gives.
    std::pair<int, int> EngineChoice(int level, double tieBreak)
    {
        TSteadyRandom random;
        random.Fallback = tieBreak;
        TReversi engine(random);
        engine.SetSize(Window->Reversi().Size);
        TReversi::CopyField(engine.Field, Window->Reversi().Field);
        int column = 0, row = 0;
        EXPECT_TRUE(engine.FindMove(column, row, level, UserPiece));
        return {column, row};
    }
    std::pair<int, int> HintCell() const { return {Window->GetHintColumn(), Window->GetHintRow()}; }
    // Asks for a hint and runs what while its search lets events through. The
    // window lets them through at most every few milliseconds; after a pause
    // longer than that the search's first node already does.
    void HintWhile(std::function<void()> what)
    {
        QThread::msleep(10);
        duringTheSearch(std::move(what));
        Window->mnHint->trigger();
    }
    std::string HintText() const { return "Hint: " + CellName(Window->GetHintColumn(), Window->GetHintRow()); }
};

// Level as set, the level the hint searches at, and the tie-break of the hint's source.
struct THintLevelRow {
    int Level;
    int SearchLevel;
    double TieBreak;
};

void PrintTo(const THintLevelRow& row, std::ostream* os)
{
    *os << "level " << row.Level << ", searched at " << row.SearchLevel << ", tie-break " << row.TieBreak;
}

class THintLevelTest : public THintTest, public ::testing::WithParamInterface<THintLevelRow> {};

TEST_P(THintLevelTest, IsTheEnginesChoiceForTheUserAndChangesNothing)
{
    const auto [level, searchLevel, tieBreak] = GetParam();
    Start("Delay=0\nLevel=" + std::to_string(level) + "\nFieldSize=8\n");
    HintRandom.Fallback = tieBreak;
    // A game under way: the user's D3 and the computer's answer.
    Window->UserMove(4, 3);
    ASSERT_EQ(History().size(), 5u);
    const TGameState before = Snapshot();
    const int hintDraws = HintRandom.Draws();

    Window->mnHint->trigger();

    EXPECT_EQ(HintCell(), EngineChoice(searchLevel, tieBreak));
    EXPECT_EQ(Status(0), HintText());
    EXPECT_TRUE(Window->Reversi().IsLegalMove(Window->GetHintColumn(), Window->GetHintRow(), UserPiece));
    EXPECT_FALSE(Window->IsHintSearching());
    EXPECT_EQ(Snapshot(), before);             // not a draw from the game's source either
    EXPECT_GT(HintRandom.Draws(), hintDraws);  // the ties were broken by the hint's own
}

INSTANTIATE_TEST_SUITE_P(Levels, THintLevelTest,
                         ::testing::Values(THintLevelRow{-3, 2, 0.0}, THintLevelRow{0, 2, 0.9},
                                           THintLevelRow{1, 2, 0.0}, THintLevelRow{2, 2, 0.9}, THintLevelRow{5, 5, 0.0},
                                           THintLevelRow{5, 5, 0.9}));

TEST_F(THintTest, AGameWithHintsPlaysTheSameComputerMovesAsOneWithout)
{
    // Scripted draws that differ from one to the next: a hint that took any of
    // them would shift every later tie-break of the computer.
    const auto play = [this](bool hints) {
        Start("Delay=0\nLevel=2\nFieldSize=6\n");
        while (!Random.Exhausted())
            Random.Random();
        const int drawsBefore = Random.Draws();
        for (int i = 0; i < 200; ++i)
            Random.Queue((i * 37 % 100) / 100.0);
        HintRandom.Fallback = 0.9;
        for (int turn = 0; turn < 8 && !Window->IsGameOver() && !Window->IsPassNeeded(); ++turn) {
            if (hints)
                Window->mnHint->trigger();
            // The user plays the first legal cell in scan order.
            bool moved = false;
            for (int row = 1; row <= 6 && !moved; ++row)
                for (int column = 1; column <= 6 && !moved; ++column)
                    if (Window->Reversi().IsLegalMove(column, row, UserPiece)) {
                        Window->UserMove(column, row);
                        moved = true;
                    }
        }
        return std::make_pair(History(), Random.Draws() - drawsBefore);
    };
    const auto withoutHints = play(false);
    const auto withHints = play(true);
    EXPECT_EQ(withHints.first, withoutHints.first);
    EXPECT_EQ(withHints.second, withoutHints.second);
    EXPECT_GT(withHints.first.size(), 6u);
    EXPECT_GT(withHints.second, 0);  // the computer broke ties
}

TEST_F(THintTest, MarkStaysUntilTheUserMovesAndEachCommandThatEndsThePositionClearsIt)
{
    const auto hinted = [this] {
        Window->mnHint->trigger();
        return Window->GetHintColumn() > 0 && Window->GetHintRow() > 0;
    };
    Start("Delay=0\nLevel=2\nFieldSize=6\n");
    ASSERT_TRUE(hinted());
    Window->UserMove(1, 1);  // illegal: no move, the mark stays
    EXPECT_NE(Window->GetHintColumn(), 0);
    Window->UserMove(3, 2);  // legal: the user has moved
    EXPECT_EQ(Window->GetHintColumn(), 0);
    EXPECT_EQ(History().size(), 5u);

    ASSERT_TRUE(hinted());
    Boxes.AnswerNext(true);
    Window->mnNewGame->trigger();
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));

    ASSERT_TRUE(hinted());
    Window->mnFirstMove->trigger();  // the computer's move
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
    EXPECT_EQ(History().size(), 5u);

    ASSERT_TRUE(hinted());
    Boxes.AnswerNext(true);
    Window->mnFieldSizeUp->trigger();
    EXPECT_EQ(Window->Reversi().Size, 8);
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
}

TEST_F(THintTest, ShowsNoMoveWhenTheUserMustPassAndNothingAfterTheEnd)
{
    Start("Delay=0\nLevel=1\nFieldSize=4\n");
    SetBoard({"XXXX", "XXXX", "XXXX", "XX.O"});  // nobody can move: the game ends
    Window->mnFirstMove->trigger();
    ASSERT_TRUE(Window->IsGameOver());
    const std::string overText = Status(0);
    const int draws = HintRandom.Draws();
    Window->mnHint->trigger();
    EXPECT_EQ(Status(0), overText);
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));

    Start("Delay=0\nLevel=1\nFieldSize=4\n");
    SetBoard({".XXX", ".X..", ".O.O", ".XO."});  // the computer's move leaves the user without one
    Window->mnFirstMove->trigger();
    ASSERT_TRUE(Window->IsPassNeeded());
    const TLines board = Board();
    Window->mnHint->trigger();
    EXPECT_EQ(Status(0), "No move to show.");
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(HintRandom.Draws(), draws);  // no search
}

TEST_F(THintTest, IsDisabledDuringTheComputersTurnAndSilentDuringItsOwnSearch)
{
    Start("Delay=0\nLevel=6\nFieldSize=8\n");
    bool enabledInTurn = true;
    duringTheSearch([&] { enabledInTurn = Window->mnHint->isEnabled(); });
    Window->UserMove(4, 3);
    EXPECT_FALSE(enabledInTurn);
    EXPECT_TRUE(Window->mnHint->isEnabled());

    // During the hint's search: its own words instead of the computer's
    // progress, and a second Hint does nothing.
    std::string statusDuring;
    bool searching = false;
    HintWhile([&] {
        searching = Window->IsHintSearching();
        statusDuring = Status(0);
        Window->mnHint->trigger();
    });
    EXPECT_TRUE(searching);
    EXPECT_EQ(statusDuring, "Looking for a good move...");
    EXPECT_EQ(Status(0), HintText());
    EXPECT_NE(Window->GetHintColumn(), 0);
    EXPECT_FALSE(Window->IsStopRequested());
}

// Each command that abandons the position, during the hint's search, in a
// fresh game (no question) and in a game under way (asked and confirmed;
// Undo, which asks nothing, only there: a fresh game has nothing to take back).
enum class TStopCommand { NewGame, SizeChange, Exit, Undo };

struct TStopRow {
    TStopCommand Command;
    bool GameUnderWay;
};

void PrintTo(const TStopRow& row, std::ostream* os)
{
    const char* names[] = {"new game", "size change", "exit", "undo"};
    *os << names[static_cast<int>(row.Command)] << (row.GameUnderWay ? " in a game under way" : " in a fresh game");
}

class THintStopTest : public THintTest, public ::testing::WithParamInterface<TStopRow> {};

TEST_P(THintStopTest, StopsTheSearchAndShowsNoHint)
{
    const auto [command, underWay] = GetParam();
    Start("Delay=0\nLevel=1\nFieldSize=8\n");
    Window->show();
    if (underWay)
        Window->UserMove(4, 3);
    Window->Options().Level = 8;
    const TLines board = Board();
    const std::string status = Status(0);
    bool searching = false;
    HintWhile([&] {
        searching = Window->IsHintSearching();
        const bool asks = command == TStopCommand::Exit || (underWay && command != TStopCommand::Undo);
        if (asks)
            Boxes.AnswerNext(true);
        switch (command) {
        case TStopCommand::NewGame: Window->mnNewGame->trigger(); break;
        case TStopCommand::SizeChange: Window->mnFieldSizeDown->trigger(); break;
        case TStopCommand::Exit: Window->close(); break;
        case TStopCommand::Undo: Window->mnUndo->trigger(); break;
        }
    });

    EXPECT_TRUE(searching);
    EXPECT_FALSE(Window->IsHintSearching());
    EXPECT_TRUE(Window->IsStopRequested());
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
    const std::size_t questions = Boxes.Texts().size();
    EXPECT_EQ(questions, command == TStopCommand::Exit || (underWay && command != TStopCommand::Undo) ? 1u : 0u);
    switch (command) {
    case TStopCommand::NewGame:
        EXPECT_EQ(History().size(), 2u);
        EXPECT_EQ(Board()[3], "...XO...");
        EXPECT_EQ(Status(0), "Your move.");
        break;
    case TStopCommand::SizeChange:
        EXPECT_EQ(Window->Reversi().Size, 6);
        EXPECT_EQ(History().size(), 2u);
        EXPECT_EQ(Status(0), "Your move.");
        break;
    case TStopCommand::Undo:  // back to the fresh game
        EXPECT_EQ(History().size(), 2u);
        EXPECT_EQ(Board()[3], "...XO...");
        EXPECT_TRUE(Window->IsFirstMoveAllowed());
        EXPECT_EQ(Status(0), "Your move.");
        break;
    case TStopCommand::Exit:
        EXPECT_FALSE(Window->isVisible());
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(Status(0), "Looking for a good move...");
        break;
    }
    // The game goes on from there: the next turn runs in full.
    if (command != TStopCommand::Exit) {
        Window->Options().Level = 1;
        Window->mnFirstMove->trigger();
        EXPECT_EQ(History().size(), 5u);
        EXPECT_FALSE(Window->IsStopRequested());
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, THintStopTest,
                         ::testing::Values(TStopRow{TStopCommand::NewGame, false},
                                           TStopRow{TStopCommand::NewGame, true},
                                           TStopRow{TStopCommand::SizeChange, false},
                                           TStopRow{TStopCommand::SizeChange, true},
                                           TStopRow{TStopCommand::Exit, false}, TStopRow{TStopCommand::Exit, true},
                                           TStopRow{TStopCommand::Undo, true}));

TEST_F(THintTest, AMoveDuringTheSearchStopsItAndIsPlayedRightAfter)
{
    Start("Delay=0\nLevel=8\nFieldSize=8\n");
    bool searching = false;
    HintWhile([&] {
        searching = Window->IsHintSearching();
        Window->UserMove(4, 3);
        Window->UserMove(3, 4);  // a second request while the first waits: dropped
        Window->Options().Level = 1;
    });
    EXPECT_TRUE(searching);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    ASSERT_EQ(History().size(), 5u);
    EXPECT_EQ(History().back().substr(0, 8), "  1.  D3");  // the user's move and the computer's answer
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_EQ(Status(0), "Your move.");
}

TEST_F(THintTest, FirstMoveDuringTheSearchLetsTheComputerMoveRightAfter)
{
    Start("Delay=0\nLevel=8\nFieldSize=8\n");
    HintWhile([&] {
        Window->mnFirstMove->trigger();
        Window->Options().Level = 1;
    });
    EXPECT_TRUE(Window->HasComputerMovedFirst());
    EXPECT_EQ(History().size(), 5u);
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
    EXPECT_FALSE(Window->IsThinking());
}

TEST_F(THintTest, RedoDuringTheSearchReplaysRightAfter)
{
    Start("Delay=0\nLevel=1\nFieldSize=8\n");
    Window->UserMove(4, 3);
    const TLines played = History();
    Window->mnUndo->trigger();
    Window->Options().Level = 8;
    HintWhile([&] { Window->mnRedo->trigger(); });
    EXPECT_EQ(History(), played);
    EXPECT_EQ(HintCell(), std::make_pair(0, 0));
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_EQ(Status(0), "Your move.");
}

TEST_F(THintTest, IsAGameCommandWithItsKeyPictureAndPopUpItem)
{
    Start();
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QAction* hint = FindCommand(*Window, "mnHint");
    EXPECT_EQ(hint, Window->mnHint);
    EXPECT_EQ(hint->text(), "&Hint");
    EXPECT_EQ(hint->toolTip(), "Show a good move");
    EXPECT_FALSE(hint->icon().isNull());
    // In the Game menu and on the toolbar right after the pass and the
    // take-back commands. Not on the board's pop-up menu, where H is the
    // History Panel's letter.
    const QList<QAction*> game = Window->menuBar()->actions().front()->menu()->actions();
    EXPECT_EQ(game.indexOf(hint), game.indexOf(Window->mnPass) + 3);
    EXPECT_EQ(game.indexOf(hint), game.indexOf(Window->mnRedo) + 1);
    const QList<QAction*> tools = Window->ToolBar1->actions();
    EXPECT_EQ(tools.indexOf(hint), tools.indexOf(Window->mnPass) + 3);
    EXPECT_EQ(tools.indexOf(hint), tools.indexOf(Window->mnRedo) + 1);
    EXPECT_NE(Window->ToolBar1->widgetForAction(hint), nullptr);
    EXPECT_FALSE(Window->FieldPopupMenu->actions().contains(hint));
    // H asks for it.
    QTest::keyClick(Window.get(), Qt::Key_H);
    EXPECT_EQ(Status(0).substr(0, 6), "Hint: ");
    EXPECT_NE(Window->GetHintColumn(), 0);
}

}  // namespace
