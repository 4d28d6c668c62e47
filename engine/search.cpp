// The computer's move search: random, greedy, losing and thinking levels.
#include "reversi.h"

#include "fast_search.h"
#include "remaining_plies.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace {

// The depth of the root's moves at which every line of play from a root with
// e empty cells ends before the depth runs out: the root is a node one ply
// above its moves. A deeper search changes no value.
std::int32_t GameLength(std::int32_t e)
{
    return RemainingPlies(e, false) - 1;
}

}  // namespace

void TReversi::AllocateFlipLists(std::int32_t Depth)
{
    const std::size_t plies = static_cast<std::size_t>(Depth) + 2;
    const std::size_t room = 4 * static_cast<std::size_t>(WorkField.Dim() - 2) + 1;
    // Plies 0 .. Depth + 1, each with room for 4·N cells, 1-based. The lists
    // of earlier searches are kept, so a search allocates only when it goes
    // deeper or the board is larger than before.
    if (FlipLists.size() < plies)
        FlipLists.resize(plies);
    for (std::vector<TCellPos>& list : FlipLists)
        if (list.size() < room)
            list.resize(room);
    if (FlipCounts.size() < plies)
        FlipCounts.resize(plies);
}

bool TReversi::FindMove(std::int32_t& Column, std::int32_t& Row, std::int32_t Level, std::int32_t s)
{
    // Levels below the lowest losing level play as that level.
    Level = std::max(Level, LowestLevel);
    // 1. The working board and the side of the search.
    CopyField(WorkField, Field);
    Side = s;
    // 2. The move order.
    BuildMoveOrder();
    // 3. The flip lists, never deeper than the game can go.
    const std::int32_t empty = CountCells(EmptyCell);
    AllocateFlipLists(std::min(std::abs(Level), GameLength(empty)));
    // 4. The weights.
    SetWeights(Level);
    RootValues.clear();
    RootValues.reserve(OrderCount);
    SearchDepth = Level < 0 ? std::min(-Level, GameLength(empty)) : std::min(Level, 1);
    SearchEndgame = false;
    NodeCount = 0;
    // 5. Choose by level.
    bool found;
    if (Level < 0)
        found = FindLosingMove(Column, Row, SearchDepth);
    else if (Level == 0)
        found = FindRandomMove(Column, Row);
    else if (Level == 1)
        found = FindGreedyMove(Column, Row);
    else
        found = FindThinkingMove(Column, Row, Level);
    if (m_fastChildren) {
        m_fast->End();
        NodeCount += m_fast->Nodes();
    }
    m_fastChildren = false;
    return found;
}

void TReversi::ForgetSearches()
{
    m_fast->Forget();
}

void TReversi::SetSearchThreads(int threads)
{
    m_fast->SetThreads(threads);
}

int TReversi::SearchThreads() const
{
    return m_fast->Threads();
}

void TReversi::BeginFastSearch(std::int32_t Depth)
{
    m_fastChildren = !UsePlainSearch;
    if (m_fastChildren)
        m_fast->Begin(*this, Depth);
}

bool TReversi::FindLosingMove(std::int32_t& Column, std::int32_t& Row, std::int32_t p)
{
    const int n = WorkField.Dim() - 2;
    bool found = false;
    BeginFastSearch(p);
    // 1. Nothing found yet.
    std::int32_t best = NoValue;
    // 2. Every move gets its full value; the lowest wins.
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!TryMove(c, r, p, Side))
                continue;
            std::int32_t v = MinValue(false, p, -NoValue);
            CornerPenalty(c, r, v);
            RootValues.push_back(TRootValue{c, r, v});
            if (v < best || (v == best && m_random.Random() > 0.5)) {
                best = v;
                Column = c;
                Row = r;
                found = true;
            }
            UndoMove(c, r, p);
        }
    }
    return found;
}

bool TReversi::FindRandomMove(std::int32_t& Column, std::int32_t& Row)
{
    const int n = WorkField.Dim() - 2;
    // 1. The number of legal moves.
    int legal = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (IsLegalMove(c, r, Side))
                ++legal;
    // 2. The first legal move, replaced by each later one with chance 1/L.
    bool found = false;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!TryMove(c, r, 0, Side))
                continue;
            if (!found || m_random.Random() < 1.0 / legal) {
                Column = c;
                Row = r;
                found = true;
            }
            UndoMove(c, r, 0);
        }
    }
    return found;
}

bool TReversi::FindGreedyMove(std::int32_t& Column, std::int32_t& Row)
{
    const int n = WorkField.Dim() - 2;
    bool found = false;
    // 1. Nothing found yet.
    std::int32_t best = -NoValue;
    // 2. The best piece difference after the move.
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!TryMove(c, r, 1, Side))
                continue;
            const std::int32_t v = MaterialBalance();
            if (v > best || (v == best && m_random.Random() > 0.5)) {
                best = v;
                Column = c;
                Row = r;
                found = true;
            }
            UndoMove(c, r, 1);
        }
    }
    return found;
}

std::int32_t TReversi::ThinkingDepth(std::int32_t Level, int& legal, bool& endgame) const
{
    const int n = WorkField.Dim() - 2;
    const std::int32_t empty = CountCells(EmptyCell);
    // 1. The nominal depth; beyond the length of the game it reaches nothing more.
    std::int32_t d = std::min(Level - 1, GameLength(empty));
    endgame = false;
    // 2. The number of legal moves.
    legal = 0;
    for (int i = 1; i <= OrderCount; ++i)
        if (IsLegalMove(OrderColumns[i], OrderRows[i], Side))
            ++legal;
    // 3. Opening: one ply less.
    if (CountCells(UserPiece) + CountCells(ComputerPiece) < 8 && d > 3)
        --d;
    if (empty <= 12 && empty < 2 * d) {
        // 4. Endgame: to the end of every line.
        d = GameLength(empty);
        endgame = true;
    } else if (legal <= 4 && empty < (n * n) / 2) {
        // 5. Few moves: one ply more.
        ++d;
    }
    // 6. A single legal move is only evaluated.
    return legal == 1 ? 1 : d;
}

bool TReversi::FindThinkingMove(std::int32_t& Column, std::int32_t& Row, std::int32_t Level)
{
    std::int32_t best = -NoValue;
    bool endgame = false;
    int legal = 0;
    // 1.-6. The depth of the root's moves.
    const std::int32_t d = ThinkingDepth(Level, legal, endgame);
    // 7. The flip lists for it.
    AllocateFlipLists(d);
    SearchDepth = d;
    SearchEndgame = endgame;
    BeginFastSearch(d);
    if (m_fastChildren)
        m_fast->BeginRoot(*this, d);
    // 8. Every root move, each child bounded by the best so far.
    bool found = false;
    int movesDone = 0;
    for (int i = 1; i <= OrderCount; ++i) {
        const std::int32_t c = OrderColumns[i];
        const std::int32_t r = OrderRows[i];
        if (!TryMove(c, r, d, Side))
            continue;
        // A move next to an empty corner loses its penalty P after its search
        // (outside the endgame); P only ever lowers the value.
        std::int32_t penalty = 0;
        if (!endgame)
            CornerPenalty(c, r, penalty);
        m_rootPenalty = -penalty;
        std::int32_t v = MinValue(false, d, best);
        m_rootPenalty = 0;
        v += penalty;
        // A move below the best after its penalty only loses: which value
        // below it the move has depends on the reply that cut it off, and the
        // fast search does not work it out. Both searches record it as
        // best - 1. The child returns its exact value x where x > best, and
        // some value at or below best otherwise, which is below best after
        // any penalty: so the move loses unless x - P >= best, and what is
        // recorded depends only on x. The fast search may therefore ask a
        // penalized move's child with the bound best + P - 1 and take its
        // replies in any order (fast_search.h).
        if (v < best)
            v = best - 1;
        RootValues.push_back(TRootValue{c, r, v});
        if (v > best || (v == best && m_random.Random() > 0.5)) {
            best = v;
            Column = c;
            Row = r;
            found = true;
        }
        UndoMove(c, r, d);
        ++movesDone;
        if (!Stopped() && OnProgress) {
            // The text's room is kept from one search to the next.
            m_progress.assign("Computer is thinking... ");
            m_progress += std::to_string(movesDone * 100 / legal);
            m_progress += '%';
            OnProgress(m_progress);
        }
    }
    return found;
}

std::int32_t TReversi::MaxValue(bool Passed, std::int32_t Depth, std::int32_t Bound)
{
    assert(Depth >= 1 && static_cast<std::size_t>(Depth) < FlipCounts.size());
    ++NodeCount;
    // 1. A stopped search has no use for the value.
    if (Stopped())
        return 0;
    // 2. A leaf.
    if (Depth == 1)
        return Evaluate();
    // 3. One ply down.
    --Depth;
    std::int32_t best = -NoValue;
    // 4. Side's moves, until one reaches the bound.
    for (int i = 1; i <= OrderCount; ++i) {
        const std::int32_t c = OrderColumns[i];
        const std::int32_t r = OrderRows[i];
        if (!TryMove(c, r, Depth, Side))
            continue;
        const std::int32_t v = MinValue(false, Depth, best);
        if (v > best)
            best = v;
        UndoMove(c, r, Depth);
        if (best >= Bound)
            return best;
    }
    // 5. No move: the game is over, or the opponent moves again.
    if (best == -NoValue)
        return Passed ? MaterialBalance() : MinValue(true, Depth, -NoValue);
    // 6. The best move's value.
    return best;
}

std::int32_t TReversi::MinValue(bool Passed, std::int32_t Depth, std::int32_t Bound)
{
    assert(Depth >= 1 && static_cast<std::size_t>(Depth) < FlipCounts.size());
    ++NodeCount;
    // 1. A stopped search has no use for the value.
    if (Stopped())
        return 0;
    // 2. Let the owner handle the window.
    if (OnProcessMessages)
        OnProcessMessages();
    // 3. A leaf.
    if (Depth == 1)
        return Evaluate();
    // A root move's value from the fast search, where it pays.
    if (m_fastChildren && Depth >= 3)
        return m_fast->RootChildValue(WorkField, Depth, Bound, m_rootPenalty);
    // 4. One ply down.
    --Depth;
    std::int32_t best = NoValue;
    // 5. The opponent's moves, until one falls to the bound.
    for (int i = 1; i <= OrderCount; ++i) {
        const std::int32_t c = OrderColumns[i];
        const std::int32_t r = OrderRows[i];
        if (!TryMove(c, r, Depth, -Side))
            continue;
        const std::int32_t v = MaxValue(false, Depth, best);
        if (v < best)
            best = v;
        UndoMove(c, r, Depth);
        if (best <= Bound)
            return best;
    }
    // 6. No move: the game is over, or Side moves again.
    if (best == NoValue)
        return Passed ? MaterialBalance() : MaxValue(true, Depth, NoValue);
    // 7. The best reply's value.
    return best;
}
