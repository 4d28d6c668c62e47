// Every legal move's own value, for the player who wants to compare them. The
// thinking search bounds each root move by the best before it, so a move it
// rejects may get a value above its true one; here each move's reply node gets
// no bound, which makes it return the exact minimum over all replies, and the
// fast search works that out as it does for the computer's moves. Every move
// is asked for with the same bound, so the moves the other threads value
// ahead of the loop are all taken as they come.
#include "reversi.h"

#include "fast_search.h"

#include <algorithm>

std::vector<TRootValue> TReversi::MoveValues(std::int32_t Level, std::int32_t s,
                                             const std::function<void(const TRootValue&, int done, int legal)>& OnValue)
{
    std::vector<TRootValue> values;
    Level = std::max(Level, 2);
    // 1. The working board, the side, the order and the weights, as FindMove
    // sets them up.
    CopyField(WorkField, Field);
    Side = s;
    BuildMoveOrder();
    SetWeights(Level);
    // 2. The depth the computer would search this position at.
    int legal = 0;
    bool endgame = false;
    const std::int32_t d = ThinkingDepth(Level, legal, endgame);
    AllocateFlipLists(d);
    SearchDepth = d;
    SearchEndgame = endgame;
    NodeCount = 0;
    BeginFastSearch(d);
    if (m_fastChildren)
        m_fast->BeginRoot(*this, d);
    // 3. Each move with the lowest bound there is: its exact value.
    int done = 0;
    for (int i = 1; i <= OrderCount && !Stopped(); ++i) {
        const std::int32_t c = OrderColumns[i];
        const std::int32_t r = OrderRows[i];
        if (!TryMove(c, r, d, Side))
            continue;
        std::int32_t v = MinValue(false, d, -NoValue);
        if (!endgame)
            CornerPenalty(c, r, v);
        UndoMove(c, r, d);
        if (Stopped())
            break;
        values.push_back(TRootValue{c, r, v});
        ++done;
        if (OnValue)
            OnValue(values.back(), done, legal);
    }
    if (m_fastChildren) {
        m_fast->End();
        NodeCount += m_fast->Nodes();
    }
    m_fastChildren = false;
    return values;
}
