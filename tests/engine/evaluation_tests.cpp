// The evaluation of the working board, its weights and the corner penalty.
#include "board_text.h"
#include "reversi.h"

#include <gtest/gtest.h>

namespace {

// Compares the evaluation's scores and weights with values worked out by hand on small positions.
// Score lays out the text, prepares the working board for a side, sets the weights and evaluates;
// the weights have to come after the layout because they depend on the number of empty cells.
// Scores are seen from the given side, so changing the side changes the sign. FillTo serves the
// weight table, where only the count of empty cells matters.
class Evaluation : public ::testing::Test {
protected:
    // Lays out the position and scores it for side.
    std::int32_t Score(const std::string& text, std::int32_t side)
    {
        SetBoardText(engine, text);
        PrepareWorkField(engine, 1, side);
        engine.SetWeights(3);
        return engine.Evaluate();
    }

    // An 8 x 8 board with exactly `empty` empty cells, filled column by column.
    void FillTo(int n, int empty)
    {
        engine.SetSize(n);
        // Successive cases often share a size, and setting the same size again starts nothing new,
        // so the pieces of the previous case are cleared here.
        engine.ClearField();
        int pieces = n * n - empty;
        for (int c = 1; c <= n && pieces > 0; ++c)
            for (int r = 1; r <= n && pieces > 0; ++r, --pieces)
                engine.Field[c][r] = (c + r) % 2 ? ComputerPiece : UserPiece;
    }

    TRandom random{1};
    TReversi engine{random};
};

TEST_F(Evaluation, StartPositionIsEven)
{
    const std::string start = "......../......../......../...XO.../...OX.../......../......../........";
    EXPECT_EQ(Score(start, 1), 0);
    EXPECT_EQ(Score(start, -1), 0);
}

// In the second board X holds three corners against one, and O two edge cells against one, which
// leaves two corner weights less one edge weight.
TEST_F(Evaluation, CornerAndEdgeWeights)
{
    const std::string text = "X..O..../......../......../......../......../......../......../........";
    const std::int32_t forComputer = Score(text, 1);
    EXPECT_EQ(forComputer, engine.CornerWeight - engine.EdgeWeight);
    EXPECT_EQ(Score(text, -1), -forComputer);
    // All four corners and each kind of edge cell count once.
    EXPECT_EQ(Score("X.....OX/O......./......../......../......../......../.......X/X......O", 1),
              2 * engine.CornerWeight - engine.EdgeWeight);
}

// An enclosed piece adds 1 for its owner and a frontier piece takes 1 away. In the third case
// seven X pieces give -7, and the O, now touching the empty cell (5, 3) diagonally, counts against
// the user, which is +1 for the computer.
TEST_F(Evaluation, EnclosedAndFrontierInteriorPieces)
{
    // A block of nine around (4, 4): the eight outer pieces are all frontier
    // pieces; the middle one is enclosed until a neighbour is emptied.
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"......../......../..XXX.../..XXX.../..XXX.../......../......../........", 1 - 8},
        {"......../......../..XXX.../..XOX.../..XXX.../......../......../........", -1 - 8},
        {"......../......../..XX..../..XOX.../..XXX.../......../......../........", 1 - 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Score(c.text, 1), c.expected) << c.text;
}

// The thresholds are two thirds and one third of the cells, rounded down, and a phase lasts only
// while the count is above its threshold. On 8 x 8 at level 3, 46 empty cells give 43, above 42,
// and the highest weights; 45 give 42 and the middle ones. The weights scale with the side, and on
// 5 x 5 the halves round down, as in 7 and 2.
TEST_F(Evaluation, WeightPhasesByEmptyCellsLessTheLevel)
{
    const struct {
        int n;
        int empty;
        std::int32_t level;
        std::int32_t corner, penalty, edge;
    } cases[] = {
        // 8 x 8: thresholds 42 and 21, shifted by |level|.
        {8, 46, 3, 32, 24, 16},
        {8, 45, 3, 16, 16, 8},
        {8, 46, -3, 32, 24, 16},
        {8, 45, -3, 16, 16, 8},
        {8, 25, 3, 16, 16, 8},
        {8, 24, 3, 8, 12, 4},
        {8, 24, -3, 8, 12, 4},
        {8, 43, 0, 32, 24, 16},
        {8, 42, 0, 16, 16, 8},
        {8, 0, 11, 8, 12, 4},
        // 24 x 24: thresholds 384 and 192.
        {24, 390, 5, 96, 72, 48},
        {24, 389, 5, 48, 48, 24},
        {24, 198, 5, 48, 48, 24},
        {24, 197, 5, 24, 36, 12},
        // 5 x 5: thresholds 16 and 8.
        {5, 17, 0, 20, 15, 10},
        {5, 10, 1, 10, 10, 5},
        {5, 9, 1, 5, 7, 2},
    };
    for (const auto& c : cases) {
        FillTo(c.n, c.empty);
        engine.SetWeights(c.level);
        EXPECT_EQ(engine.CornerWeight, c.corner) << c.n << " " << c.empty << " " << c.level;
        EXPECT_EQ(engine.PenaltyWeight, c.penalty) << c.n << " " << c.empty << " " << c.level;
        EXPECT_EQ(engine.EdgeWeight, c.edge) << c.n << " " << c.empty << " " << c.level;
    }
}

TEST_F(Evaluation, CornerPenaltyOnlyNextToAnEmptyCorner)
{
    const struct {
        int column, row;
        bool cornerTaken;
        bool penalised;
    } cases[] = {
        {2, 2, false, true},  {1, 2, false, true},  {2, 1, false, true},  {2, 2, true, false},
        {1, 3, false, false}, {3, 3, false, false}, {1, 1, false, false}, {7, 7, false, true},
        {8, 7, false, true},  {7, 1, false, true},  {1, 7, false, true},
    };
    for (std::int32_t side : {1, -1}) {
        for (const auto& c : cases) {
            engine.SetSize(8);
            // Resetting the position also removes the corner piece that an earlier case may have
            // placed.
            engine.SetInitialPosition(0);
            // The corner has to be filled before the working board is prepared from the field. It
            // is a user piece for both sides, so a taken corner lifts the penalty whoever owns it.
            if (c.cornerTaken)
                engine.Field[1][1] = UserPiece;
            PrepareWorkField(engine, 1, side);
            engine.SetWeights(3);
            // With 60 empty cells at level 3 the count is 57, above 42, so the penalty weight is
            // 24 and a penalised cell leaves 76.
            std::int32_t value = 100;
            engine.CornerPenalty(c.column, c.row, value);
            // The penalty lowers the value for either side.
            EXPECT_EQ(value, c.penalised ? 100 - engine.PenaltyWeight : 100)
                << c.column << "," << c.row << " side " << side;
        }
    }
}

TEST_F(Evaluation, MaterialBalanceIsThePieceDifference)
{
    SetBoardText(engine, "XXXX/XOOX/OOOO/XXXX");
    PrepareWorkField(engine, 1, 1);
    EXPECT_EQ(engine.MaterialBalance(), 10 - 6);
    // Changing the side alone must turn the sign, without preparing the working board again.
    engine.Side = -1;
    EXPECT_EQ(engine.MaterialBalance(), 6 - 10);
}

}  // namespace
