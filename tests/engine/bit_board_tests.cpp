// The 8 x 8 board's moves and captures: both ways of finding them against a walk along
// each direction, on random boards of every density, where runs reach the
// edges and wrap nowhere.
#include "bit_board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// The pieces of o that a piece of p on `square` captures, cell by cell.
std::uint64_t WalkedFlips(int square, std::uint64_t p, std::uint64_t o)
{
    std::uint64_t all = 0;
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0)
                continue;
            std::uint64_t run = 0;
            int c = square % 8 + dc;
            int r = square / 8 + dr;
            for (; c >= 0 && c < 8 && r >= 0 && r < 8; c += dc, r += dr) {
                const std::uint64_t bit = std::uint64_t(1) << (r * 8 + c);
                if (o & bit) {
                    run |= bit;
                    continue;
                }
                if (p & bit)
                    all |= run;
                break;
            }
        }
    }
    return all;
}

TEST(BitBoardMoves, BothWaysAgreeWithAWalk)
{
    std::mt19937_64 random(8);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        // Boards from nearly empty to nearly full, either side dominant.
        const int fill = i % 17;
        const int share = (i / 17) % 9;
        std::uint64_t p = 0;
        std::uint64_t o = 0;
        for (int square = 0; square < 64; ++square) {
            const std::uint64_t bit = std::uint64_t(1) << square;
            if (static_cast<int>(random() % 16) < fill)
                (static_cast<int>(random() % 8) < share ? p : o) |= bit;
        }
        std::uint64_t moves = 0;
        for (int square = 0; square < 64; ++square) {
            if (((p | o) >> square) & 1)
                continue;
            if (WalkedFlips(square, p, o) != 0)
                moves |= std::uint64_t(1) << square;
            const std::uint64_t expected = WalkedFlips(square, p, o);
            ASSERT_EQ(BitBoardCells::Flips(square, p, o), expected) << square << " " << p << " " << o;
            if (ProcessorHasVectorInstructions()) {
                ASSERT_EQ(BitBoardCells::VectorFlips(square, p, o), expected) << square << " " << p << " " << o;
            }
            ++checked;
        }
        ASSERT_EQ(BitBoardCells::Moves(p, o), moves) << p << " " << o;
        if (ProcessorHasVectorInstructions()) {
            ASSERT_EQ(BitBoardCells::VectorMoves(p, o), moves) << p << " " << o;
        }
    }
    EXPECT_GT(checked, 500000);
}

}  // namespace
