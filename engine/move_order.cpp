// The fixed order in which the search tries moves: corners and edges first,
// the corners' diagonal neighbours last.
#include "reversi.h"

#include <cassert>

void TReversi::BuildMoveOrder()
{
    const int n = Size;
    OrderCount = 0;
    // Room for every cell once (1-based). The groups below name some centre
    // cells on the smallest boards, some more than once; AddToMoveOrder keeps
    // each cell once, so a position with empty centre cells cannot overflow.
    OrderColumns.assign(n * n + 1, 0);
    OrderRows.assign(n * n + 1, 0);
    m_listed.assign(static_cast<std::size_t>(n + 2) * (n + 2), false);

    // 1. Corners.
    AddToMoveOrder(1, 1);
    AddToMoveOrder(1, n);
    AddToMoveOrder(n, 1);
    AddToMoveOrder(n, n);
    // 2. Outer edge.
    for (int k = 3; k <= n - 2; ++k) {
        AddToMoveOrder(1, k);
        AddToMoveOrder(n, k);
        AddToMoveOrder(k, 1);
        AddToMoveOrder(k, n);
    }
    // 3. Edge cells next to a corner.
    AddToMoveOrder(1, 2);
    AddToMoveOrder(2, 1);
    AddToMoveOrder(2, n);
    AddToMoveOrder(1, n - 1);
    AddToMoveOrder(n - 1, 1);
    AddToMoveOrder(n, 2);
    AddToMoveOrder(n - 1, n);
    AddToMoveOrder(n, n - 1);
    // 4. Third-ring corners.
    AddToMoveOrder(3, 3);
    AddToMoveOrder(3, n - 2);
    AddToMoveOrder(n - 2, 3);
    AddToMoveOrder(n - 2, n - 2);
    // 5. Third ring.
    for (int k = 4; k <= n - 3; ++k) {
        AddToMoveOrder(3, k);
        AddToMoveOrder(n - 2, k);
        AddToMoveOrder(k, 3);
        AddToMoveOrder(k, n - 2);
    }
    // 6. Inner cells, without the four centre cells.
    const int h = n / 2;
    for (int i = 4; i <= n - 3; ++i)
        for (int j = 4; j <= n - 3; ++j)
            if (!(i >= h && i <= h + 1 && j >= h && j <= h + 1))
                AddToMoveOrder(i, j);
    // 7. Second ring.
    for (int k = 3; k <= n - 2; ++k) {
        AddToMoveOrder(2, k);
        AddToMoveOrder(n - 1, k);
        AddToMoveOrder(k, 2);
        AddToMoveOrder(k, n - 1);
    }
    // 8. Diagonal neighbours of the corners.
    AddToMoveOrder(2, 2);
    AddToMoveOrder(2, n - 1);
    AddToMoveOrder(n - 1, 2);
    AddToMoveOrder(n - 1, n - 1);
    // 9. The centre cells come last. In a game they always hold pieces; on a
    // position set up by hand they may be empty, and then they must still be
    // found, or the search would miss a legal move.
    AddToMoveOrder(h, h);
    AddToMoveOrder(h, h + 1);
    AddToMoveOrder(h + 1, h);
    AddToMoveOrder(h + 1, h + 1);
}

void TReversi::AddToMoveOrder(std::int32_t Column, std::int32_t Row)
{
    assert(Column >= 1 && Column <= Size && Row >= 1 && Row <= Size);
    if (Field[Column][Row] != EmptyCell)
        return;
    const std::size_t cell = static_cast<std::size_t>(Column) * (Size + 2) + Row;
    if (m_listed[cell])
        return;
    m_listed[cell] = true;
    assert(static_cast<std::size_t>(OrderCount) + 1 < OrderColumns.size());
    ++OrderCount;
    OrderColumns[OrderCount] = Column;
    OrderRows[OrderCount] = Row;
}
