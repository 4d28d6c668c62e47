// The scores of the working board, always from the point of view of Side.
#include "reversi.h"

#include <cstdlib>

void TReversi::SetWeights(std::int32_t Level)
{
    const int n = Size;
    // 1. The empty cells less the level's look-ahead.
    const std::int32_t e = CountCells(EmptyCell) - std::abs(Level);
    if (e > (2 * n * n) / 3) {
        // 2. Opening.
        CornerWeight = 4 * n;
        PenaltyWeight = 3 * n;
        EdgeWeight = 2 * n;
    } else if (e > (n * n) / 3) {
        // 3. Middle game.
        CornerWeight = 2 * n;
        PenaltyWeight = 2 * n;
        EdgeWeight = n;
    } else {
        // 4. Late game.
        CornerWeight = n;
        PenaltyWeight = (3 * n) / 2;
        EdgeWeight = n / 2;
    }
}

std::int32_t TReversi::Evaluate() const
{
    const TFieldState& f = WorkField;
    const int n = f.Dim() - 2;
    std::int32_t sum = 0;
    // 1. Interior pieces: +v when enclosed, -v on the frontier.
    for (int c = 2; c <= n - 1; ++c) {
        for (int r = 2; r <= n - 1; ++r) {
            const std::int32_t v = f[c][r];
            if (v == EmptyCell)
                continue;
            bool frontier = false;
            for (int d = 0; d < 8 && !frontier; ++d)
                frontier = f[c + Directions[d]][r + Directions[d + 8]] == EmptyCell;
            sum += frontier ? -v : v;
        }
    }
    // 2. Edge cells other than the corners.
    for (int i = 2; i <= n - 1; ++i)
        sum += EdgeWeight * (f[i][1] + f[i][n] + f[1][i] + f[n][i]);
    // 3. Corners.
    sum += CornerWeight * (f[1][1] + f[1][n] + f[n][1] + f[n][n]);
    // 4. For Side.
    return sum * Side;
}

std::int32_t TReversi::MaterialBalance() const
{
    const TFieldState& f = WorkField;
    const int n = f.Dim() - 2;
    std::int32_t sum = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            sum += f[c][r];
    return sum * Side;
}

void TReversi::CornerPenalty(std::int32_t Column, std::int32_t Row, std::int32_t& Value) const
{
    const int n = WorkField.Dim() - 2;
    const int corners[4][2] = {{1, 1}, {1, n}, {n, 1}, {n, n}};
    for (const auto& corner : corners) {
        const int cc = corner[0];
        const int cr = corner[1];
        if (WorkField[cc][cr] != EmptyCell)
            continue;
        // A neighbour of an empty corner costs the same for either side.
        if (std::abs(Column - cc) <= 1 && std::abs(Row - cr) <= 1 && !(Column == cc && Row == cr))
            Value -= PenaltyWeight;
    }
}
