// The level and board-size commands: their steps, limits, messages and the
// question before a game in progress is abandoned.

#include "window_fixture.h"

#include "options.h"
#include "reversi.h"

#include <QAction>

namespace {

using TLines = std::vector<std::string>;

// One press of a level command: the level the settings start with, the direction, and the level
// and panel text expected afterwards.
struct TLevelRow {
    int From;
    bool Up;
    int To;
    const char* Status;
};

class TLevelTest : public TWindowTest, public ::testing::WithParamInterface<TLevelRow> {};

TEST_P(TLevelTest, StepsWithinTheRangeSilently)
{
    const TLevelRow& row = GetParam();
    // The starting level comes from the settings text, so a row can begin right at a limit without
    // stepping there first.
    Start("Level=" + std::to_string(row.From) + "\n");
    (row.Up ? Window->mnLevelUp : Window->mnLevelDown)->trigger();
    EXPECT_EQ(Window->Options().Level, row.To);
    EXPECT_EQ(Status(3), row.Status);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(History().size(), 2u);  // the game goes on
}

// The first two rows press against the limits, 11 and -3, and must stay put. The third goes from
// -1 to 0, where the suffix in the panel changes, and the last is an ordinary step.
INSTANTIATE_TEST_SUITE_P(Levels, TLevelTest,
                         ::testing::Values(TLevelRow{11, true, 11, "Level: 11"},
                                           TLevelRow{-3, false, -3, "Level: -3 (losing)"},
                                           TLevelRow{-1, true, 0, "Level: 0 (not thinking)"},
                                           TLevelRow{3, false, 2, "Level: 2"}));

TEST_F(TWindowTest, LevelChangeIsWrittenBeforeTheNextPair)
{
    Start();
    Window->UserMove(1, 2);
    // Up, up, down takes the level from 1 through 3 to 2. Only the level in force when the next
    // pair begins is written, so the history gains a single "Level: 2" line and the total stays at
    // seven.
    Window->mnLevelUp->trigger();
    Window->mnLevelUp->trigger();
    Window->mnLevelDown->trigger();
    Window->UserMove(2, 1);
    const TLines lines = History();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "Level: 1");
    EXPECT_EQ(lines[5], "Level: 2");
    // Eight characters cover the pair number and the user's move; the computer's reply after them
    // is left out of the comparison.
    EXPECT_EQ(lines[6].substr(0, 8), "  2.  B1");
}

struct TSizeRow {
    // May be odd: from 7 the commands lead to the neighbouring even sides, 8 and 6, while even
    // sides move by two.
    int From;
    bool Up;
    int To;             // the board after the command
    const char* Limit;  // the message at a limit, or null
};

class TFieldSizeTest : public TWindowTest, public ::testing::WithParamInterface<TSizeRow> {};

// Right after a new game the size changes without a question.
TEST_P(TFieldSizeTest, StepsToTheNextEvenSide)
{
    const TSizeRow& row = GetParam();
    Start("FieldSize=" + std::to_string(row.From) + "\n");
    (row.Up ? Window->mnFieldSizeUp : Window->mnFieldSizeDown)->trigger();
    EXPECT_EQ(Window->Reversi().Size, row.To);
    const std::string side = std::to_string(row.To);
    // The whole history is compared, so a completed resize must leave just the heading of a new
    // game, and a refused one must add nothing to the existing heading.
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: " + side + "x" + side}));
    EXPECT_EQ(Status(1), side + "x" + side);
    if (row.Limit) {
        // Comparing with a one-entry list also checks that no second box followed the message.
        EXPECT_EQ(Boxes.Texts(), QStringList{row.Limit});
        EXPECT_EQ(Boxes.Shown()[0].Kind, TScriptedMessageBoxes::TKind::Message);
        EXPECT_EQ(Window->Options().FieldSize, row.From);
    } else {
        EXPECT_TRUE(Boxes.Shown().empty());
        EXPECT_EQ(Window->Options().FieldSize, row.To);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TFieldSizeTest,
    ::testing::Values(TSizeRow{6, false, 4, nullptr}, TSizeRow{22, true, 24, nullptr}, TSizeRow{7, true, 8, nullptr},
                      TSizeRow{7, false, 6, nullptr},
                      TSizeRow{4, false, 4, "4x4 is the minimal game field size. It cannot be decreased any more."},
                      TSizeRow{24, true, 24,
                               "24x24 is the maximal game field size. It cannot be increased any more."}));

TEST_F(TWindowTest, ClassicSizeOnTheClassicBoardDoesNothing)
{
    Start("FieldSize=8\n");
    Window->UserMove(1, 1);  // illegal, but the game is now in progress
    Window->mnFieldSizeClassic->trigger();
    EXPECT_TRUE(Boxes.Shown().empty());
    // The message of the illegal move is still there, so the command did not restart the game or
    // touch the status text.
    EXPECT_EQ(Status(0), "A1 - Illegal move...");
    // The refusal is queued only here, because the classic command before it must not ask
    // anything.
    Boxes.AnswerNext(false);
    Window->mnFieldSizeDown->trigger();  // any other size asks
    EXPECT_EQ(Boxes.Texts(),
              QStringList{"To resize the game field it's necessary to start a new game.\r\nBreak this game?"});
    EXPECT_EQ(Boxes.Shown()[0].HelpTopic, NoHelpTopic);
    // An accepted question would have led to 6.
    EXPECT_EQ(Window->Reversi().Size, 8);
}

TEST_F(TWindowTest, ResizeQuestionDuringAGame)
{
    Start();
    Window->UserMove(1, 2);
    // Taken before the command, so that a declined question can be shown to leave every history
    // line and cell as it was.
    const TLines history = History();
    const TLines board = Board();

    Boxes.AnswerNext(false);
    Window->mnFieldSizeUp->trigger();
    EXPECT_EQ(Window->Reversi().Size, 4);
    EXPECT_EQ(Window->Options().FieldSize, 4);
    EXPECT_EQ(History(), history);
    EXPECT_EQ(Board(), board);
    EXPECT_FALSE(Window->IsGameOver());

    Boxes.AnswerNext(true);
    Window->mnFieldSizeUp->trigger();
    // The list keeps growing within the test: one entry is the declined question, the other the
    // accepted one.
    EXPECT_EQ(Boxes.Shown().size(), 2u);  // no "Break this game?" after it
    EXPECT_EQ(Window->Reversi().Size, 6);
    EXPECT_EQ(Window->Options().FieldSize, 6);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 6x6"}));
    EXPECT_FALSE(Window->IsGameOver());
    // The move at A2 belonged to the abandoned game; on the new board the computer may begin
    // again.
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
}

// Whatever the answer to the pass question, the game was already abandoned.
TEST_F(TWindowTest, SizeChangeWhileTheUserMustPass)
{
    for (const bool continueAnswer : {true, false}) {
        Start();
        // From this position the computer's first move leaves the user without a legal move, which
        // the assertion below confirms before the resize is tried.
        SetBoard({".XXX", ".X..", ".O.O", ".XO."});
        Window->mnFirstMove->trigger();
        ASSERT_TRUE(Window->IsPassNeeded());
        // Forgets earlier boxes, so that the count and the index below refer only to those opened
        // by the size command.
        Boxes.ClearShown();
        // Answers are used in order: this one accepts the resize, and the next goes to the pass
        // question, whose answer must make no difference.
        Boxes.AnswerNext(true);
        Boxes.AnswerNext(continueAnswer);
        Window->mnFieldSizeUp->trigger();
        ASSERT_EQ(Boxes.Shown().size(), 2u);
        EXPECT_EQ(Boxes.Shown()[1].HelpTopic, 2200);
        EXPECT_EQ(Window->Reversi().Size, 6);
        EXPECT_EQ(History().size(), 2u);
        // The need to pass must not carry over to the new 6x6 game, neither in the window's state
        // nor in the menu command.
        EXPECT_FALSE(Window->IsPassNeeded());
        EXPECT_FALSE(Window->mnPass->isEnabled());
    }
}

}  // namespace
