// The board and the rules: capturing runs, moves on both boards, sizes and
// the starting position.
#include "board_text.h"
#include "reversi.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks the rules by laying out small positions as text, making a move and comparing the board
// text or single cells with results worked out by hand. Rows are separated by slashes, X is the
// computer's piece (1) and O the user's (-1), and columns and rows count from 1. The table-driven
// cases play each move on the working board, undo it, then play it on the shown board, so both
// sets of rules must agree. The remaining tests cover the flip records, the size limits, the
// starting position and the search for a legal move.
struct MoveCase {
    const char* name;
    const char* before;
    int column;
    int row;
    std::int32_t side;
    const char* after;  // nullptr: the move is illegal
};

// The order matters: the flip order test takes the last entry by its index, 6, so a case inserted
// before it would change that test's position.
const MoveCase moveCases[] = {
    {"ClosedByOwnPiece", ".OOX../....../....../....../....../......", 1, 1, 1,
     "XXXX../....../....../....../....../......"},
    {"UserMove", ".XXO../....../....../....../....../......", 1, 1, -1, "OOOO../....../....../....../....../......"},
    {"RunEndsAtBorder", "..OOOO/....../....../....../....../......", 2, 1, 1, nullptr},
    {"RunEndsAtEmptyCell", ".OO.X./....../....../....../....../......", 1, 1, 1, nullptr},
    {"OwnNeighbourCapturesNothing", ".X..../O...../....../....../....../......", 1, 1, 1, nullptr},
    {"OccupiedCell", "XO.X../....../....../....../....../......", 2, 1, 1, nullptr},
    // Every direction captures; the O beyond the closing X of the row stays.
    {"EveryDirection", "X.X.X./.OOO../XO.OXO/.OOO../X.O.X./..X...", 3, 3, 1,
     "X.X.X./.XXX../XXXXXO/.XXX../X.X.X./..X..."},
};

class Moves : public ::testing::TestWithParam<MoveCase> {
protected:
    // Members are built in the order declared, so the generator must stand before the engine that
    // is constructed from it.
    TRandom random{1};
    TReversi engine{random};
};

TEST_P(Moves, ShownAndWorkingBoardAgree)
{
    const MoveCase& m = GetParam();
    SetBoardText(engine, m.before);
    const bool legal = m.after != nullptr;
    // An illegal move must leave the position as it was, so the text before the move is also the
    // expected result.
    const std::string expected = legal ? m.after : m.before;

    EXPECT_EQ(engine.IsLegalMove(m.column, m.row, m.side), legal);

    // The working board: the same result, and the undo restores it exactly.
    PrepareWorkField(engine, 3);
    const TFieldState start = engine.WorkField;
    // The ply, 2, selects the list that the flips are recorded in, so the undo must be given the
    // same ply, and only after a move that succeeded.
    EXPECT_EQ(engine.TryMove(m.column, m.row, 2, m.side), legal);
    EXPECT_EQ(BoardText(engine.WorkField), expected);
    if (legal) {
        engine.UndoMove(m.column, m.row, 2);
        EXPECT_TRUE(engine.WorkField == start);
    }

    // The shown board.
    EXPECT_EQ(engine.TryPlayMove(m.column, m.row, m.side), legal);
    EXPECT_EQ(BoardText(engine.Field), expected);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rules, Moves, ::testing::ValuesIn(moveCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Board : public ::testing::Test {
protected:
    TRandom random{1};
    TReversi engine{random};
};

// Directions run by column step and then by row step, each from -1 to 1. Going down from (3, 3)
// the run is (3, 4), (3, 5), closed by the X on (3, 6), so the nearer cell is recorded first.
TEST_F(Board, TryMoveRecordsFlipsNearestFirstInDirectionOrder)
{
    SetBoardText(engine, moveCases[6].before);
    PrepareWorkField(engine, 3);
    ASSERT_TRUE(engine.TryMove(3, 3, 4, 1));
    const TCellPos expected[] = {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {3, 5}, {4, 2}, {4, 3}, {4, 4}};
    ASSERT_EQ(engine.FlipCounts[4], 9);
    for (int i = 0; i < 9; ++i) {
        // The flip lists are filled from index 1, hence the offset against the expected array.
        EXPECT_EQ(engine.FlipLists[4][i + 1].Column, expected[i].Column) << i;
        EXPECT_EQ(engine.FlipLists[4][i + 1].Row, expected[i].Row) << i;
    }
}

TEST_F(Board, FailedTryMoveResetsTheCountOnlyOnAnEmptyCell)
{
    engine.SetSize(8);
    engine.SetInitialPosition(0);
    PrepareWorkField(engine, 3);
    // An empty cell that captures nothing resets the ply's count.
    engine.FlipCounts[1] = 5;
    EXPECT_FALSE(engine.TryMove(1, 1, 1, 1));
    EXPECT_EQ(engine.FlipCounts[1], 0);
    EXPECT_EQ(engine.WorkField[1][1], EmptyCell);
    // An occupied cell does not touch it.
    engine.FlipCounts[1] = 5;
    EXPECT_FALSE(engine.TryMove(4, 4, 1, 1));
    EXPECT_EQ(engine.FlipCounts[1], 5);
    EXPECT_TRUE(engine.WorkField == engine.Field);
}

TEST_F(Board, TryPlayMoveOutsideTheBoardChangesNothing)
{
    engine.SetSize(6);
    engine.SetInitialPosition(0);
    const TFieldState start = engine.Field;
    // On a 6 x 6 board 0 and 7 are the border cells. The extreme integers demand a range check
    // before any neighbour or index is computed from them.
    const int cells[][2] = {{0, 3}, {7, 3}, {3, 0}, {3, 7}, {-5, 3}, {3, -1}, {INT_MAX, 1}, {1, INT_MIN}};
    for (const auto& cell : cells)
        EXPECT_FALSE(engine.TryPlayMove(cell[0], cell[1], 1)) << cell[0] << "," << cell[1];
    EXPECT_FALSE(engine.TryPlayMove(3, 3, -1));  // occupied
    EXPECT_TRUE(engine.Field == start);
}

TEST_F(Board, SetSizeClampsAndStartsANewGameOnlyOnChange)
{
    int changes = 0;
    engine.OnSizeChanged = [&] { ++changes; };
    // Each entry must clamp to a size other than the one before it, because the loop expects one
    // notification per step. Sizes 2 and 4 side by side would both give 4 and break the count.
    const int sizes[][2] = {{2, 4}, {30, 24}, {7, 7}, {4, 4}, {24, 24}, {INT_MIN, 4}, {INT_MAX, 24}, {8, 8}};
    int expectedChanges = 0;
    for (const auto& s : sizes) {
        engine.SetSize(s[0]);
        ++expectedChanges;
        EXPECT_EQ(engine.Size, s[1]) << s[0];
        // The field is two cells wider than the board, one border cell on each side.
        EXPECT_EQ(engine.Field.Dim(), s[1] + 2) << s[0];
        EXPECT_EQ(changes, expectedChanges) << s[0];
    }
    engine.SetSize(8);
    EXPECT_EQ(changes, expectedChanges);
}

TEST_F(Board, OddSizeStartsOnTheCentreCells)
{
    // The starting block covers cells n / 2 and n / 2 + 1 in each direction; for 7 the integer
    // division gives 3 and 4.
    engine.SetSize(7);
    engine.SetInitialPosition(0);
    EXPECT_EQ(BoardText(engine.Field), "......./......./..XO.../..OX.../......./......./.......");
}

TEST_F(Board, InitPosGivesTheDiagonalToTheComputerUnlessOne)
{
    const struct {
        std::int32_t initPos;
        std::int32_t diagonal;
    } cases[] = {{0, ComputerPiece}, {2, ComputerPiece}, {-1, ComputerPiece}, {INT_MAX, ComputerPiece}, {1, UserPiece}};
    engine.SetSize(8);
    for (const auto& c : cases) {
        engine.SetInitialPosition(0);
        // The X on (5, 3) captures the O on (5, 4) against the X on (5, 5), so there are an extra
        // piece and a flipped one to clear away.
        ASSERT_TRUE(engine.TryPlayMove(5, 3, 1));  // a used board is reset completely
        engine.SetInitialPosition(c.initPos);
        EXPECT_EQ(engine.Field[4][4], c.diagonal) << c.initPos;
        EXPECT_EQ(engine.Field[5][5], c.diagonal) << c.initPos;
        EXPECT_EQ(engine.Field[4][5], -c.diagonal) << c.initPos;
        EXPECT_EQ(engine.Field[5][4], -c.diagonal) << c.initPos;
        EXPECT_EQ(engine.CountCells(EmptyCell), 60) << c.initPos;
        for (int k = 0; k <= 9; ++k) {
            EXPECT_EQ(engine.Field[k][0], BorderCell);
            EXPECT_EQ(engine.Field[k][9], BorderCell);
            EXPECT_EQ(engine.Field[0][k], BorderCell);
            EXPECT_EQ(engine.Field[9][k], BorderCell);
        }
    }
    // Each row takes nine characters with its slash, so offset 27 is the start of row 4. The board
    // is the one left by the last case, position 1, which must therefore stay last in the table.
    EXPECT_EQ(BoardText(engine.Field).substr(27, 8), "...OX...");
}

TEST_F(Board, FullBoardHasNoMoveAndNoEmptyCell)
{
    SetBoardText(engine, "XXXX/XOOX/OOOO/XXXX");
    EXPECT_EQ(engine.CountCells(EmptyCell), 0);
    EXPECT_EQ(engine.CountCells(ComputerPiece), 10);
    EXPECT_EQ(engine.CountCells(UserPiece), 6);
    EXPECT_FALSE(engine.HasLegalMove(ComputerPiece));
    EXPECT_FALSE(engine.HasLegalMove(UserPiece));
}

TEST_F(Board, HasLegalMoveFollowsTheRules)
{
    // Only O can move, along the diagonal to its piece on (2, 2).
    SetBoardText(engine, "XXXX/XOXX/XXXX/XXX.");
    EXPECT_FALSE(engine.HasLegalMove(ComputerPiece));
    EXPECT_TRUE(engine.HasLegalMove(UserPiece));
}

}  // namespace
