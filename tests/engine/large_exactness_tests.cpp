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
// the tree. The recorded lists were checked against the plain search once.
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
     "(3,9)=24 (9,10)=26 (4,9)=24 (5,8)=24 (5,9)=26 (9,4)=26 (9,8)=26 "
     "(11,5)=19 (5,11)=14 (11,6)=22 (6,2)=16 (11,7)=16 (7,2)=18 (7,11)=17 ",
     true, false},
    {"N14MidL8", nullptr, 14, 14, 80, 8, UserPiece,
     "(14,3)=-26 (3,1)=-24 (14,4)=-8 (4,14)=4 (5,1)=-22 (5,14)=-2 (1,6)=8 "
     "(6,14)=-2 (1,7)=-54 (7,14)=4 (9,1)=-18 (1,10)=18 (1,11)=0 (11,1)=-22 "
     "(1,12)=18 (2,1)=-16 (14,2)=-62 (6,3)=-27 (12,8)=-33 (10,3)=-35 (10,12)=-39 "
     "(5,8)=-23 (9,10)=-33 (10,4)=-27 (10,10)=-37 (10,11)=-37 (2,3)=-31 (2,4)=-33 "
     "(4,2)=-25 (2,5)=-35 (5,13)=-37 (6,13)=-35 (8,2)=-29 (2,9)=-35 (9,2)=-37 "
     "(12,2)=-35 (13,2)=-77 ",
     false, false},
    {"N14PassL9", nullptr, 14, 5, 12, 9, ComputerPiece, nullptr, false, true},
    {"N14MidL10", nullptr, 14, 15, 30, 10, ComputerPiece,
     "(1,14)=20 (3,14)=1 (1,4)=20 (4,14)=10 (1,9)=8 (9,14)=8 (1,10)=13 "
     "(1,12)=13 (1,13)=-26 (13,14)=20 (3,4)=6 (10,12)=2 (4,5)=6 (5,11)=11 "
     "(2,8)=6 (9,2)=12 (2,10)=0 (10,13)=-6 ",
     false, false},
    {"N16LateL8", "lg-16-p85-s2", 16, 0, 0, 8, ComputerPiece, nullptr, true, false},
    {"N16LateL9", "lg-16-p85-s2", 16, 0, 0, 9, UserPiece, nullptr, true, false},
    {"N16MidL9", "lg-16-p50-s1", 16, 0, 0, 9, UserPiece,
     "(16,1)=18 (6,16)=-9 (7,16)=-13 (9,16)=-50 (11,16)=18 (3,14)=8 (14,4)=12 "
     "(4,14)=13 (3,5)=-131 (14,5)=10 (5,3)=12 (14,6)=10 (6,3)=10 (8,3)=10 "
     "(14,9)=10 (10,3)=10 (10,14)=3 (14,11)=10 (12,14)=10 (3,13)=5 (4,4)=10 "
     "(4,5)=12 (4,9)=12 (4,11)=12 (4,12)=3 (5,4)=10 (5,11)=6 (6,5)=15 "
     "(11,5)=18 (11,13)=14 (13,5)=12 (13,9)=12 (13,11)=10 (5,15)=12 (15,6)=10 "
     "(15,7)=10 (15,8)=8 (8,2)=10 (2,10)=-6 (15,10)=7 (11,15)=-18 ",
     true, false},
    {"N16PassL10", nullptr, 16, 81, 14, 10, UserPiece, nullptr, false, true},
    {"N16LateL10", "lg-16-p85-s2", 16, 0, 0, 10, ComputerPiece,
     "(6,16)=106 (16,10)=107 (11,16)=109 (1,12)=147 (12,16)=147 (16,13)=105 (13,1)=142 "
     "(16,15)=107 (8,14)=124 (10,4)=134 (7,15)=120 (8,15)=120 (2,12)=138 (12,15)=124 "
     "(15,15)=71 ",
     false, false},
    {"N20LateL8", "lg-20-p85-s1", 20, 0, 0, 8, UserPiece,
     "(1,3)=273 (4,20)=275 (1,6)=249 (20,6)=278 (1,7)=275 (7,20)=277 (1,8)=263 "
     "(8,1)=237 (8,20)=278 (1,10)=273 (12,1)=263 (1,13)=269 (13,1)=263 (13,20)=265 "
     "(14,1)=255 (15,20)=261 (16,1)=255 (20,17)=269 (3,3)=252 (8,3)=249 (17,3)=252 "
     "(5,5)=259 (5,16)=269 (11,4)=257 (17,4)=252 (2,4)=250 (19,4)=250 (19,5)=244 "
     "(5,2)=252 (6,2)=250 (8,2)=250 (19,9)=276 (10,19)=206 (14,2)=250 (2,17)=264 "
     "(18,19)=258 ",
     false, false},
    {"N20MidL8", "lg-20-p30-s1", 20, 0, 0, 8, ComputerPiece,
     "(18,9)=-10 (18,10)=-8 (10,3)=-8 (18,12)=-8 (18,13)=-6 (18,14)=-8 (18,16)=-6 "
     "(5,7)=-10 (5,8)=-6 (5,9)=-6 (5,11)=-8 (5,12)=-6 (5,13)=-8 (5,15)=-6 "
     "(5,16)=-6 (5,17)=-6 (6,7)=-6 (6,9)=-6 (6,10)=-14 (8,4)=-6 (8,11)=-2 "
     "(8,16)=-2 (8,17)=-2 (9,4)=-2 (9,5)=-4 (9,7)=-2 (9,17)=-2 (10,17)=-4 "
     "(11,9)=-4 (11,17)=-2 (13,6)=-2 (13,8)=-4 (14,6)=-2 (15,7)=-2 (16,11)=-2 "
     "(17,8)=-2 (18,19)=-43 ",
     true, false},
    {"N20PassL9", nullptr, 20, 66, 13, 9, ComputerPiece, nullptr, false, true},
    {"N20LateL10", nullptr, 20, 19, 30, 10, UserPiece,
     "(9,20)=339 (10,20)=337 (1,12)=342 (14,20)=317 (20,16)=169 (16,20)=309 (18,20)=316 "
     "(3,15)=310 (18,16)=225 (9,19)=314 (2,15)=310 (17,19)=337 ",
     false, false},
    {"N24LateL8", "lg-24-p85-s2", 24, 0, 0, 8, ComputerPiece,
     "(1,3)=-98 (3,1)=-90 (1,4)=-106 (4,1)=-106 (6,1)=-98 (24,8)=-123 (24,9)=-104 "
     "(1,10)=-90 (24,10)=-80 (1,11)=-80 (1,12)=-102 (14,24)=26 (24,15)=12 (3,3)=-5 "
     "(3,6)=-5 (6,3)=-11 (6,22)=-3 (3,7)=-7 (3,10)=8 (22,12)=11 (22,14)=5 "
     "(4,19)=-3 (5,18)=-12 (6,19)=-2 (6,20)=-18 (6,21)=-3 (7,20)=-7 (8,16)=4 "
     "(21,16)=21 (2,3)=-5 (3,2)=1 (6,23)=-3 (23,7)=1 (7,23)=-1 (23,8)=13 "
     "(23,12)=7 (2,17)=-14 (2,18)=6 (19,23)=9 ",
     false, false},
    {"N24LateL9", nullptr, 24, 20, 40, 9, UserPiece,
     "(1,3)=-146 (24,3)=-216 (3,24)=-182 (24,4)=-158 (1,5)=-142 (24,6)=-142 (7,24)=-194 "
     "(24,8)=-146 (16,1)=-162 (24,19)=-162 (19,24)=-194 (1,20)=-212 (1,21)=-212 (1,2)=-130 "
     "(24,2)=-228 (4,22)=-197 (3,17)=-179 (3,18)=-199 (3,21)=-199 (21,3)=-189 (14,20)=-199 "
     "(3,23)=-203 (2,7)=-255 (13,23)=-201 (2,19)=-201 (2,23)=-257 (23,2)=-273 ",
     true, false},
    {"N24MidL8", "lg-24-p30-s2", 24, 0, 0, 8, UserPiece,
     "(16,1)=31 (10,3)=29 (11,3)=13 (11,22)=31 (15,3)=29 (5,16)=29 (5,17)=3 "
     "(5,18)=31 (6,8)=31 (6,9)=31 (6,11)=1 (6,14)=31 (6,17)=3 (7,6)=9 "
     "(7,7)=3 (7,9)=5 (7,10)=5 (7,11)=9 (7,13)=5 (7,15)=3 (7,16)=3 "
     "(7,17)=31 (8,9)=25 (8,10)=7 (8,12)=11 (9,21)=3 (10,4)=27 (10,5)=27 "
     "(10,19)=5 (11,19)=11 (13,5)=29 (13,19)=7 (13,20)=3 (13,21)=3 (14,5)=-2 "
     "(14,6)=23 (14,21)=31 (15,5)=25 (15,20)=3 (16,19)=7 (17,5)=5 (17,7)=13 "
     "(17,12)=27 (17,13)=15 (18,5)=3 (18,8)=3 (18,21)=3 (19,9)=5 (19,11)=3 "
     "(19,12)=3 (19,20)=3 (19,21)=3 (20,9)=3 (21,6)=29 (21,8)=3 (13,2)=-2 "
     "(14,2)=-55 ",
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
