// The bit rows' moves against a walk along each direction, on random boards
// of every side and density, where runs reach the edges and the corners and
// wrap nowhere.
#include "row_board.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using RowBoardCells::TRows;

bool Has(const TRows& rows, int r, int c)
{
    return r >= 1 && r <= RowBoardCells::MaxSide && c >= 1 && c <= RowBoardCells::MaxSide &&
           (rows.Row[r] >> c & 1) != 0;
}

// Whether a piece of p on the empty cell (r, c) of a board of side n
// captures anything, cell by cell.
bool WalkedMove(const TRows& p, const TRows& o, int n, int r, int c)
{
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0)
                continue;
            int rr = r + dr;
            int cc = c + dc;
            int run = 0;
            for (; rr >= 1 && rr <= n && cc >= 1 && cc <= n && Has(o, rr, cc); rr += dr, cc += dc)
                ++run;
            if (run > 0 && rr >= 1 && rr <= n && cc >= 1 && cc <= n && Has(p, rr, cc))
                return true;
        }
    }
    return false;
}

TEST(RowBoardMoves, AgreeWithAWalkOnEverySide)
{
    std::mt19937_64 random(15);
    int moves = 0;
    for (int n = 4; n <= RowBoardCells::MaxSide; ++n) {
        TRows cells{};
        for (int r = 1; r <= n; ++r)
            cells.Row[r] = ((std::uint32_t(1) << n) - 1) << 1;
        for (int i = 0; i < 400; ++i) {
            // Boards from nearly empty to nearly full, either side dominant.
            const int fill = i % 17;
            const int share = (i / 17) % 9;
            TRows p{};
            TRows o{};
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    if (static_cast<int>(random() % 16) < fill)
                        (static_cast<int>(random() % 8) < share ? p : o).Row[r] |= std::uint32_t(1) << c;
            TRows found{};
            RowBoardCells::Moves(p, o, cells, n, found);
            for (int r = 0; r < RowBoardCells::RowRoom; ++r) {
                for (int c = 0; c < 32; ++c) {
                    const bool empty = r >= 1 && r <= n && c >= 1 && c <= n && !Has(p, r, c) && !Has(o, r, c);
                    const bool expected = empty && WalkedMove(p, o, n, r, c);
                    ASSERT_EQ((found.Row[r] >> c & 1) != 0, expected)
                        << "side " << n << " board " << i << " row " << r << " column " << c;
                    moves += expected;
                }
            }
        }
    }
    EXPECT_GT(moves, 100000);
}

}  // namespace
