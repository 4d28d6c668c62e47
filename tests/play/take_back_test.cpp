#include "play/take_back.h"

#include <gtest/gtest.h>

// Found by the comparisons of the standard containers, so outside the unnamed namespace.
static bool operator==(const TTurnStep& a, const TTurnStep& b)
{
    return a.Kind == b.Kind && a.Column == b.Column && a.Row == b.Row && a.Level == b.Level;
}

namespace {

using TSteps = std::vector<TTurnStep>;

// A position told apart by its cursor column alone.
TGameSnapshot position(int mark)
{
    TGameSnapshot snapshot;
    snapshot.CursorColumn = mark;
    return snapshot;
}

TTurnStep userMove(int column, int row)
{
    return {TTurnStepKind::UserMove, column, row, 1};
}

TTurnStep computerMove(int column, int row)
{
    return {TTurnStepKind::ComputerMove, column, row, 1};
}

// Three user turns, each of a move and its reply; the second also holds a
// user's pass and the computer's answer to it.
class TakeBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        Stacks.BeginTurn(position(1));
        for (const TTurnStep& step : First)
            Stacks.Record(step);
        Stacks.BeginTurn(position(2));
        for (const TTurnStep& step : Second)
            Stacks.Record(step);
        Stacks.BeginTurn(position(3));
        for (const TTurnStep& step : Third)
            Stacks.Record(step);
    }

    const TSteps First = {userMove(1, 2), computerMove(1, 1)};
    const TSteps Second = {userMove(2, 1), computerMove(1, 3), {TTurnStepKind::UserPass, 0, 0, 4}, computerMove(4, 4)};
    const TSteps Third = {userMove(1, 4), {TTurnStepKind::ComputerNoMove, 0, 0, 4}};
    TTakeBack Stacks;
};

TEST_F(TakeBack, UndoWalksBackTurnByTurnAndRedoReplaysThemInOrder)
{
    EXPECT_FALSE(Stacks.CanRedo());
    EXPECT_EQ(Stacks.Undo().CursorColumn, 3);
    EXPECT_EQ(Stacks.Undo().CursorColumn, 2);
    EXPECT_EQ(Stacks.Undo().CursorColumn, 1);
    EXPECT_FALSE(Stacks.CanUndo());
    ASSERT_TRUE(Stacks.CanRedo());

    // Each turn comes back whole, its steps as they were played.
    EXPECT_EQ(Stacks.Redo(), First);
    EXPECT_EQ(Stacks.Redo(), Second);
    // What was replayed can be taken back again.
    EXPECT_EQ(Stacks.Undo().CursorColumn, 2);
    EXPECT_EQ(Stacks.Redo(), Second);
    EXPECT_EQ(Stacks.Redo(), Third);
    EXPECT_FALSE(Stacks.CanRedo());
    EXPECT_EQ(Stacks.Undo().CursorColumn, 3);
}

TEST_F(TakeBack, ANewTurnAfterUndoDropsWhatCouldBeRedone)
{
    Stacks.Undo();
    Stacks.Undo();
    Stacks.BeginTurn(position(4));
    EXPECT_FALSE(Stacks.CanRedo());
    EXPECT_EQ(Stacks.Undo().CursorColumn, 4);
    EXPECT_EQ(Stacks.Undo().CursorColumn, 1);
    EXPECT_FALSE(Stacks.CanUndo());
}

TEST_F(TakeBack, StepsJoinTheNewestTurn)
{
    // A turn taken back before the computer replied gets the reply found
    // when it is replayed.
    Stacks.Undo();
    Stacks.Undo();
    Stacks.Undo();
    TSteps replayed = Stacks.Redo();
    EXPECT_EQ(replayed, First);
    Stacks.Record(computerMove(4, 1));
    Stacks.Undo();
    replayed.push_back(computerMove(4, 1));
    EXPECT_EQ(Stacks.Redo(), replayed);

    // A new game empties both stacks, and a step without a turn goes nowhere.
    Stacks.Clear();
    EXPECT_FALSE(Stacks.CanUndo());
    EXPECT_FALSE(Stacks.CanRedo());
    Stacks.Record(userMove(1, 2));
    EXPECT_FALSE(Stacks.CanUndo());
}

}  // namespace
