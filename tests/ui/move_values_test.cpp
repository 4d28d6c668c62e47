// The move values in the real window: the command and its setting, the
// values the board shows against a second engine's, when the analysis starts
// by itself, that it changes nothing of the game, and what the commands that
// arrive during it do.

#include "window_fixture.h"

#include "options.h"
#include "reversi.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ostream>

// Found by argument lookup for the board's values, which are global.
static bool operator==(const TCellValue& a, const TCellValue& b)
{
    return a.Column == b.Column && a.Row == b.Row && a.Value == b.Value;
}

static void PrintTo(const TCellValue& v, std::ostream* os)
{
    *os << "(" << v.Column << "," << v.Row << ")=" << v.Value;
}

namespace {

using TLines = std::vector<std::string>;

class TMoveValuesTest : public TWindowTest {
protected:
    // Lets the window's pending work (the analysis among it) run to its end.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void StartWithValues(const std::string& logic)
    {
        MoreIni = "[Extras]\nShowMoveValues=1\n";
        Start(logic);
    }
    // The values a second engine gives the user's moves on the window's board.
    std::vector<TCellValue> EngineValues(int level)
    {
        TSteadyRandom random;
        TReversi engine(random);
        engine.SetSize(Window->Reversi().Size);
        TReversi::CopyField(engine.Field, Window->Reversi().Field);
        std::vector<TCellValue> values;
        for (const TRootValue& v : engine.MoveValues(level, UserPiece, nullptr))
            values.push_back(TCellValue{v.Column, v.Row, v.Value});
        EXPECT_EQ(random.Draws(), 0);
        return values;
    }
    // Runs what while the analysis, which starts with the next events, lets
    // events through.
    void DuringTheAnalysis(std::function<void()> what)
    {
        // The analysis' start is the first of the pending events; after a
        // pause longer than the window's interval between two looks at its
        // events, the search's first node lets what through.
        QThread::msleep(10);
        QTimer::singleShot(0, std::move(what));
        Settle();
    }
};

TEST_F(TMoveValuesTest, TheCommandIsOffByDefaultAndFollowsItsSetting)
{
    Start("Delay=0\nLevel=3\nFieldSize=8\n");
    QAction* command = FindCommand(*Window, "mnShowMoveValues");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isCheckable());
    EXPECT_FALSE(command->isChecked());
    EXPECT_FALSE(Window->Options().ShowMoveValues);
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::Key_V));
    // In the Options menu and on the board's pop-up menu.
    int menus = 0;
    for (QMenu* menu : Window->findChildren<QMenu*>())
        menus += menu->actions().contains(command);
    EXPECT_EQ(menus, 2);
    Settle();
    EXPECT_TRUE(Window->ShownMoveValues().empty());

    command->trigger();
    EXPECT_TRUE(command->isChecked());
    EXPECT_TRUE(Window->Options().ShowMoveValues);
    Settle();
    EXPECT_EQ(Window->ShownMoveValues(), EngineValues(3));
    command->trigger();
    EXPECT_FALSE(Window->Options().ShowMoveValues);
    EXPECT_TRUE(Window->ShownMoveValues().empty());
}

// Level as set, and the level the values are those of.
struct TValuesLevelRow {
    int Level;
    int ValuesLevel;
    int Size;
};

void PrintTo(const TValuesLevelRow& row, std::ostream* os)
{
    *os << "level " << row.Level << " on " << row.Size << " x " << row.Size;
}

class TMoveValuesLevelTest : public TMoveValuesTest, public ::testing::WithParamInterface<TValuesLevelRow> {};

// After the start, after the computer's move, after Undo and Redo: the
// values of the position the user moves in, each of its legal moves once,
// with no draw from either random source and the status line as it was.
TEST_P(TMoveValuesLevelTest, AreTheEnginesValuesWheneverTheUserIsToMove)
{
    const auto [level, valuesLevel, size] = GetParam();
    StartWithValues("Delay=0\nLevel=" + std::to_string(level) + "\nFieldSize=" + std::to_string(size) + "\n");
    Settle();
    EXPECT_EQ(Window->ShownMoveValues(), EngineValues(valuesLevel)) << "fresh game";
    const int draws = Random.Draws();
    const int hintDraws = HintRandom.Draws();

    const TCellValue first = Window->ShownMoveValues().at(0);
    Window->UserMove(first.Column, first.Row);
    EXPECT_TRUE(Window->ShownMoveValues().empty());  // for the old position: gone
    Settle();
    const std::vector<TCellValue> after = Window->ShownMoveValues();
    EXPECT_EQ(after, EngineValues(valuesLevel)) << "after the computer's move";
    EXPECT_EQ(Status(0), "Your move.");
    int legal = 0;
    for (int c = 1; c <= size; ++c)
        for (int r = 1; r <= size; ++r)
            legal += Window->Reversi().IsLegalMove(c, r, UserPiece);
    EXPECT_EQ(static_cast<int>(after.size()), legal);

    Window->mnUndo->trigger();
    Settle();
    EXPECT_EQ(Window->ShownMoveValues(), EngineValues(valuesLevel)) << "after Undo";
    Window->mnRedo->trigger();
    Settle();
    EXPECT_EQ(Window->ShownMoveValues(), after) << "after Redo";
    // The computer's own draws only: as many as without the values.
    EXPECT_EQ(HintRandom.Draws(), hintDraws);
    EXPECT_GE(Random.Draws(), draws);
}

INSTANTIATE_TEST_SUITE_P(Levels, TMoveValuesLevelTest,
                         ::testing::Values(TValuesLevelRow{-2, 2, 8}, TValuesLevelRow{1, 2, 6},
                                           TValuesLevelRow{4, 4, 8}, TValuesLevelRow{6, 6, 10}));

TEST_F(TMoveValuesTest, LeavesTheGamesRandomDrawsAsTheyWere)
{
    // The same game twice, with and without the values: the same draws, the
    // same history.
    std::vector<int> draws;
    std::vector<TLines> histories;
    for (const bool values : {false, true}) {
        MoreIni = values ? "[Extras]\nShowMoveValues=1\n" : "";
        Random.Fallback = 0.7;
        Start("Delay=0\nLevel=4\nFieldSize=8\n");
        const int before = Random.Draws();
        for (const auto& [c, r] : {std::pair{4, 3}, std::pair{3, 3}}) {
            Settle();
            if (Window->Reversi().IsLegalMove(c, r, UserPiece))
                Window->UserMove(c, r);
        }
        Settle();
        draws.push_back(Random.Draws() - before);
        histories.push_back(History());
        Window.reset();
    }
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(histories[0], histories[1]);
}

// Each command that arrives during the analysis.
enum class TCommand { NewGame, SizeChange, Exit, Undo, Move, Hint, SwitchOff, LevelDown };

void PrintTo(TCommand c, std::ostream* os)
{
    const char* names[] = {"new game", "size change", "exit", "undo", "move", "hint", "switch off", "level down"};
    *os << names[static_cast<int>(c)];
}

class TMoveValuesStopTest : public TMoveValuesTest, public ::testing::WithParamInterface<TCommand> {};

TEST_P(TMoveValuesStopTest, StopsTheAnalysisAndGoesOnFromWhatTheCommandDid)
{
    const TCommand command = GetParam();
    StartWithValues("Delay=0\nLevel=1\nFieldSize=8\n");
    Window->show();
    Settle();
    Window->UserMove(4, 3);  // a game under way
    Settle();
    Window->Options().Level = 9;
    Window->ShowStatus();  // as a change of level does: the analysis starts with the next events
    bool analysing = false;
    std::string status;
    std::size_t shownDuring = 99;
    TCellValue moved;
    DuringTheAnalysis([&] {
        analysing = Window->IsAnalysing();
        status = Status(0);
        shownDuring = Window->ShownMoveValues().size();
        if (command == TCommand::NewGame || command == TCommand::SizeChange || command == TCommand::Exit)
            Boxes.AnswerNext(true);
        switch (command) {
        case TCommand::NewGame: Window->mnNewGame->trigger(); break;
        case TCommand::SizeChange: Window->mnFieldSizeDown->trigger(); break;
        case TCommand::Exit: Window->close(); break;
        case TCommand::Undo: Window->mnUndo->trigger(); break;
        case TCommand::Move:
            Window->Options().Level = 1;
            for (int c = 8; c >= 1 && moved.Column == 0; --c)
                for (int r = 1; r <= 8 && moved.Column == 0; ++r)
                    if (Window->Reversi().IsLegalMove(c, r, UserPiece))
                        moved = TCellValue{c, r, 0};
            Window->UserMove(moved.Column, moved.Row);
            break;
        case TCommand::Hint: Window->mnHint->trigger(); break;
        case TCommand::SwitchOff: Window->mnShowMoveValues->trigger(); break;
        case TCommand::LevelDown: Window->mnLevelDown->trigger(); break;
        }
    });
    EXPECT_TRUE(analysing);
    EXPECT_EQ(status.rfind("Analysing... ", 0), 0u) << status;
    EXPECT_LT(shownDuring, 99u);
    if (command == TCommand::Exit) {
        EXPECT_FALSE(Window->IsAnalysing());
        EXPECT_FALSE(Window->isVisible());
        return;
    }
    // What follows runs at a level the tests can wait for.
    Window->Options().Level = 3;
    Window->ShowStatus();
    Settle();
    EXPECT_FALSE(Window->IsAnalysing());
    switch (command) {
    case TCommand::NewGame:
    case TCommand::Undo:
        EXPECT_EQ(History().size(), 2u);
        EXPECT_EQ(Board()[3], "...XO...");
        break;
    case TCommand::SizeChange: EXPECT_EQ(Window->Reversi().Size, 6); break;
    case TCommand::Move:  // played right after, and answered
        EXPECT_EQ(History().size(), 6u);
        EXPECT_EQ(History().back().substr(0, 6), "  2.  ");
        EXPECT_EQ(Window->Reversi().GetCell(moved.Column, moved.Row), UserPiece);
        break;
    case TCommand::Hint:  // found right after, and the analysis then went on
        EXPECT_NE(Window->GetHintColumn(), 0);
        break;
    case TCommand::SwitchOff:  // the status line as before the analysis
        EXPECT_TRUE(Window->ShownMoveValues().empty());
        EXPECT_EQ(Status(0), "Your move.");
        return;
    case TCommand::LevelDown:  // stopped for the old level, begun again for the new one
        EXPECT_EQ(Status(0), "Your move.");
        break;
    case TCommand::Exit: break;
    }
    EXPECT_EQ(Window->ShownMoveValues(), EngineValues(3));
}

INSTANTIATE_TEST_SUITE_P(Commands, TMoveValuesStopTest,
                         ::testing::Values(TCommand::NewGame, TCommand::SizeChange, TCommand::Exit, TCommand::Undo,
                                           TCommand::Move, TCommand::Hint, TCommand::SwitchOff, TCommand::LevelDown));

}  // namespace
