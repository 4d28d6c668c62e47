// Each legal move's value against a plain minimax with no cut-offs at all, on
// positions of random games of several sizes, for either side, at the levels
// a player analyses with, late positions included, where passes and finished
// games lie inside the tree.
#include "random_play.h"
#include "reversi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The depth-limited minimax of the plain search's tree on the working board:
// Evaluate at depth 1, a pass uses one ply, two passes in a row score the
// piece difference. Every move of every node is searched.
struct TReference {
    TReversi& engine;
    int passes = 0;  // passes met in the trees searched

    std::int32_t Value(bool maxNode, bool passed, std::int32_t depth)
    {
        if (depth == 1)
            return engine.Evaluate();
        --depth;
        const std::int32_t mover = maxNode ? engine.Side : -engine.Side;
        bool any = false;
        std::int32_t best = maxNode ? -TReversi::NoValue : TReversi::NoValue;
        for (int c = 1; c <= engine.Size; ++c) {
            for (int r = 1; r <= engine.Size; ++r) {
                if (!engine.TryMove(c, r, depth, mover))
                    continue;
                any = true;
                const std::int32_t v = Value(!maxNode, false, depth);
                best = maxNode ? std::max(best, v) : std::min(best, v);
                engine.UndoMove(c, r, depth);
            }
        }
        if (any)
            return best;
        ++passes;
        return passed ? engine.MaterialBalance() : Value(!maxNode, true, depth);
    }
};

struct ValuesCase {
    int size;
    int level;
    int emptyLow, emptyHigh;  // where the random games stop
};

class MoveValues : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(MoveValues, EqualAFullMinimaxOfEveryMove)
{
    const ValuesCase& k = GetParam();
    TRandom positions(700 + 31 * k.size + k.level);
    TRandom unused(1);
    TReversi fast(unused);
    TReversi plain(unused);
    plain.UsePlainSearch = true;
    TReference reference{plain};
    int moves = 0;
#ifdef REVERSI_LIGHT_TESTS
    const int samples = 8;  // the reference is slow in a checked build
#else
    const int samples = 24;
#endif
    for (int sample = 0; sample < samples; ++sample) {
        const int empty = k.emptyLow + positions.Random(k.emptyHigh - k.emptyLow + 1);
        PlayRandomGame(fast, positions, k.size, empty);
        plain.SetSize(k.size);
        plain.Field = fast.Field;
        const std::int32_t side = sample % 2 == 0 ? UserPiece : ComputerPiece;
        const std::vector<TRootValue> got = fast.MoveValues(k.level, side, nullptr);
        plain.MoveValues(k.level, side, nullptr);  // sets up weights, order, depth
        const std::int32_t depth = plain.SearchDepth;
        std::vector<TRootValue> want;
        for (int i = 1; i <= plain.OrderCount; ++i) {
            const std::int32_t c = plain.OrderColumns[i];
            const std::int32_t r = plain.OrderRows[i];
            if (!plain.TryMove(c, r, depth, side))
                continue;
            std::int32_t v = reference.Value(false, false, depth);
            if (!plain.SearchEndgame)
                plain.CornerPenalty(c, r, v);
            plain.UndoMove(c, r, depth);
            want.push_back(TRootValue{c, r, v});
        }
        ASSERT_EQ(got.size(), want.size()) << "sample " << sample;
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "sample " << sample << " move (" << want[i].Column << "," << want[i].Row
                                            << ") depth " << depth);
            EXPECT_EQ(got[i].Column, want[i].Column);
            EXPECT_EQ(got[i].Row, want[i].Row);
            EXPECT_EQ(got[i].Value, want[i].Value);
        }
        moves += static_cast<int>(want.size());
    }
    EXPECT_GT(moves, 0);
    if (k.level >= 5 && k.emptyLow <= 8) {
        EXPECT_GT(reference.passes, 0) << "no pass met in the trees";
    }
    RecordProperty("moves", moves);
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveValues,
                         ::testing::Values(ValuesCase{4, 2, 1, 10}, ValuesCase{4, 5, 1, 10}, ValuesCase{4, 11, 1, 10},
                                           ValuesCase{6, 3, 4, 28}, ValuesCase{6, 6, 2, 9}, ValuesCase{8, 2, 4, 56},
                                           ValuesCase{8, 4, 10, 56}, ValuesCase{8, 6, 12, 24}, ValuesCase{8, 9, 3, 8},
                                           ValuesCase{10, 3, 20, 90}, ValuesCase{10, 8, 3, 7},
                                           ValuesCase{13, 4, 40, 100}));

// Other threads value the moves ahead of the list; the list, and the progress
// it reports after each move, stay those of one thread. Deep enough on
// boards large enough for the search to use them, late positions included.
struct ThreadedValuesCase {
    int size;
    int level;
    int empty;
};

class ThreadedMoveValues : public ::testing::TestWithParam<ThreadedValuesCase> {};

TEST_P(ThreadedMoveValues, EqualThoseOfOneThread)
{
    const ThreadedValuesCase& k = GetParam();
    TRandom positions(300 + k.size + k.empty);
    TRandom unused(1);
    TReversi engine(unused);
    PlayRandomGame(engine, positions, k.size, k.empty);
    std::vector<int> oneDone;
    engine.SetSearchThreads(1);
    const std::vector<TRootValue> one =
        engine.MoveValues(k.level, ComputerPiece, [&](const TRootValue&, int done, int) { oneDone.push_back(done); });
    ASSERT_GE(one.size(), 2u);
    for (const int threads : {2, 4}) {
        TReversi threaded(unused);
        threaded.SetSize(k.size);
        threaded.Field = engine.Field;
        threaded.SetSearchThreads(threads);
        std::vector<int> done;
        const std::vector<TRootValue> got =
            threaded.MoveValues(k.level, ComputerPiece, [&](const TRootValue&, int d, int) { done.push_back(d); });
        ASSERT_EQ(got.size(), one.size()) << threads << " threads";
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Column, one[i].Column) << threads << " threads, move " << i;
            EXPECT_EQ(got[i].Row, one[i].Row) << threads << " threads, move " << i;
            EXPECT_EQ(got[i].Value, one[i].Value) << threads << " threads, move " << i;
        }
        EXPECT_EQ(done, oneDone) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, ThreadedMoveValues,
                         ::testing::Values(ThreadedValuesCase{10, 8, 30}, ThreadedValuesCase{12, 8, 12},
                                           ThreadedValuesCase{16, 7, 150}));

// The computer's root search bounds each move by the best before it: a move
// cut off keeps a value at or above its true one (never below), the best
// value is the same, and cut-off moves are common, which is why each move is
// valued on its own.
TEST(MoveValuesAgainstTheRoot, TheRootsValuesAreUpperBoundsWithTheSameBest)
{
    TRandom positions(42);
    TRandom unused(1);
    TReversi engine(unused);
    int above = 0;
    for (int sample = 0; sample < 30; ++sample) {
        PlayRandomGame(engine, positions, 8, 20 + positions.Random(30));
        const std::vector<TRootValue> full = engine.MoveValues(5, UserPiece, nullptr);
        int column = 0;
        int row = 0;
        engine.FindMove(column, row, 5, UserPiece);
        ASSERT_EQ(engine.RootValues.size(), full.size());
        std::int32_t bestFull = -TReversi::NoValue;
        std::int32_t bestRoot = -TReversi::NoValue;
        for (std::size_t i = 0; i < full.size(); ++i) {
            EXPECT_GE(engine.RootValues[i].Value, full[i].Value) << "sample " << sample;
            above += engine.RootValues[i].Value > full[i].Value;
            bestFull = std::max(bestFull, full[i].Value);
            bestRoot = std::max(bestRoot, engine.RootValues[i].Value);
        }
        EXPECT_EQ(bestRoot, bestFull) << "sample " << sample;
    }
    EXPECT_GT(above, 0);
}

// A stop ends the list where it is, with only finished moves in it.
TEST(MoveValuesStop, AStopEndsTheListWithOnlyFinishedMoves)
{
    TRandom positions(9);
    TRandom unused(1);
    TReversi engine(unused);
    PlayRandomGame(engine, positions, 8, 40);
    const std::vector<TRootValue> all = engine.MoveValues(6, UserPiece, nullptr);
    ASSERT_GE(all.size(), 2u);
    bool stop = false;
    engine.StopFlag = &stop;
    std::vector<int> progress;
    const std::vector<TRootValue> part = engine.MoveValues(6, UserPiece, [&](const TRootValue&, int done, int legal) {
        progress.push_back(done * 100 / legal);
        stop = done == 1;
    });
    ASSERT_EQ(part.size(), 1u);
    EXPECT_EQ(part[0].Value, all[0].Value);
    EXPECT_EQ(progress, std::vector<int>{static_cast<int>(100 / all.size())});
}

}  // namespace
