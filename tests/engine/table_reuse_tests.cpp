// The fast search keeps its table from one search to the next. Whatever an
// earlier search left there, an engine gives every root move the value a new
// engine gives it, in the same order, and chooses the same move.
#include "random_play.h"
#include "reversi.h"
#include "root_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The search of a new engine on the same position, level, side and seed, on
// the calling thread alone.
struct TFreshResult {
    std::string Roots;
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::uint64_t Nodes = 0;
};

TFreshResult FreshSearch(const TReversi& source, std::int32_t level, std::int32_t side, std::uint64_t seed)
{
    TRandom random(seed);
    TReversi fresh(random);
    fresh.SetSearchThreads(1);
    fresh.SetSize(source.Size);
    fresh.Field = source.Field;
    TFreshResult result;
    fresh.FindMove(result.Column, result.Row, level, side);
    result.Roots = RootText(fresh.RootValues);
    result.Nodes = fresh.NodeCount;
    return result;
}

// One engine's search against a new engine's.
void ExpectSameAsFresh(TReversi& engine, TRandom& random, std::int32_t level, std::int32_t side, std::uint64_t seed)
{
    const TFreshResult fresh = FreshSearch(engine, level, side, seed);
    random.Seed(seed);
    std::int32_t c = 0;
    std::int32_t r = 0;
    engine.FindMove(c, r, level, side);
    ASSERT_EQ(RootText(engine.RootValues), fresh.Roots) << "level " << level << " side " << side;
    ASSERT_EQ(c, fresh.Column);
    ASSERT_EQ(r, fresh.Row);
}

struct ReuseCase {
    int size;
    std::int32_t level;
    int empty;  // the empty cells of the position
};

class TableReuse : public ::testing::TestWithParam<ReuseCase> {
protected:
    TRandom positions{31};
    TRandom random{1};
    TReversi engine{random};
};

// The same search again finds its values in the table: the same root list,
// from far fewer nodes (on one thread: with more the nodes vary).
TEST_P(TableReuse, SameSearchTwiceInARow)
{
    const ReuseCase& p = GetParam();
    engine.SetSearchThreads(1);
    for (int game = 0; game < 3; ++game) {
        const std::int32_t side = PlayRandomGame(engine, positions, p.size, p.empty);
        const TFreshResult fresh = FreshSearch(engine, p.level, side, 5 + game);
        for (int time = 0; time < 2; ++time) {
            random.Seed(5 + game);
            std::int32_t c = 0;
            std::int32_t r = 0;
            engine.FindMove(c, r, p.level, side);
            ASSERT_EQ(RootText(engine.RootValues), fresh.Roots) << "game " << game << " time " << time;
            ASSERT_EQ(c, fresh.Column);
            ASSERT_EQ(r, fresh.Row);
        }
        EXPECT_LT(engine.NodeCount, fresh.Nodes / 2) << "game " << game;
    }
}

// A game played on by one engine for both sides, as the computer's moves and
// the user's hints are searched, with levels changing on the way (other
// weights, other depths) and four threads or one in turn: every move as a
// new engine searches it on one thread.
TEST_P(TableReuse, GameOfSeveralMovesSearchedForBothSides)
{
    const ReuseCase& p = GetParam();
    std::int32_t side = PlayRandomGame(engine, positions, p.size, p.empty);
    for (int move = 0; move < 8; ++move) {
        if (!engine.HasLegalMove(side))
            side = -side;
        if (!engine.HasLegalMove(side))
            break;
        engine.SetSearchThreads(move % 2 == 0 ? 4 : 1);
        const std::int32_t level = p.level - (move % 3 == 2 ? 2 : 0);
        ExpectSameAsFresh(engine, random, level, side, 100 + move);
        std::int32_t c = 0;
        std::int32_t r = 0;
        random.Seed(100 + move);
        engine.FindMove(c, r, level, side);
        engine.PlayMove(c, r, side);
        side = -side;
    }
}

// A search stopped part way leaves in the table only what holds: the same
// search run again to its end gives the new engine's values.
TEST_P(TableReuse, StoppedSearchLeavesOnlyExactEntries)
{
    const ReuseCase& p = GetParam();
    const std::int32_t side = PlayRandomGame(engine, positions, p.size, p.empty);
    bool stop = false;
    int calls = 0;
    int stopAt = 0;
    engine.StopFlag = &stop;
    engine.OnProcessMessages = [&] { stop = stop || ++calls == stopAt; };
    for (const int at : {1, 7, 40, 200}) {
        stopAt = at;
        stop = false;
        calls = 0;
        std::int32_t c = 0;
        std::int32_t r = 0;
        engine.FindMove(c, r, p.level, side);
        stop = false;
        stopAt = 0;
        ExpectSameAsFresh(engine, random, p.level, side, 9);
    }
}

// The classic board with its bit sets, and boards of other sides with the
// array board; large enough levels that the table is used at many depths.
const ReuseCase reuseCases[] = {
    {8, 9, 40},
    {8, 11, 24},
    {10, 7, 60},
    {14, 6, 120},
};

INSTANTIATE_TEST_SUITE_P(Boards, TableReuse, ::testing::ValuesIn(reuseCases), [](const auto& row) {
    return "N" + std::to_string(row.param.size) + "L" + std::to_string(row.param.level);
});

// Two levels two apart on a position where the deeper one scores with the
// late game's weights and the shallower one with the middle game's: the
// deeper search meets the shallower one's positions at the same depths, and
// must not take their values. Either order, the same position.
TEST(TableReuseAcrossWeights, LevelsThatScoreWithOtherWeights)
{
    TRandom positions(53);
    TRandom random(1);
    TReversi engine(random);
    for (const int n : {8, 10}) {
        const std::int32_t level = n == 8 ? 8 : 6;
        // One empty cell more than the middle game needs after `level` plies.
        const int empty = n * n / 3 + level + 1;
        for (int game = 0; game < 4; ++game) {
            const std::int32_t side = PlayRandomGame(engine, positions, n, empty);
            if (engine.CountCells(EmptyCell) != empty)
                continue;
            for (const std::int32_t l : {level, level + 2, level})
                ExpectSameAsFresh(engine, random, l, side, game);
        }
    }
}

// Searches of boards of other sides in between leave nothing that a search of
// this side finds wrongly: a position searched, then boards of other sides,
// then the same position again.
TEST(TableReuseAcrossSizes, SearchesOfOtherSidesInBetween)
{
    TRandom positions(47);
    TRandom random(1);
    TReversi engine(random);
    TReversi other(random);
    for (int round = 0; round < 3; ++round) {
        const std::int32_t side = PlayRandomGame(other, positions, 10, 50);
        for (const int n : {10, 12, 8, 10}) {
            if (n == 10) {
                engine.SetSize(10);
                engine.Field = other.Field;
                ExpectSameAsFresh(engine, random, 7, side, round);
            } else {
                const std::int32_t s = PlayRandomGame(engine, positions, n, n * n / 2);
                ExpectSameAsFresh(engine, random, 7, s, round + 10);
            }
        }
    }
}

}  // namespace
