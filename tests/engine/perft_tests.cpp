// The number of lines of play from a position, walked on every board the
// engine has: the plain board with TryMove and UndoMove, and the fast search's
// boards, the mailbox and the bit rows at every size and the bit sets on
// 8 x 8. A rule fault anywhere changes these counts; a fault in what a fast
// board keeps up to date shows in the scores summed over the lines' ends, in
// a move's score or key worked out before it is made, or in its own check.
//
// How lines are counted: a pass takes one ply, as in the search. A line ends
// after the given number of plies, or earlier where neither side can move;
// such a finished game counts once.
#include "bit_board.h"
#include "board_text.h"
#include "mailbox_board.h"
#include "reversi.h"
#include "row_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct TLines {
    std::uint64_t Lines = 0;
    std::uint64_t Passes = 0;
    // Over the lines' ends, from the computer's side: Evaluate where the
    // depth ran out, the piece difference where the game is over; only when
    // Scored.
    bool Scored = true;
    std::int64_t Score = 0;
};

// The lines of play from WorkField with side s to move.
void CountLines(TReversi& engine, int depth, std::int32_t s, bool passed, TLines& t)
{
    if (depth == 0) {
        ++t.Lines;
        if (t.Scored)
            t.Score += engine.Evaluate();
        return;
    }
    const int n = engine.Size;
    bool moved = false;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!engine.TryMove(c, r, depth, s))
                continue;
            moved = true;
            CountLines(engine, depth - 1, -s, false, t);
            engine.UndoMove(c, r, depth);
        }
    }
    if (moved)
        return;
    if (passed) {
        ++t.Lines;
        if (t.Scored)
            t.Score += engine.MaterialBalance();
        return;
    }
    ++t.Passes;
    CountLines(engine, depth - 1, -s, true, t);
}

TEST(MoveGeneration, LinesOfPlayFromTheStart)
{
    TRandom random(1);
    TReversi engine(random);
    engine.SetSize(8);
    engine.SetInitialPosition(0);
    PrepareWorkField(engine, 9);
    // The known counts of the game; the first passes come at the ninth ply.
    const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    for (int depth = 1; depth <= 9; ++depth) {
        TLines t;
        t.Scored = false;
        CountLines(engine, depth, 1, false, t);
        EXPECT_EQ(t.Lines, expected[depth]) << depth;
    }
    EXPECT_TRUE(engine.WorkField == engine.Field);
}

// What a walk over a fast board found besides the counts.
template <class TBoard>
struct TBoardWalk {
    TLines Found;
    bool Consistent = true;       // the board's own check held at every node
    bool GeneratorsAgree = true;  // both move lists, the mobility and the one-cell test agree
    bool LeavesAgree = true;      // the leaf scan agrees with scoring every move
    // Every move's score worked out ahead, from its captures or in one walk,
    // is the evaluation after it.
    bool ScoresAgree = true;
    // Every move's key worked out ahead, where the board does, is the key
    // after it.
    bool KeysAgree = true;
    // The move lists of the nodes on the current line, two a node, each
    // with room for every cell.
    std::vector<typename TBoard::TMove> Moves;
    std::size_t Room = 0;
};

// The leaf scan against every move's score, for bounds below, at and above
// the best score and with every move, no move and a cell that is no move as
// the refutation to try first: with no move reaching beta it finds the best
// score and tries every move, else it returns a score at or above beta and
// leaves a move that reaches it in the refutation. The bit rows' scan, which
// takes its moves in an order of its own where that cannot matter, gives
// the very score, count and refutation of the mailbox board's scan of the
// same cells, on which the search's node counts depend; so does it with a
// second move to try after the refutation, and the two moves it leaves.
template <class TBoard>
bool LeafScanAgrees(const TBoard& board, int mover, const typename TBoard::TMove* moves, int count)
{
    using TMove = typename TBoard::TMove;
    if (count == 0) {
        TMove none = -1;
        int tried = -1;
        board.BestLeaf(mover, 0, tried, none);
        return tried == 0;
    }
    std::int32_t best = -(1 << 20);
    for (int i = 0; i < count; ++i)
        best = std::max(best, board.ScoreMove(moves[i], mover));
    std::vector<TMove> refutations(moves, moves + count);
    refutations.push_back(-1);
    for (TMove cell = 0; cell < 1000; ++cell) {
        if (!board.Legal(cell, mover)) {
            refutations.push_back(cell);  // a cell of the board where mover cannot move
            break;
        }
    }
    for (const std::int32_t beta : {best - 3, best, best + 1}) {
        for (const TMove first : refutations) {
            TMove refutation = first;
            int tried = 0;
            const std::int32_t v = board.BestLeaf(mover, beta, tried, refutation);
            if constexpr (std::is_same_v<TBoard, TRowBoard>) {
                TMove cellsRefutation = first;
                int cellsTried = 0;
                const std::int32_t cellsValue = board.TMailboxBoard::BestLeaf(mover, beta, cellsTried, cellsRefutation);
                if (v != cellsValue || tried != cellsTried || refutation != cellsRefutation)
                    return false;
                // And with a second move to try after the first: the first
                // move, the last, no move or one that is no move.
                for (const TMove older : {moves[0], moves[count - 1], TMove(-1), refutations.back()}) {
                    TMove rowsFirst = first;
                    TMove rowsSecond = older;
                    int rowsTried = 0;
                    const std::int32_t rowsValue = board.BestLeaf(mover, beta, rowsTried, rowsFirst, rowsSecond);
                    TMove cellsFirst = first;
                    TMove cellsSecond = older;
                    int cellsBothTried = 0;
                    const std::int32_t cellsBoth =
                        board.TMailboxBoard::BestLeaf(mover, beta, cellsBothTried, cellsFirst, cellsSecond);
                    if (rowsValue != cellsBoth || rowsTried != cellsBothTried || rowsFirst != cellsFirst ||
                        rowsSecond != cellsSecond)
                        return false;
                    if (beta > best) {
                        if (rowsValue != best || rowsTried != count || rowsFirst != first || rowsSecond != older)
                            return false;
                    } else if (rowsValue < beta || !board.Legal(rowsFirst, mover) ||
                               board.ScoreMove(rowsFirst, mover) < beta ||
                               (rowsFirst != first && rowsSecond != first)) {
                        return false;
                    }
                }
            }
            if (beta > best) {
                if (v != best || tried != count || refutation != first)
                    return false;
            } else if (v < beta || tried < 1 || tried > count || !board.Legal(refutation, mover) ||
                       board.ScoreMove(refutation, mover) < beta) {
                return false;
            }
        }
    }
    return true;
}

// The same walk on a fast board whose searching side is `side`; mover is +1
// where that side moves. Every other ply makes its moves with the pieces
// worked out ahead with the score, as the sorted moves of the search are
// made.
template <class TBoard>
void WalkBoard(TBoard& board, int depth, int mover, bool passed, std::int32_t side, TBoardWalk<TBoard>& w,
               std::size_t top)
{
    w.Consistent = w.Consistent && board.IsConsistent();
    if (depth == 0) {
        ++w.Found.Lines;
        w.Found.Score += side * board.Evaluate();
        return;
    }
    typename TBoard::TMove* moves = &w.Moves[top];
    const int count = board.GenerateMoves(mover, moves);
    const int orderedCount = board.GenerateMovesInOrder(mover, moves + w.Room);
    w.GeneratorsAgree = w.GeneratorsAgree && orderedCount == count && board.Mobility(mover) == count;
    // The one-cell test on each of mover's moves and on each cell the other
    // side could move to, mover's move or not.
    for (int i = 0; i < count; ++i)
        w.GeneratorsAgree = w.GeneratorsAgree && board.Legal(moves[i], mover);
    const int otherCount = board.GenerateMovesInOrder(-mover, moves + w.Room);
    for (int i = 0; i < otherCount; ++i) {
        const typename TBoard::TMove cell = moves[w.Room + i];
        w.GeneratorsAgree =
            w.GeneratorsAgree && board.Legal(cell, mover) == (std::find(moves, moves + count, cell) != moves + count);
    }
    if (depth <= 2)
        w.LeavesAgree = w.LeavesAgree && LeafScanAgrees(board, mover, moves, count);
    for (int i = 0; i < count; ++i) {
        const std::int32_t score = board.ScoreFlips(moves[i], board.MoveFlips(moves[i], mover), mover);
        const std::int32_t scored = board.ScoreMove(moves[i], mover);
        std::int32_t scoredWithFlips = 0;
        const typename TBoard::TFlips flips = board.ScoredFlips(moves[i], mover, scoredWithFlips);
        std::uint64_t keyAhead = 0;
        if constexpr (TBoard::KeysAhead)
            keyAhead = board.KeyAfter(moves[i], board.MoveFlips(moves[i], mover), mover);
        if (depth % 2 == 0)
            board.MakeFlips(moves[i], flips, mover);
        else
            board.Make(moves[i], mover);
        w.ScoresAgree =
            w.ScoresAgree && score == mover * board.Evaluate() && scored == score && scoredWithFlips == score;
        if constexpr (TBoard::KeysAhead)
            w.KeysAgree = w.KeysAgree && keyAhead == board.Hash(-mover);
        WalkBoard(board, depth - 1, -mover, false, side, w, top + 2 * w.Room);
        board.Unmake(moves[i], mover);
    }
    if (count > 0)
        return;
    if (passed) {
        ++w.Found.Lines;
        w.Found.Score += side * board.Material();
        return;
    }
    ++w.Found.Passes;
    WalkBoard(board, depth - 1, -mover, true, side, w, top + 2 * w.Room);
}

struct PerftCase {
    const char* name;
    const char* position;  // the computer (X) to move
    int depth;
    std::uint64_t lines;
    std::uint64_t passes;
};

// Positions from random games; all but the first and the last four are
// played to the end on every line, with passes on many of them.
const PerftCase perftCases[] = {
    {"Start8", "......../......../......../...XO.../...OX.../......../......../........", 7, 55092, 0},
    {"WholeGame4", "..../.XO./.OX./....", 27, 60060, 93480},
    {"End5", "OOO../XOXX./XXOOO/X.X../.X...", 23, 19518, 32851},
    {"End6", ".OOXOO/.XXXOO/.XXOOO/..XXOO/.XXXO./X.XOO.", 21, 8357, 10135},
    {"End7", "XOX.XO./XXXXXX./XXXOX../XOOXXXX/XOXOX../XXOXOX./XXOOOO.", 21, 3827, 5195},
    {"End8", "O.XOOOOO/OXXXXXO./OOXXXXOO/OOOOOOX./OOXXXO.X/XXXXO.O./XXXOOOOX/XXX.O.O.", 21, 23533, 27872},
    {"End10",
     "XXXXXX.X../OOOXXXXXXX/OOXXXXX.XX/XXXXOOXXX./XXXOOOXXXX/.XOXOXXOXO/XOXOXOOXOO/XOOOOXOOOO/XOOOOOOOOO/"
     ".OX.XXOOOO",
     19, 2105, 2284},
    {"End24",
     "...OOOOOXXXXXXXXXXXXXXOX/.OOOOOXXXXXXXXXXXXXXXOOX/XO.XXXXOXOXOXXXXXXOXXXO./XOXXXOOXOOOOOXXXOXXXXXOO/"
     "XXOXOXXXXOOOOXXXXOOXOOOO/XXXXOOXXOOOOXOXXXXXXXOOO/OXOXXOXXOOXOXXOXXXXOXOOO/OOXXOXOOXXOOXXXOXXOOOOOO/"
     "OOOXOOOXOXXOXOXXOXOXOOOO/OOOXOOOOOOXOXXOXXOOXOOOO/OOOXOOOOOXOOXOOOOOXOOOOO/OOOXXOOXOXXOOXXXOXOOXOOO/"
     "OOOXXXOXXOXXOOXXXOOXOOOO/OOOXXOOOOOOOXOOXOOXXXXOO/OOOXOOXXOXOXXXXOXOOXOOOO/OOOOOOOOOXXXOXXXOOOOXXOO/"
     "OOOOOXXXOXXOXOXXXOOOXOOO/OOOOOXOOXOXXOOXXXXOOOOOO/OOXOOXXXXXXOXXOXXXXOXOOO/OOXOOOOOXXOXXOXOXOXXOOOO/"
     "OOXOXOOXXOOXXOXOXXXXXOOO/OOOOOOXXXXXXXXOOOOXOOXOO/OOOOOOOXXXXXOOOOXOOOOXXO/OOOOOOOOXXXXXXXXXXOOXXX.",
     17, 557, 615},
    {"Middle8", ".O...OOO/..O..XOO/O.XOOOOO/.OXXOOOO/.OXOXXOO/XOXOOOOO/OXXXXX../.XXXXXXX", 6, 112689, 93},
    {"Middle10",
     "XO.OOOOO../XXOOOOOO.X/XXOOOXXOX./XXOXXOOOO./OXXXXXOO../OXXXXXOXXX/.XXXXOX.O./XXOOOO..../XX.O....../"
     ".X.O......",
     4, 28355, 0},
    // Midgames of large boards from random play, where most leaf scans end
    // among the cells off the edges.
    {"Middle16",
     "................/.......X......../......XXO...O..X/...O.XXX....O.XO/..X.XXOXOOOOOOO./"
     "...XOOXXO.OOOOX./....XOOXXXOOOX../X...XXOOOOOOOOX./.X.OXXXXOXO..OOX/OOOOOXXXXXXOOOO./"
     "...OOXXXOXXXO.../..OOO.XXXXXXXO../.OOOO.OOXXXOOOO./.........XXXOOX./...........X.OX./"
     "...............X",
     3, 66266, 0},
    {"Middle24",
     ".........XX............./.......OXXX............./......XXOXXX..O........./..O..OXXXXXO.OX........./"
     "...OOOOOXXXXOX........../...OOOOOXXXXXOOO.O....../.....OXOOXXXXXOOO......./....O.XXOOOXXOOO..XO..../"
     ".OX.OOXOXXOXXOOXO.X...../O.XX.OOXOXXXOOX.XOXX..../.OXXXOOOOXXXXOXXOOXX..../OOXXOXOOOXXXXXXOOOX...../"
     "OOXXOOXXOOOXOOOOOOOX..../OXXXXXOXOXXXXOOOXO....../OOXXOXXOXXXXXOOXOXXX..../OOOXXOXXOXOOOXOOXXXO..../"
     "OX.XOOOXOOOOOXX.OX..O.../O.XXXOXOOOOOOXOXX......./O.O..XXOOOOOOXOOXO....../....XXXOOOXOXX...X....../"
     ".......X.OOO.X........../........O..O............/.......O................/........................",
     2, 3747, 0},
};

class Perft : public ::testing::TestWithParam<PerftCase> {
protected:
    TRandom random{1};
    TReversi engine{random};

    // Walks the board from the position for either searching side and holds
    // what it found against the plain board's walk.
    template <class TBoard>
    void ExpectSameLines(TBoard& board, const TLines& plain)
    {
        const PerftCase& p = GetParam();
        std::uint64_t computerToMove[2] = {};  // the key with the computer to move, per searching side
        for (const std::int32_t side : {ComputerPiece, UserPiece}) {
            board.Begin(side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                        engine.OrderCount);
            board.Load(engine.WorkField);
            const std::uint64_t hash = board.Hash(+1);
            computerToMove[side < 0] = board.Hash(side);
            EXPECT_NE(board.Hash(-1), hash) << "side " << side;
            TBoardWalk<TBoard> w;
            w.Room = static_cast<std::size_t>(engine.Size) * engine.Size;
            w.Moves.resize(2 * w.Room * (p.depth + 1));
            WalkBoard(board, p.depth, side, false, side, w, 0);
            EXPECT_EQ(w.Found.Lines, plain.Lines) << "side " << side;
            EXPECT_EQ(w.Found.Passes, plain.Passes) << "side " << side;
            EXPECT_EQ(w.Found.Score, plain.Score) << "side " << side;
            EXPECT_TRUE(w.Consistent) << "side " << side;
            EXPECT_TRUE(w.GeneratorsAgree) << "side " << side;
            EXPECT_TRUE(w.LeavesAgree) << "side " << side;
            EXPECT_TRUE(w.ScoresAgree) << "side " << side;
            EXPECT_TRUE(w.KeysAgree) << "side " << side;
            EXPECT_EQ(board.Hash(+1), hash) << "side " << side;
            EXPECT_TRUE(board.IsConsistent()) << "side " << side;
        }
        // The same position with the same side to move has one key, whichever
        // side the board was loaded for: the table shares it between them.
        EXPECT_EQ(computerToMove[0], computerToMove[1]);
    }
};

TEST_P(Perft, EveryBoardCountsTheSameLines)
{
    const PerftCase& p = GetParam();
    SetBoardText(engine, p.position);
    PrepareWorkField(engine, p.depth);
    engine.BuildMoveOrder();
    engine.SetWeights(3);

    TLines plain;
    CountLines(engine, p.depth, ComputerPiece, false, plain);
    EXPECT_EQ(plain.Lines, p.lines);
    EXPECT_EQ(plain.Passes, p.passes);
    ASSERT_TRUE(engine.WorkField == engine.Field);

    TMailboxBoard cells;
    cells.Shape(engine.Size);
    ExpectSameLines(cells, plain);
    {
        SCOPED_TRACE("bit rows");
        TRowBoard rows;
        rows.Shape(engine.Size);
        ExpectSameLines(rows, plain);
    }
    if (engine.Size == 8) {
        TBitBoard bits;
        for (const bool vector : {true, false}) {
            SCOPED_TRACE(vector ? "bit sets" : "bit sets without vector instructions");
            bits.AllowVector(vector);
            ExpectSameLines(bits, plain);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, Perft, ::testing::ValuesIn(perftCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
