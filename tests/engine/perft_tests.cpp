// The number of lines of play from the 8 x 8 start, walked with TryMove and
// UndoMove: a rule fault anywhere changes these counts.
#include "board_text.h"
#include "reversi.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Lines of play of the given depth from WorkField with side s to move. A pass
// takes one ply; a finished game ends its line early and counts once.
std::uint64_t CountLines(TReversi& engine, int depth, std::int32_t s, bool passed)
{
    if (depth == 0)
        return 1;
    const int n = engine.Size;
    std::uint64_t lines = 0;
    bool moved = false;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!engine.TryMove(c, r, depth, s))
                continue;
            moved = true;
            lines += CountLines(engine, depth - 1, -s, false);
            engine.UndoMove(c, r, depth);
        }
    }
    if (moved)
        return lines;
    return passed ? 1 : CountLines(engine, depth - 1, -s, true);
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
    for (int depth = 1; depth <= 9; ++depth)
        EXPECT_EQ(CountLines(engine, depth, 1, false), expected[depth]) << depth;
    EXPECT_TRUE(engine.WorkField == engine.Field);
}

}  // namespace
