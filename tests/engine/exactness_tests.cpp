// The fast search against the plain reference search: for the same position,
// level, side and random seed, the same root moves in the same order with the
// same values, and the same chosen move.
#include "random_play.h"
#include "reversi.h"
#include "root_text.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct ExactnessCase {
    int size;
    bool vector;  // the fast search may use vector instructions
};

class Exactness : public ::testing::TestWithParam<ExactnessCase> {};

TEST_P(Exactness, SameRootValuesAsThePlainSearch)
{
    const int n = GetParam().size;
    const std::int32_t highest = n == 8 ? 11 : 9;
    TRandom positions(5000 + n);
    TRandom plainRandom(1);
    TRandom fastRandom(1);
    TReversi plain(plainRandom);
    TReversi fast(fastRandom);
    plain.UsePlainSearch = true;
    fast.UseVectorInstructions = GetParam().vector;

    // The reference gives up on a position that takes it too long; the
    // position is then left out.
    bool stop = false;
    int calls = 0;
    plain.StopFlag = &stop;
    plain.OnProcessMessages = [&] { stop = ++calls > 20000; };

    std::array<int, 15> compared{};  // per level -3 .. 11
    for (int sample = 0; sample < 200; ++sample) {
        // A position from a random game stopped anywhere, the side to move at
        // random; deep levels on the larger boards late in the game, where the
        // reference finishes.
        const std::int32_t level = -3 + positions.Random(highest + 4);
        const int empty = level >= 8 && n >= 10 ? 4 + positions.Random(13)
                          : level >= 6 && n >= 10
                              ? 10 + positions.Random(12)
                              : static_cast<int>(positions.Random() * positions.Random() * (n * n - 4));
        PlayRandomGame(plain, positions, n, empty);
        const std::int32_t side = positions.Random() < 0.5 ? ComputerPiece : UserPiece;

        const std::uint64_t seed = 77 + sample;
        plainRandom.Seed(seed);
        stop = false;
        calls = 0;
        std::int32_t pc = 0, pr = 0;
        const bool plainFound = plain.FindMove(pc, pr, level, side);
        if (stop)
            continue;

        fast.SetSize(n);
        fast.Field = plain.Field;
        fastRandom.Seed(seed);
        std::int32_t fc = 0, fr = 0;
        const bool fastFound = fast.FindMove(fc, fr, level, side);
        ASSERT_EQ(fastFound, plainFound);
        ASSERT_EQ(RootText(fast.RootValues), RootText(plain.RootValues))
            << "size " << n << " level " << level << " side " << side << " empty " << plain.CountCells(0);
        ASSERT_EQ(fc, pc);
        ASSERT_EQ(fr, pr);
        ASSERT_TRUE(fast.WorkField == fast.Field);
        ++compared[level + 3];
    }
    int total = 0;
    for (int c : compared)
        total += c;
    EXPECT_GT(total, 100) << "too few positions compared";
}

// Positions where a move leaves the opponent without a reply, so that a root
// move's node passes at once, at every depth.
TEST(ExactnessAtPasses, RootMovesAfterWhichTheOpponentMustPass)
{
    TRandom positions(99);
    TRandom plainRandom(1);
    TRandom fastRandom(1);
    TReversi plain(plainRandom);
    TReversi fast(fastRandom);
    TReversi probe(positions);
    plain.UsePlainSearch = true;
    int found = 0;
    for (int game = 0; game < 3000 && found < 60; ++game) {
        const int n = 6 + 2 * (game % 2);
        const std::int32_t side = PlayRandomGame(plain, positions, n, 4 + game % 12);
        // Some move of the side to move leaves the opponent without a move.
        bool passAfterMove = false;
        int moves = 0;
        for (int c = 1; c <= n; ++c) {
            for (int r = 1; r <= n; ++r) {
                if (!plain.IsLegalMove(c, r, side))
                    continue;
                ++moves;
                probe.SetSize(n);
                probe.Field = plain.Field;
                probe.PlayMove(c, r, side);
                passAfterMove = passAfterMove || !probe.HasLegalMove(-side);
            }
        }
        if (!passAfterMove || moves < 2)
            continue;
        ++found;
        fast.SetSize(n);
        fast.Field = plain.Field;
        for (std::int32_t level = 2; level <= 9; ++level) {
            std::int32_t c = 0, r = 0;
            plainRandom.Seed(level);
            fastRandom.Seed(level);
            plain.FindMove(c, r, level, side);
            fast.FindMove(c, r, level, side);
            ASSERT_EQ(RootText(fast.RootValues), RootText(plain.RootValues)) << "level " << level;
        }
    }
    EXPECT_GE(found, 30);
}

// Every size, and 8 x 8 once more the way processors without the vector
// instructions search it.
std::vector<ExactnessCase> ExactnessCases()
{
    std::vector<ExactnessCase> cases;
    for (int n = 4; n <= 24; ++n)
        cases.push_back({n, true});
    cases.push_back({8, false});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sizes, Exactness, ::testing::ValuesIn(ExactnessCases()), [](const auto& row) {
    return "N" + std::to_string(row.param.size) + (row.param.vector ? "" : "WithoutVectors");
});

}  // namespace
