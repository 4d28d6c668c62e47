// The fast search against the plain reference search on the large boards at
// the deep levels: for the same position, level, side and random seed, the
// same root moves in the same order with the same values. Where the plain
// search takes too long for the suite, the row holds the list the fast
// search gave, and a disabled test compares that list with the plain search
// once, by hand:
//   engine_tests --gtest_also_run_disabled_tests --gtest_filter='Rows/LargeRecorded.*'
// Each row also holds what every search owes its owner on these boards: the
// shown board untouched, the working board back as it was, a progress line
// after each root move, and the owner's hook called all through the search.
#include "bench_positions.h"
#include "board_text.h"
#include "random_play.h"
#include "reversi.h"
#include "root_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// A position of bench/large-positions.txt by its label, or one played at
// random from the start of a game of side Size with the seed until Empty
// cells are left.
struct TLargeRow {
    const char* Name;
    const char* Label;  // nullptr: random play
    int Size;
    std::uint64_t Seed;
    int Empty;
    std::int32_t Level;
    std::int32_t Side;
    const char* Recorded;  // nullptr: the plain search's list is compared
    bool Heavy;            // too slow for the Debug build with its checks
    bool PassInside;       // a side must pass within a few plies
};

void LoadRow(TReversi& engine, const TLargeRow& row)
{
    if (row.Label == nullptr) {
        TRandom random(row.Seed);
        PlayRandomGame(engine, random, row.Size, row.Empty);
        return;
    }
    static const std::vector<TBenchPosition> positions = LoadBenchPositions(REVERSI_LARGE_POSITIONS_FILE);
    for (const TBenchPosition& p : positions) {
        if (p.Label == row.Label) {
            SetBoardText(engine, p.Rows);
            return;
        }
    }
    FAIL() << "no position " << row.Label;
}

// Whether some line of at most `plies` moves from the working board reaches
// a side that must pass while the other can still move: a pass inside the
// search's tree.
bool PassWithin(TReversi& engine, std::int32_t mover, int plies)
{
    if (plies == 0)
        return false;
    const int n = engine.Size;
    bool moved = false;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!engine.TryMove(c, r, plies, mover))
                continue;
            moved = true;
            const bool found = PassWithin(engine, -mover, plies - 1);
            engine.UndoMove(c, r, plies);
            if (found)
                return true;
        }
    }
    if (moved)
        return false;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (engine.TryMove(c, r, plies, -mover)) {
                engine.UndoMove(c, r, plies);
                return true;
            }
        }
    }
    return false;
}

// How far ahead a row's pass lies at most.
constexpr int PassPlies = 4;

// One search with the hooks a window sets: the progress lines it showed and
// how often the hook ran, and how often on another thread than the search's
// caller.
struct TSearched {
    std::string Roots;
    TCellPos Move{0, 0};
    std::vector<std::string> Progress;
    std::uint64_t Calls = 0;
    std::uint64_t ForeignCalls = 0;
    std::uint64_t Nodes = 0;
};

TSearched Search(TReversi& engine, const TLargeRow& row)
{
    TSearched searched;
    const std::thread::id caller = std::this_thread::get_id();
    engine.OnProgress = [&](const std::string& text) { searched.Progress.push_back(text); };
    engine.OnProcessMessages = [&] {
        ++searched.Calls;
        searched.ForeignCalls += std::this_thread::get_id() != caller;
    };
    const TFieldState before = engine.Field;
    EXPECT_TRUE(engine.FindMove(searched.Move.Column, searched.Move.Row, row.Level, row.Side));
    EXPECT_TRUE(engine.Field == before);
    EXPECT_TRUE(engine.WorkField == engine.Field);
    searched.Roots = RootText(engine.RootValues);
    searched.Nodes = engine.NodeCount;
    return searched;
}

class LargeExactness : public ::testing::TestWithParam<TLargeRow> {
protected:
    void SetUp() override
    {
#ifdef REVERSI_LIGHT_TESTS
        if (GetParam().Heavy)
            GTEST_SKIP() << "a Release row: too slow for this build's checks";
#endif
        LoadRow(fast, GetParam());
        fast.SetSearchThreads(1);
    }

    // The plain search's list and move on the same position with the same seed.
    TSearched PlainSearch()
    {
        TRandom plainRandom(1);
        TReversi plain(plainRandom);
        plain.UsePlainSearch = true;
        plain.SetSize(fast.Size);
        plain.Field = fast.Field;
        return Search(plain, GetParam());
    }

    TRandom fastRandom{1};
    TReversi fast{fastRandom};
};

TEST_P(LargeExactness, SameRootValuesAsThePlainSearch)
{
    const TLargeRow& row = GetParam();
    if (row.PassInside) {
        PrepareWorkField(fast, PassPlies, row.Side);
        ASSERT_TRUE(PassWithin(fast, row.Side, PassPlies)) << "the position has no pass for the tree to meet";
    }
    const TSearched got = Search(fast, row);
    if (row.Recorded != nullptr) {
        EXPECT_EQ(got.Roots, row.Recorded);
    } else {
        const TSearched plain = PlainSearch();
        EXPECT_EQ(got.Roots, plain.Roots);
        EXPECT_EQ(got.Move.Column, plain.Move.Column);
        EXPECT_EQ(got.Move.Row, plain.Move.Row);
    }
    // A progress line after each root move, the last at 100 %; single legal
    // moves make no rows here.
    ASSERT_EQ(got.Progress.size(), fast.RootValues.size());
    EXPECT_EQ(got.Progress.back(), "Computer is thinking... 100%");
    // The hook runs all through the search, not only between root moves: it
    // runs every few thousand nodes.
    EXPECT_GE(got.Calls, got.Nodes / 8192);
}

// With other threads searching root moves ahead of the root loop: the same
// list and move as on one thread, whatever their number and timing, the
// hook on the calling thread alone, the boards as with one thread.
TEST_P(LargeExactness, MoreThreadsGiveTheSameRootValues)
{
    const TLargeRow& row = GetParam();
    const TSearched one = Search(fast, row);
    if (row.Recorded != nullptr) {
        ASSERT_EQ(one.Roots, row.Recorded);
    }
    for (const int threads : {2, 4, 8}) {
        TRandom random(1);
        TReversi engine(random);
        LoadRow(engine, row);
        engine.SetSearchThreads(threads);
        ASSERT_EQ(engine.SearchThreads(), threads);
        const TSearched got = Search(engine, row);
        EXPECT_EQ(got.Roots, one.Roots) << threads << " threads";
        EXPECT_EQ(got.Move.Column, one.Move.Column) << threads << " threads";
        EXPECT_EQ(got.Move.Row, one.Move.Row) << threads << " threads";
        EXPECT_EQ(got.Progress, one.Progress) << threads << " threads";
        EXPECT_EQ(got.ForeignCalls, 0u) << threads << " threads";
    }
}

// The rows: every side from 10 to 24 at levels 8, 9 and 10, both sides to
// move, midgame positions and late ones where a side runs out of moves inside
// the tree. The recorded lists were checked against the plain search once,
// when it still recorded a move cut off below the best with the value of the
// reply that cut it, less its corner penalty; each now holds that list with
// every move below the best after its penalty at best - 1.
const TLargeRow LargeRows[] = {
    // name, label, size, seed, empty, level, side, recorded list, heavy, pass inside
    {"N10PassL8", nullptr, 10, 37, 12, 8, ComputerPiece, nullptr, false, true},
    {"N10MidL9", nullptr, 10, 10, 40, 9, ComputerPiece, nullptr, true, false},
    {"N10MidL10", nullptr, 10, 11, 30, 10, UserPiece, nullptr, true, false},
    {"N12MidL8", "lg-12-p30-s2", 12, 0, 0, 8, ComputerPiece, nullptr, false, false},
    {"N12LateL9", "lg-12-p85-s1", 12, 0, 0, 9, UserPiece, nullptr, false, false},
    {"N12PassL9", nullptr, 12, 2, 14, 9, UserPiece, nullptr, false, true},
    // Two root moves leave the opponent no reply.
    {"N12NoReplyL9", nullptr, 12, 45, 12, 9, ComputerPiece, nullptr, false, true},
    {"N12LateL10", "lg-12-p85-s2", 12, 0, 0, 10, ComputerPiece, nullptr, true, false},
    {"N12MidL10", "lg-12-p30-s1", 12, 0, 0, 10, ComputerPiece,
     "(6,12)=18 (10,10)=20 (10,4)=20 (10,5)=20 (5,3)=20 (5,10)=24 (10,7)=24 "
     "(3,9)=24 (9,10)=26 (4,9)=25 (5,8)=25 (5,9)=26 (9,4)=26 (9,8)=26 "
     "(11,5)=25 (5,11)=25 (11,6)=25 (6,2)=25 (11,7)=25 (7,2)=25 (7,11)=25 ",
     true, false},
    {"N14MidL8", nullptr, 14, 14, 80, 8, UserPiece,
     "(14,3)=-26 (3,1)=-24 (14,4)=-8 (4,14)=4 (5,1)=3 (5,14)=3 (1,6)=8 "
     "(6,14)=7 (1,7)=7 (7,14)=7 (9,1)=7 (1,10)=18 (1,11)=17 (11,1)=17 "
     "(1,12)=18 (2,1)=17 (14,2)=17 (6,3)=17 (12,8)=17 (10,3)=17 (10,12)=17 "
     "(5,8)=17 (9,10)=17 (10,4)=17 (10,10)=17 (10,11)=17 (2,3)=17 (2,4)=17 "
     "(4,2)=17 (2,5)=17 (5,13)=17 (6,13)=17 (8,2)=17 (2,9)=17 (9,2)=17 "
     "(12,2)=17 (13,2)=17 ",
     false, false},
    {"N14PassL9", nullptr, 14, 5, 12, 9, ComputerPiece, nullptr, false, true},
    {"N14MidL10", nullptr, 14, 15, 30, 10, ComputerPiece,
     "(1,14)=20 (3,14)=19 (1,4)=20 (4,14)=19 (1,9)=19 (9,14)=19 (1,10)=19 "
     "(1,12)=19 (1,13)=19 (13,14)=20 (3,4)=19 (10,12)=19 (4,5)=19 (5,11)=19 "
     "(2,8)=19 (9,2)=19 (2,10)=19 (10,13)=19 ",
     false, false},
    {"N16LateL8", "lg-16-p85-s2", 16, 0, 0, 8, ComputerPiece, nullptr, true, false},
    {"N16LateL9", "lg-16-p85-s2", 16, 0, 0, 9, UserPiece, nullptr, true, false},
    {"N16MidL9", "lg-16-p50-s1", 16, 0, 0, 9, UserPiece,
     "(16,1)=18 (6,16)=17 (7,16)=17 (9,16)=17 (11,16)=18 (3,14)=17 (14,4)=17 "
     "(4,14)=17 (3,5)=17 (14,5)=17 (5,3)=17 (14,6)=17 (6,3)=17 (8,3)=17 "
     "(14,9)=17 (10,3)=17 (10,14)=17 (14,11)=17 (12,14)=17 (3,13)=17 (4,4)=17 "
     "(4,5)=17 (4,9)=17 (4,11)=17 (4,12)=17 (5,4)=17 (5,11)=17 (6,5)=17 "
     "(11,5)=18 (11,13)=17 (13,5)=17 (13,9)=17 (13,11)=17 (5,15)=17 (15,6)=17 "
     "(15,7)=17 (15,8)=17 (8,2)=17 (2,10)=17 (15,10)=17 (11,15)=17 ",
     true, false},
    {"N16PassL10", nullptr, 16, 81, 14, 10, UserPiece, nullptr, false, true},
    {"N16LateL10", "lg-16-p85-s2", 16, 0, 0, 10, ComputerPiece,
     "(6,16)=106 (16,10)=107 (11,16)=109 (1,12)=147 (12,16)=147 (16,13)=146 (13,1)=146 "
     "(16,15)=146 (8,14)=146 (10,4)=146 (7,15)=146 (8,15)=146 (2,12)=146 (12,15)=146 "
     "(15,15)=146 ",
     false, false},
    {"N20LateL8", "lg-20-p85-s1", 20, 0, 0, 8, UserPiece,
     "(1,3)=273 (4,20)=275 (1,6)=274 (20,6)=278 (1,7)=277 (7,20)=277 (1,8)=277 "
     "(8,1)=277 (8,20)=278 (1,10)=277 (12,1)=277 (1,13)=277 (13,1)=277 (13,20)=277 "
     "(14,1)=277 (15,20)=277 (16,1)=277 (20,17)=277 (3,3)=277 (8,3)=277 (17,3)=277 "
     "(5,5)=277 (5,16)=277 (11,4)=277 (17,4)=277 (2,4)=277 (19,4)=277 (19,5)=277 "
     "(5,2)=277 (6,2)=277 (8,2)=277 (19,9)=277 (10,19)=277 (14,2)=277 (2,17)=277 "
     "(18,19)=277 ",
     false, false},
    {"N20MidL8", "lg-20-p30-s1", 20, 0, 0, 8, ComputerPiece,
     "(18,9)=-10 (18,10)=-8 (10,3)=-8 (18,12)=-8 (18,13)=-6 (18,14)=-7 (18,16)=-6 "
     "(5,7)=-7 (5,8)=-6 (5,9)=-6 (5,11)=-7 (5,12)=-6 (5,13)=-7 (5,15)=-6 "
     "(5,16)=-6 (5,17)=-6 (6,7)=-6 (6,9)=-6 (6,10)=-7 (8,4)=-6 (8,11)=-2 "
     "(8,16)=-2 (8,17)=-2 (9,4)=-2 (9,5)=-3 (9,7)=-2 (9,17)=-2 (10,17)=-3 "
     "(11,9)=-3 (11,17)=-2 (13,6)=-2 (13,8)=-3 (14,6)=-2 (15,7)=-2 (16,11)=-2 "
     "(17,8)=-2 (18,19)=-3 ",
     true, false},
    {"N20PassL9", nullptr, 20, 66, 13, 9, ComputerPiece, nullptr, false, true},
    {"N20LateL10", nullptr, 20, 19, 30, 10, UserPiece,
     "(9,20)=339 (10,20)=338 (1,12)=342 (14,20)=341 (20,16)=341 (16,20)=341 (18,20)=341 "
     "(3,15)=341 (18,16)=341 (9,19)=341 (2,15)=341 (17,19)=341 ",
     false, false},
    {"N24LateL8", "lg-24-p85-s2", 24, 0, 0, 8, ComputerPiece,
     "(1,3)=-98 (3,1)=-90 (1,4)=-91 (4,1)=-91 (6,1)=-91 (24,8)=-91 (24,9)=-91 "
     "(1,10)=-90 (24,10)=-80 (1,11)=-80 (1,12)=-81 (14,24)=26 (24,15)=25 (3,3)=25 "
     "(3,6)=25 (6,3)=25 (6,22)=25 (3,7)=25 (3,10)=25 (22,12)=25 (22,14)=25 "
     "(4,19)=25 (5,18)=25 (6,19)=25 (6,20)=25 (6,21)=25 (7,20)=25 (8,16)=25 "
     "(21,16)=25 (2,3)=25 (3,2)=25 (6,23)=25 (23,7)=25 (7,23)=25 (23,8)=25 "
     "(23,12)=25 (2,17)=25 (2,18)=25 (19,23)=25 ",
     false, false},
    {"N24LateL9", nullptr, 24, 20, 40, 9, UserPiece,
     "(1,3)=-146 (24,3)=-147 (3,24)=-147 (24,4)=-147 (1,5)=-142 (24,6)=-142 (7,24)=-143 "
     "(24,8)=-143 (16,1)=-143 (24,19)=-143 (19,24)=-143 (1,20)=-143 (1,21)=-143 (1,2)=-130 "
     "(24,2)=-131 (4,22)=-131 (3,17)=-131 (3,18)=-131 (3,21)=-131 (21,3)=-131 (14,20)=-131 "
     "(3,23)=-131 (2,7)=-131 (13,23)=-131 (2,19)=-131 (2,23)=-131 (23,2)=-131 ",
     true, false},
    {"N24MidL8", "lg-24-p30-s2", 24, 0, 0, 8, UserPiece,
     "(16,1)=31 (10,3)=30 (11,3)=30 (11,22)=31 (15,3)=30 (5,16)=30 (5,17)=30 "
     "(5,18)=31 (6,8)=31 (6,9)=31 (6,11)=30 (6,14)=31 (6,17)=30 (7,6)=30 "
     "(7,7)=30 (7,9)=30 (7,10)=30 (7,11)=30 (7,13)=30 (7,15)=30 (7,16)=30 "
     "(7,17)=31 (8,9)=30 (8,10)=30 (8,12)=30 (9,21)=30 (10,4)=30 (10,5)=30 "
     "(10,19)=30 (11,19)=30 (13,5)=30 (13,19)=30 (13,20)=30 (13,21)=30 (14,5)=30 "
     "(14,6)=30 (14,21)=31 (15,5)=30 (15,20)=30 (16,19)=30 (17,5)=30 (17,7)=30 "
     "(17,12)=30 (17,13)=30 (18,5)=30 (18,8)=30 (18,21)=30 (19,9)=30 (19,11)=30 "
     "(19,12)=30 (19,20)=30 (19,21)=30 (20,9)=30 (21,6)=30 (21,8)=30 (13,2)=30 "
     "(14,2)=30 ",
     true, false},
    {"N24PassL10", nullptr, 24, 164, 12, 10, ComputerPiece, nullptr, false, true},
};

std::string RowName(const ::testing::TestParamInfo<TLargeRow>& row)
{
    return row.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Rows, LargeExactness, ::testing::ValuesIn(LargeRows), RowName);

// The recorded lists against the plain search, which takes minutes on some
// of them; run by hand.
class LargeRecorded : public LargeExactness {};

TEST_P(LargeRecorded, DISABLED_RecordedListIsThePlainSearchs)
{
    EXPECT_EQ(PlainSearch().Roots, GetParam().Recorded);
}

std::vector<TLargeRow> RecordedRows()
{
    std::vector<TLargeRow> rows;
    for (const TLargeRow& row : LargeRows)
        if (row.Recorded != nullptr)
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, LargeRecorded, ::testing::ValuesIn(RecordedRows()), RowName);

}  // namespace
