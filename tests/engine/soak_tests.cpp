// Many games on every board size, mixing random moves with searches at every
// level, for either side: after each search the move is legal and the boards
// are as they must be.
#include "exact_value.h"
#include "random_play.h"
#include "reversi.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool BorderIntact(const TFieldState& board)
{
    const int last = board.Dim() - 1;
    for (int k = 0; k <= last; ++k)
        if (board[k][0] != BorderCell || board[k][last] != BorderCell || board[0][k] != BorderCell ||
            board[last][k] != BorderCell)
            return false;
    return true;
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, SearchedGamesKeepTheBoardSound)
{
    const int n = GetParam();
    // Deep searches on the large boards take long with this plain search;
    // they keep to the levels that finish quickly there.
    const std::int32_t highest = n <= 8 ? 8 : n <= 12 ? 6 : n <= 16 ? 5 : 4;
    const int games = n <= 8 ? 8 : 3;
    TRandom random(1000 + n);
    TReversi engine(random);
    for (int game = 0; game < games; ++game) {
        engine.SetSize(n);
        engine.SetInitialPosition(game % 3 - 1);
        std::int32_t s = game % 2 ? ComputerPiece : UserPiece;
        int passes = 0;
        while (passes < 2) {
            if (random.Random() < 0.5) {
                passes = PlayRandomMove(engine, random, s) ? 0 : passes + 1;
                s = -s;
                continue;
            }
            const std::int32_t level = -3 + random.Random(highest + 4);
            const TFieldState before = engine.Field;
            std::int32_t c = 0;
            std::int32_t r = 0;
            const bool found = engine.FindMove(c, r, level, s);
            ASSERT_EQ(found, engine.HasLegalMove(s)) << "level " << level;
            ASSERT_TRUE(engine.Field == before) << "level " << level;
            ASSERT_TRUE(engine.WorkField == engine.Field) << "level " << level;
            ASSERT_TRUE(BorderIntact(engine.WorkField));
            if (n <= 6 && level <= 6 && level != 0 && level != 1 && found) {
                ASSERT_TRUE(RootValuesMatchMinimax(engine, level < 0)) << "level " << level;
            }
            if (found) {
                ASSERT_TRUE(engine.TryPlayMove(c, r, s)) << "level " << level << " move " << c << "," << r;
                passes = 0;
            } else {
                ++passes;
            }
            s = -s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Soak, ::testing::Range(4, 25),
                         [](const auto& row) { return "N" + std::to_string(row.param); });

}  // namespace
