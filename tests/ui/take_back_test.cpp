// Undo and Redo through the real window: at each moment of a game, Undo shows
// the position before the user's last turn exactly as the same game played
// straight showed it, and Redo brings back the position after it, replaying
// the computer's recorded replies instead of searching.

#include "window_fixture.h"

#include "options.h"
#include "piece_values.h"
#include "play/history_lines.h"
#include "reversi.h"
#include "settings_tables.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

using TLines = std::vector<std::string>;

std::string flag(const char* name, bool value)
{
    return std::string(name) + (value ? "=1" : "=0");
}

// Everything the window shows of the game, one line per item, so that a
// difference names what differs.
TLines shownGame(TfrmMain& window, const TLines& board)
{
    TLines shown = board;
    for (const std::string& line : window.HistoryLines())
        shown.push_back("history " + line);
    shown.push_back("memo " + window.memHistory->toPlainText().toStdString());
    for (int panel = 0; panel < 4; ++panel)
        shown.push_back("status " + window.StatusText(panel).toStdString());
    shown.push_back("counts " + window.lblPlayer1->text().toStdString() + ":" +
                    window.lblPlayer2->text().toStdString());
    shown.push_back(
        flag("Thinking", window.IsThinking()) + flag(" GameOver", window.IsGameOver()) +
        flag(" FirstMoveAllowed", window.IsFirstMoveAllowed()) + flag(" PassNeeded", window.IsPassNeeded()) +
        flag(" ComputerMovedFirst", window.HasComputerMovedFirst()) + flag(" HintsVisible", window.AreHintsVisible()));
    shown.push_back(flag("first-move command", window.mnFirstMove->isEnabled()) +
                    flag(" pass commands", window.mnPass->isEnabled() && window.mnpPass->isEnabled()));
    shown.push_back("cursor " + std::to_string(window.GetCursorColumn()) + "," + std::to_string(window.GetCursorRow()));
    shown.push_back("last move " + std::to_string(window.GetLastMoveColumn()) + "," +
                    std::to_string(window.GetLastMoveRow()));
    shown.push_back("score scale " + std::to_string(window.GetScoreScale()));
    shown.push_back(flag("busy pointer", QApplication::overrideCursor() != nullptr));
    return shown;
}

// When Undo comes: between turns, or inside the computer's turn that the
// last action of the taken-back turn starts.
enum class TMoment { BetweenTurns, Search, Wait, PassBox, ResultBox };

struct TTakeBackRow {
    const char* Name;
    TLines Before;  // played straight before the turn that is taken back
    TLines Turn;    // the user's turn that Undo takes back: cells, "pass" or "first"
    TMoment Moment;
};

class TTakeBackTest : public TWindowTest, public ::testing::WithParamInterface<TTakeBackRow> {
protected:
    void StartRow()
    {
        const TTakeBackRow& row = GetParam();
        Start(row.Moment == TMoment::Search ? "Delay=0\nLevel=4\nFieldSize=4\n"
              : row.Moment == TMoment::Wait ? "Delay=5000\nLevel=1\nFieldSize=4\n"
                                            : "Delay=0\nLevel=1\nFieldSize=4\n");
    }
    void Play(const std::string& action)
    {
        if (action == "pass")
            Window->mnPass->trigger();
        else if (action == "first")
            Window->mnFirstMove->trigger();
        else
            Window->UserMove(action[0] - 'A' + 1, std::stoi(action.substr(1)));
    }
    TLines Shown() { return shownGame(*Window, Board()); }
};

TEST_P(TTakeBackTest, UndoShowsThePositionBeforeTheTurnAndRedoTheOneAfter)
{
    const TTakeBackRow& row = GetParam();
    // 1. The game played straight, without a thinking time.
    StartRow();
    Window->Options().Delay = 0;
    for (const std::string& action : row.Before)
        Play(action);
    const TLines before = Shown();
    for (const std::string& action : row.Turn)
        Play(action);
    const TLines after = Shown();
    const std::string soundAfter = LastSound();

    // 2. The same game again, with Undo at the row's moment in the turn's
    //    last action; only that one waits the row's thinking time.
    StartRow();
    const int delay = Window->Options().Delay;
    Window->Options().Delay = 0;
    for (const std::string& action : row.Before)
        Play(action);
    for (std::size_t i = 0; i + 1 < row.Turn.size(); ++i)
        Play(row.Turn[i]);
    Window->Options().Delay = delay;
    const auto undo = [&] {
        EXPECT_TRUE(Window->IsThinking());
        Window->mnUndo->trigger();
        EXPECT_FALSE(Window->mnRedo->isEnabled());  // not while the turn unwinds
    };
    switch (row.Moment) {
    case TMoment::BetweenTurns: break;
    case TMoment::Search:
    case TMoment::Wait: QTimer::singleShot(0, undo); break;
    case TMoment::PassBox:
    case TMoment::ResultBox: Boxes.WhileNextNoticeOpen(undo); break;
    }
    Play(row.Turn.back());
    if (row.Moment == TMoment::BetweenTurns) {
        const std::string sound = LastSound();
        Window->mnUndo->trigger();
        EXPECT_EQ(LastSound(), sound);  // Undo plays no sound
    }
    EXPECT_TRUE(Boxes.AllAnswersUsed());
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Window->mnUndo->isEnabled(), !row.Before.empty());
    EXPECT_TRUE(Window->mnRedo->isEnabled());

    // 3. Redo plays the turn again as it was; only a turn taken back before
    //    the computer had chosen its reply searches for it.
    Window->Options().Delay = 0;
    Window->Reversi().SearchDepth = -1;  // a search would set it
    Window->mnRedo->trigger();
    EXPECT_EQ(Shown(), after);
    EXPECT_EQ(LastSound(), soundAfter);
    if (row.Moment != TMoment::Search) {
        EXPECT_EQ(Window->Reversi().SearchDepth, -1) << "the replay searched";
    }
    EXPECT_TRUE(Window->mnUndo->isEnabled());
    EXPECT_FALSE(Window->mnRedo->isEnabled());
}

// Level 1 on the 4 x 4 board, the greedy computer keeping the first of equal
// moves: A2 A1, B1 A3, B4 C1, D1 C4, A4 D2, and the computer cannot answer D4;
// or D3 C4, D2 A4, and the user passes twice while the computer takes D4 and
// D1; or A4 C1, D1 B4, C4 D3, and D2 D4 ends the game.
const TLines ComputerPassBefore = {"A2", "B1", "B4", "D1", "A4"};
const TLines GameEndBefore = {"A2", "B1", "A4", "D1", "C4"};

INSTANTIATE_TEST_SUITE_P(
    Moments, TTakeBackTest,
    ::testing::Values(TTakeBackRow{"AfterAMoveAndItsReply", {"A2"}, {"B1"}, TMoment::BetweenTurns},
                      TTakeBackRow{"AfterAComputerPass", ComputerPassBefore, {"D4"}, TMoment::BetweenTurns},
                      TTakeBackRow{
                          "AfterTheUsersPass", {"A2", "B1", "B4", "D3"}, {"D2", "pass"}, TMoment::BetweenTurns},
                      TTakeBackRow{"AtTheEndOfAGame", GameEndBefore, {"D2"}, TMoment::BetweenTurns},
                      // The computer's first move is a turn of its own, back to the fresh game.
                      TTakeBackRow{"AfterTheComputersFirstMove", {}, {"first"}, TMoment::BetweenTurns},
                      TTakeBackRow{"InAGameTheComputerBegan", {"first"}, {"A2"}, TMoment::BetweenTurns},
                      TTakeBackRow{"DuringTheSearch", {}, {"A2"}, TMoment::Search},
                      TTakeBackRow{"DuringTheComputersFirstSearch", {}, {"first"}, TMoment::Search},
                      TTakeBackRow{"DuringTheThinkingTimeWait", {"A2"}, {"B1"}, TMoment::Wait},
                      TTakeBackRow{"WhileThePassBoxIsOpen", ComputerPassBefore, {"D4"}, TMoment::PassBox},
                      TTakeBackRow{"WhileTheResultBoxIsOpen", GameEndBefore, {"D2"}, TMoment::ResultBox}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TWindowTest, NothingToTakeBackOrReplayAtTheStart)
{
    Start();
    const TLines fresh = shownGame(*Window, Board());
    EXPECT_FALSE(Window->mnUndo->isEnabled());
    EXPECT_FALSE(Window->mnRedo->isEnabled());
    Window->mnUndo->trigger();
    Window->mnRedo->trigger();
    EXPECT_EQ(shownGame(*Window, Board()), fresh);

    // An illegal click is no turn: there is still nothing to take back.
    Window->UserMove(1, 1);
    EXPECT_FALSE(Window->mnUndo->isEnabled());
}

TEST_F(TWindowTest, RepeatedUndoWalksBackToTheStartAndRedoForward)
{
    Start();
    std::vector<TLines> positions = {shownGame(*Window, Board())};
    for (const auto& [column, row] : {std::pair{1, 2}, {2, 1}, {1, 4}}) {
        Window->UserMove(column, row);
        positions.push_back(shownGame(*Window, Board()));
    }
    for (int back = 2; back >= 0; --back) {
        Window->mnUndo->trigger();
        EXPECT_EQ(shownGame(*Window, Board()), positions[static_cast<std::size_t>(back)]) << back;
    }
    // At the start the computer may begin again.
    EXPECT_FALSE(Window->mnUndo->isEnabled());
    EXPECT_TRUE(Window->mnFirstMove->isEnabled());
    for (std::size_t forward = 1; forward <= 3; ++forward) {
        Window->mnRedo->trigger();
        EXPECT_EQ(shownGame(*Window, Board()), positions[forward]) << forward;
    }

    // A level changed since leaves the replayed history and replies as they were.
    const TLines history = History();
    const TLines board = Board();
    Window->mnUndo->trigger();
    Window->mnLevelUp->trigger();
    Window->mnLevelUp->trigger();
    Window->mnRedo->trigger();
    EXPECT_EQ(History(), history);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Status(3), "Level: 3");
}

TEST_F(TWindowTest, ANewMoveAfterUndoDropsTheRedo)
{
    Start();
    Window->UserMove(1, 2);
    Window->UserMove(2, 1);
    Window->mnUndo->trigger();
    ASSERT_TRUE(Window->mnRedo->isEnabled());
    // Another move than B1.
    int column = 4;
    int row = 4;
    while (!Window->Reversi().IsLegalMove(column, row, UserPiece) || (column == 2 && row == 1))
        column > 1 ? --column : (column = 4, --row);
    Window->UserMove(column, row);
    const TLines played = History();
    ASSERT_EQ(played.back().substr(0, 8), "  2.  " + CellName(column, row));
    EXPECT_FALSE(Window->mnRedo->isEnabled());
    Window->mnRedo->trigger();
    EXPECT_EQ(History(), played);

    // A new board or a new game empties both stacks.
    Window->mnUndo->trigger();
    Boxes.AnswerNext(true);
    Window->mnFieldSizeUp->trigger();
    EXPECT_FALSE(Window->mnUndo->isEnabled());
    EXPECT_FALSE(Window->mnRedo->isEnabled());
    Window->UserMove(3, 2);
    Window->mnUndo->trigger();
    ASSERT_TRUE(Window->mnRedo->isEnabled());
    Window->mnNewGame->trigger();  // at the fresh game again: no question
    EXPECT_FALSE(Window->mnUndo->isEnabled());
    EXPECT_FALSE(Window->mnRedo->isEnabled());
}

// On 6 x 6 the user's B3, B1, C2, A2, D5 and A4 leave the user to pass after
// the computer's A5, in the sixth pair, where the face may smile after a turn
// and lets events through first.
TEST_F(TWindowTest, APassLetThroughAtTheEndOfAReplayedTurnIsPlayedOnce)
{
    Start("Delay=0\nLevel=1\nFieldSize=6\n");
    for (const auto& [column, row] : {std::pair{2, 3}, {2, 1}, {3, 2}, {1, 2}, {4, 5}, {1, 4}})
        Window->UserMove(column, row);
    ASSERT_TRUE(Window->IsPassNeeded());
    Window->mnPass->trigger();
    const TLines straight = History();
    const TLines board = Board();
    Window->mnUndo->trigger();

    // The replayed reply A5 smiles; the user's pass comes in while it does.
    Random.Queue(0.95);
    bool passed = false;
    QTimer::singleShot(0, [&] {
        passed = Window->IsPassNeeded();
        Window->mnPass->trigger();
    });
    Window->mnRedo->trigger();
    ASSERT_TRUE(passed);
    EXPECT_EQ(History(), straight);
    EXPECT_EQ(Board(), board);
}

// The same game with the user's D2 after the pass, taken back with the turn
// before it: the replay of that turn stops where the user must pass and
// smiles, and a Redo pressed there would replay D2 from a position where the
// user cannot move.
TEST_F(TWindowTest, RedoWaitsWhileAReplayedTurnGoesOnThroughTheUsersPass)
{
    Start("Delay=0\nLevel=1\nFieldSize=6\n");
    for (const auto& [column, row] : {std::pair{2, 3}, {2, 1}, {3, 2}, {1, 2}, {4, 5}, {1, 4}})
        Window->UserMove(column, row);
    ASSERT_TRUE(Window->IsPassNeeded());
    Window->mnPass->trigger();
    const TLines afterPass = History();
    Window->UserMove(4, 2);
    const TLines straight = History();
    ASSERT_EQ(straight.back(), "  8.  D2  E2");
    const TLines board = Board();
    Window->mnUndo->trigger();
    Window->mnUndo->trigger();

    Random.Queue(0.95);
    bool redoWhilePassing = true;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(Window->IsPassNeeded());
        redoWhilePassing = Window->mnRedo->isEnabled();
        Window->mnRedo->trigger();
    });
    Window->mnRedo->trigger();
    EXPECT_FALSE(redoWhilePassing);
    EXPECT_EQ(History(), afterPass);  // the replayed turn went on through the pass
    ASSERT_TRUE(Window->mnRedo->isEnabled());
    Window->mnRedo->trigger();
    EXPECT_EQ(History(), straight);
    EXPECT_EQ(Board(), board);
}

TEST_F(TWindowTest, UndoEndsTheTurningOfPieces)
{
    MoreIni = "[Extras]\nAnimateMoves=1\n";
    Start();
    Window->UserMove(1, 2);
    ASSERT_TRUE(Window->FlipAnimation().isRunning());  // the reply's pieces turn
    Window->mnUndo->trigger();
    EXPECT_FALSE(Window->FlipAnimation().isRunning());
}

TEST_F(TWindowTest, RedoIsDisabledWhileTheComputerIsToMove)
{
    Start();
    Window->UserMove(1, 2);
    Window->UserMove(2, 1);
    const TLines played = History();
    Window->mnUndo->trigger();
    Window->mnUndo->trigger();
    // The replayed reply to A2 waits its thinking time; B1 is left to replay.
    Window->Options().Delay = 300;
    bool redoDuringTurn = true;
    QTimer::singleShot(0, [&] {
        redoDuringTurn = Window->mnRedo->isEnabled();
        Window->mnRedo->trigger();  // refused as well
    });
    Window->mnRedo->trigger();
    EXPECT_FALSE(redoDuringTurn);
    EXPECT_EQ(History().back(), "  1.  A2  A1");
    EXPECT_TRUE(Window->mnRedo->isEnabled());
    Window->Options().Delay = 0;
    Window->mnRedo->trigger();
    EXPECT_EQ(History(), played);
}

}  // namespace
