#pragma once

// A node of the exact search (exact_search.h) and its steps, in the order the
// node takes them. Included by exact_search.h only.

#include "exact_search.h"

template <class TBoard>
std::int32_t TExactSearch<TBoard>::Search(bool passed, int depth, std::int32_t alpha, std::int32_t beta, int mover,
                                          std::size_t top)
{
    assert(depth >= 1 && -Infinity <= alpha && alpha < beta && beta <= Infinity);
    assert(top + static_cast<std::size_t>(m_cells) <= m_moves.size());
    const bool firstChild = m_firstChild;
    m_firstChild = false;
    // 1. The owner's hook now and then; a stopped search returns at once.
    if (Tick())
        return 0;
    // 2. A leaf, whatever the position.
    if (depth == 1)
        return mover * Board.Evaluate();
    // 3. A game that is over or one cell from it may be scored at once; else
    //    one ply down.
    TNode node{passed, depth, alpha, beta, mover, top};
    node.FirstChild = firstChild;
    std::int32_t value = 0;
    if (Enter(node, value))
        return value;
    // 4. The children are leaves: the best of their evaluations, looking for
    //    moves only until one reaches beta, the last leaf that did first.
    if (node.Depth == 1) {
        int count = 0;
        const std::int32_t best = BestLeaf(mover, beta, count);
        if (count > 0)
            return best;
    }
    // 5. A position searched before at this depth may answer at once. The
    //    move it remembers, or else the one that last refuted a position of
    //    the same side at this depth, is tried, when legal here, before the
    //    others are generated; they are generated only when it does not
    //    reach beta.
    TMove* moves = &m_moves[top];
    int first = -1;
    int count = 0;
    int bestMove = -1;
    std::int32_t best = -Infinity;
    int from = 0;  // the first move of the list still to search
    int second = -1;
    if (node.Depth > 1) {
        if (Remembered(node, first, value))
            return value;
        // The refutation only where no shallower search is due to pick the
        // first move: that search needs the node's moves.
        if (first < 0 && !ShallowSearchDue(node))
            first = FirstMove(node, first);
        if (first >= 0 && MadeIfLegal(node, first)) {
            best = TryRemembered(node, static_cast<TMove>(first), true);
            if (m_stopped)
                return 0;
            bestMove = first;
            if (best >= beta) {
                Remember(node, best, bestMove, first);
                return best;
            }
            from = 1;
            // In a null window, where the node's value only has to be shown
            // above or below it, a second move that refuted a neighbour
            // before the node's moves are generated and sorted.
            if (node.Beta - node.Alpha == 1 && node.Depth >= SecondMoveDepth && node.Depth < KillerDepths) {
                second = TrySecond(node, first, best, bestMove);
                if (m_stopped)
                    return 0;
                if (best >= beta) {
                    Remember(node, best, bestMove, first);
                    return best;
                }
                if (second >= 0)
                    from = 2;
            }
        }
        count = Board.GenerateMoves(mover, moves);
    }
    // 6. No move: the game is over, or the other side moves again.
    if (count == 0) {
        if (passed)
            return mover * Board.Material();
        return -Search(true, node.Depth, -beta, -alpha, -mover, top);
    }
    // 7. A move to try first where the table remembers none.
    first = FirstMove(node, first);
    // 8. That move first, the others sorted only when it does not reach beta;
    //    each searched with a narrow window first.
    best = SearchMoves(node, moves, count, PutFirst(node, moves, count, first, second), from, best, bestMove);
    if (m_stopped)
        return 0;
    // 9. The result for this depth, and the best move, for the next visit.
    Remember(node, best, bestMove, first);
    return best;
}

template <class TBoard>
REVERSI_INLINE std::int32_t TExactSearch<TBoard>::Child(int depth, std::int32_t alpha, std::int32_t beta, int mover,
                                                        std::size_t top)
{
    return depth == 2 ? LeafScan(alpha, beta, mover, top) : Search(false, depth, alpha, beta, mover, top);
}

// Search(false, 2, alpha, beta, mover, top) with only the steps such a node
// takes: with no pass before it, it is neither scored on its way in (even a
// full board has RemainingPlies 3 to go) nor looked up in the table, so it is
// its leaf scan, or the other side's node where mover has no move. Most nodes
// that make a move are two plies above the leaves: their children cost a
// lighter call here than one of the whole node.
template <class TBoard>
std::int32_t TExactSearch<TBoard>::LeafScan(std::int32_t alpha, std::int32_t beta, int mover, std::size_t top)
{
    static_assert(RemainingPlies(0, false) > 2 && TBoard::TableDepth > 2);
    assert(-Infinity <= alpha && alpha < beta && beta <= Infinity);
    m_firstChild = false;
    if (Tick())
        return 0;
    int count = 0;
    const std::int32_t best = BestLeaf(mover, beta, count);
    if (count > 0)
        return best;
    return -Search(true, 1, -beta, -alpha, -mover, top);
}

template <class TBoard>
REVERSI_INLINE std::int32_t TExactSearch<TBoard>::BestLeaf(int mover, std::int32_t beta, int& count)
{
    std::int32_t best = 0;
    if constexpr (TBoard::SecondLeafRefutation)
        best = Board.BestLeaf(mover, beta, count, m_leafRefutations[mover > 0], m_leafSeconds[mover > 0]);
    else
        best = Board.BestLeaf(mover, beta, count, m_leafRefutations[mover > 0]);
    Nodes += count;
    return best;
}

// Scores a full board at once, and plays out the last empty cell where the
// board can; otherwise works out what the later steps need and steps one ply
// down. True with the value when the node is scored.
template <class TBoard>
REVERSI_INLINE bool TExactSearch<TBoard>::Enter(TNode& node, std::int32_t& value)
{
    const int empty = Board.Empties();
    const int whole = RemainingPlies(empty, node.Passed);
    // A full board: no one can move, the game is over.
    if (empty == 0 && node.Depth >= whole) {
        value = node.Mover * Board.Material();
        return true;
    }
    node.Effective = node.Depth < whole ? node.Depth : whole;
    node.ToTheEnd = node.Effective == whole;
    // One empty cell left, with depth enough to play it out.
    if constexpr (TBoard::SolvesLastCell) {
        if (empty == 1 && node.ToTheEnd) {
            value = Board.LastCellValue(node.Mover, node.Passed);
            return true;
        }
    }
    node.ShallowEnd = node.ToTheEnd && empty < EndgameTableEmpties;
    node.UseTable = !node.ShallowEnd && node.Depth >= TBoard::TableDepth;
    --node.Depth;
    if (node.UseTable) {
        node.Key = Board.Hash(node.Mover) ^ m_evaluationKey ^ (node.Passed ? PassedKey : 0);
        m_table.Prefetch(node.Key);
    }
    return false;
}

// Makes the node's move on any cell where it is legal; whether it was.
// Where the board tells a move's key before it is made, the child's table
// entry is on its way into the cache while the move is made: the child looks
// it up right after it works out its key.
template <class TBoard>
REVERSI_INLINE bool TExactSearch<TBoard>::MadeIfLegal(const TNode& node, int move)
{
    if constexpr (TBoard::KeysAhead) {
        const typename TBoard::TFlips flips = Board.LegalFlips(move, node.Mover);
        if (flips == 0)
            return false;
        if (node.Depth >= TBoard::TableDepth)
            m_table.Prefetch(Board.KeyAfter(static_cast<TMove>(move), flips, node.Mover) ^ m_evaluationKey);
        Board.MakeFound(static_cast<TMove>(move), flips, node.Mover);
    } else {
        if (!Board.Legal(move, node.Mover))
            return false;
        Board.Make(static_cast<TMove>(move), node.Mover);
    }
    return true;
}

// The remembered or refuting move, made by MadeIfLegal, searched with the
// whole window as a node's first move is, before the node's other moves are
// generated, and taken back; keeps it against this depth and side when it
// reaches beta. Its value; 0 once the search is stopped.
template <class TBoard>
REVERSI_INLINE std::int32_t TExactSearch<TBoard>::TryRemembered(const TNode& node, TMove move, bool firstChild)
{
    m_firstChild = firstChild;
    // The node's own list is not generated yet: the child's list starts past
    // the room the node's list may take.
    const std::int32_t v =
        -Child(node.Depth, -node.Beta, -node.Alpha, -node.Mover, node.Top + static_cast<std::size_t>(m_cells));
    Board.Unmake(move, node.Mover);
    if (!m_stopped && v >= node.Beta)
        Killed(node.Depth, node.Mover, move);
    return v;
}

// The table's entry for the node: its best move as the first to try, and its
// value when it was found at the same depth and settles this window.
template <class TBoard>
REVERSI_INLINE bool TExactSearch<TBoard>::Remembered(const TNode& node, int& first, std::int32_t& value)
{
    TTranspositionTable::TEntry found;
    const TTranspositionTable::TEntry* entry = node.UseTable ? m_table.Find(node.Key, found) : nullptr;
    if (entry == nullptr)
        return false;
    if (entry->Depth != node.Effective) {
        // An earlier search's best move at another depth is a worse guess
        // than what this search finds for itself (its shallower searches and
        // refutations); its values at the same depth hold all the same.
        if (m_table.Current(*entry))
            first = entry->Move;
        return false;
    }
    first = entry->Move;
    if (entry->Bound == TTranspositionTable::Exact ||
        (entry->Bound == TTranspositionTable::Lower && entry->Value >= node.Beta) ||
        (entry->Bound == TTranspositionTable::Upper && entry->Value <= node.Alpha)) {
        value = entry->Value;
        return true;
    }
    return false;
}

// Without a remembered best move, a shallower search finds one where the
// window is open; else the move that last refuted a position of the same side
// at this depth, which often refutes its neighbours too. -1 for none.
template <class TBoard>
REVERSI_INLINE int TExactSearch<TBoard>::FirstMove(const TNode& node, int remembered)
{
    int first = remembered;
    if (first < 0 && ShallowSearchDue(node)) {
        Search(node.Passed, node.Depth - 1, node.Alpha, node.Beta, node.Mover, node.Top);
        TTranspositionTable::TEntry found;
        if (const TTranspositionTable::TEntry* entry = m_table.Find(node.Key, found))
            first = entry->Move;
    }
    if (first < 0 && node.Depth < KillerDepths)
        first = m_killers[node.Depth][node.Mover > 0][0];
    return first;
}

// The killer after `first` searched in a null-window node before its moves
// are generated, where legal: raises best and bestMove with its value. The
// move searched, or -1 for none. Not inlined: rarely called, and in the
// node's own code it made the compiler inline less of the rest.
template <class TBoard>
__attribute__((noinline)) int TExactSearch<TBoard>::TrySecond(const TNode& node, int first, std::int32_t& best,
                                                              int& bestMove)
{
    const int* killers = m_killers[node.Depth][node.Mover > 0];
    const int second = killers[0] != first ? killers[0] : killers[1];
    if (second < 0 || !MadeIfLegal(node, second))
        return -1;
    const std::int32_t v = TryRemembered(node, static_cast<TMove>(second), false);
    if (v > best) {
        best = v;
        bestMove = second;
    }
    return second;
}

// Moves `first` and then `second` to the front of the list, keeping the
// others in their order.
template <class TBoard>
__attribute__((noinline)) void TExactSearch<TBoard>::PutTwoFirst(TMove* moves, int count, int first, int second)
{
    // Each move found from `from` on is shifted to the front past the ones
    // before it.
    const auto toFront = [moves, count](int from, int move) {
        for (int j = from; j < count; ++j) {
            if (moves[j] == move) {
                for (; j > 0; --j)
                    moves[j] = moves[j - 1];
                moves[0] = static_cast<TMove>(move);
                return;
            }
        }
    };
    toFront(0, second);
    toFront(1, first);
}

// Moves `first` to the front of the list, keeping the others in their order,
// and `second` after it where both were searched before the list was made.
// Returns where sorting starts: after those moves, at the front without one, and
// nowhere (count) where the node does not sort: near the leaves, near the end
// of the game, and where the board leaves a parent's first move unsorted.
template <class TBoard>
REVERSI_INLINE int TExactSearch<TBoard>::PutFirst(const TNode& node, TMove* moves, int count, int first,
                                                  int second) const
{
    const bool sort = !node.ShallowEnd && node.Depth >= TBoard::OrderDepth &&
                      !(TBoard::FirstChildUnsorted && node.FirstChild && node.Depth == TBoard::OrderDepth);
    if (second >= 0) {
        PutTwoFirst(moves, count, first, second);
        return sort ? 2 : count;
    }
    if (first >= 0) {
        for (int j = 0; j < count; ++j) {
            if (moves[j] == first) {
                for (; j > 0; --j)
                    moves[j] = moves[j - 1];
                moves[0] = static_cast<TMove>(first);
                return sort ? 1 : count;
            }
        }
    }
    return sort ? 0 : count;
}

// The moves in turn from `from`, the later ones sorted when their turn comes:
// the first with the whole window, each other with a null window at alpha
// first and again with the whole one when it lands inside. best and bestMove
// come in with what the moves before `from` gave (-Infinity for none). Stops
// at the first that reaches beta, and keeps it against this depth and side.
// The best value, with its move in bestMove; 0 once the search is stopped.
template <class TBoard>
REVERSI_INLINE std::int32_t TExactSearch<TBoard>::SearchMoves(const TNode& node, TMove* moves, int count, int sortFrom,
                                                              int from, std::int32_t best, int& bestMove)
{
    const int depth = node.Depth;
    const int mover = node.Mover;
    const std::int32_t beta = node.Beta;
    const std::size_t below = node.Top + count;  // where the children's lists start
    std::int32_t alpha = std::max(node.Alpha, best);
    for (int i = from; i < count; ++i) {
        if (i == sortFrom)
            Order(moves + i, &m_flips[node.Top + i], count - i, mover, node.ToTheEnd,
                  depth >= TBoard::RepliesOrderDepth);
        if (SplitDue(node, count, sortFrom, i))
            return Split(node, moves, count, sortFrom, i, alpha, best, bestMove);
        // The table's entry of the next move's position on its way into the
        // cache while this move is searched.
        if constexpr (TBoard::KeysAhead) {
            if (i >= sortFrom && i + 1 < count && depth >= TBoard::TableDepth)
                m_table.Prefetch(Board.KeyAfter(moves[i + 1], m_flips[node.Top + i + 1], mover) ^ m_evaluationKey);
        }
        if (i >= sortFrom)
            Board.MakeFlips(moves[i], m_flips[node.Top + i], mover);
        else
            Board.Make(moves[i], mover);
        std::int32_t v;
        if (i == 0) {
            m_firstChild = true;
            v = -Child(depth, -beta, -alpha, -mover, below);
        } else {
            v = -Child(depth, -alpha - 1, -alpha, -mover, below);
            if (v > alpha && v < beta)
                v = -Child(depth, -beta, -alpha, -mover, below);
        }
        Board.Unmake(moves[i], mover);
        if (m_stopped)
            return 0;
        if (v > best) {
            best = v;
            bestMove = moves[i];
            if (v > alpha) {
                alpha = v;
                if (alpha >= beta) {
                    Killed(depth, mover, moves[i]);
                    break;
                }
            }
        }
    }
    return best;
}

// Stores the node's value with the kind of bound it is and its best move;
// where every move failed low the earlier best move is the better guess.
template <class TBoard>
REVERSI_INLINE void TExactSearch<TBoard>::Remember(const TNode& node, std::int32_t best, int bestMove, int first)
{
    if (node.Effective > TTranspositionTable::MaxDepth || !node.UseTable)
        return;
    const bool failedLow = best <= node.Alpha;
    m_table.Store(node.Key, best, failedLow && first >= 0 ? first : bestMove, node.Effective,
                  failedLow           ? TTranspositionTable::Upper
                  : best >= node.Beta ? TTranspositionTable::Lower
                                      : TTranspositionTable::Exact);
}

template <class TBoard>
void TExactSearch<TBoard>::Order(TMove* moves, typename TBoard::TFlips* flips, int count, int mover, bool endgame,
                                 bool replies)
{
    // By the position after the move: fewest replies in the endgame, else
    // the evaluation, less the weighted replies where `replies` is set. Ties
    // keep the order they came in. Each move keeps the pieces it captures for
    // its making.
    // A move's key is its score, then its place in the list for ties (the
    // scores lie far inside 2^20 either way), so that its place in the
    // sorted list is the number of keys above its own: counted without a
    // branch, for eight moves at a time over a whole number of vectors (the
    // places past the list are not read). Inserting each move in turn
    // shifted a quarter of the list per move and mostly mispredicted where
    // it stopped.
    constexpr int Ways = 8;
    TMove given[TSplitPoint<TBoard>::MaxMoves];
    typename TBoard::TFlips found[TSplitPoint<TBoard>::MaxMoves];
    std::int32_t keys[TSplitPoint<TBoard>::MaxMoves + Ways];
    for (int i = 0; i < count; ++i) {
        const TMove m = moves[i];
        typename TBoard::TFlips f;
        std::int32_t s;
        if (!endgame) {
            f = Board.ScoredFlips(m, mover, s);
            if constexpr (TBoard::ReplyWeight != 0) {
                if (replies)
                    s -= TBoard::ReplyWeight * Board.RepliesAfter(m, f, mover);
            }
        } else {
            f = Board.MoveFlips(m, mover);
            Board.MakeFlips(m, f, mover);
            s = -Board.Mobility(-mover);
            Board.Unmake(m, mover);
        }
        given[i] = m;
        found[i] = f;
        assert(s > -(1 << 20) && s < 1 << 20);
        keys[i] = s * 1024 + (1023 - i);
    }
    const int padded = (count + Ways - 1) / Ways * Ways;
    for (int i = count; i < padded; ++i)
        keys[i] = 0;
    std::int32_t places[TSplitPoint<TBoard>::MaxMoves + Ways];
    for (int i = 0; i < padded; ++i)
        places[i] = 0;
    for (int j = 0; j < count; ++j) {
        const std::int32_t key = keys[j];
        for (int i = 0; i < padded; ++i)
            places[i] += key > keys[i];
    }
    for (int i = 0; i < count; ++i) {
        moves[places[i]] = given[i];
        flips[places[i]] = found[i];
    }
}

// The node's moves from `from` on, searched by this thread and any idle ones
// (split_point.h says why the best of them is the node's value whatever
// their order). The best value, with its move in bestMove; 0 once the search
// is stopped.
template <class TBoard>
std::int32_t TExactSearch<TBoard>::Split(const TNode& node, const TMove* moves, int count, int sortFrom, int from,
                                         std::int32_t alpha, std::int32_t best, int& bestMove)
{
    TSplitPoint<TBoard>& split = *m_own;
    split.Board = Board;
    split.Count = count - from;
    split.Sorted = sortFrom >= count ? split.Count : std::max(sortFrom - from, 0);
    for (int j = 0; j < split.Count; ++j) {
        split.Moves[j] = moves[from + j];
        if (j >= split.Sorted)
            split.Flips[j] = m_flips[node.Top + from + j];
    }
    split.Depth = node.Depth;
    split.Mover = node.Mover;
    split.Beta = node.Beta;
    m_host->Open(split, alpha, best, bestMove);
    // A cancel that came before the split point opened reaches its helpers
    // too.
    if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
        split.Cut = true;
    m_cut = &split.Cut;
    m_splitting = true;
    const std::size_t below = node.Top + count;
    std::int32_t a = alpha;
    for (int j; !m_stopped && (j = m_host->Take(split, a)) >= 0;) {
        const std::int32_t v = SplitChild(split, j, a, below);
        if (!m_stopped)
            m_host->Report(split, j, v);
    }
    if (m_stopped)
        split.Cut = true;
    m_cut = nullptr;
    m_splitting = false;
    Nodes += m_host->Close(split);
    best = split.Best;
    bestMove = split.BestMove;
    // Stopped by a move that reached beta, the node has its value; by a
    // cancel of the whole search, none.
    const bool cancelled = m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed);
    if (best >= node.Beta && !cancelled) {
        m_stopped = false;
        Killed(node.Depth, node.Mover, bestMove);
    } else if (m_stopped || cancelled) {
        m_stopped = true;
        return 0;
    }
    return best;
}

// One move of a split point searched as the node's later moves are: a null
// window at alpha first, the whole window where it lands inside.
template <class TBoard>
std::int32_t TExactSearch<TBoard>::SplitChild(const TSplitPoint<TBoard>& split, int index, std::int32_t alpha,
                                              std::size_t top)
{
    const TMove move = split.Moves[index];
    if (index >= split.Sorted)
        Board.MakeFlips(move, split.Flips[index], split.Mover);
    else
        Board.Make(move, split.Mover);
    std::int32_t v = -Search(false, split.Depth, -alpha - 1, -alpha, -split.Mover, top);
    if (!m_stopped && v > alpha && v < split.Beta)
        v = -Search(false, split.Depth, -split.Beta, -alpha, -split.Mover, top);
    Board.Unmake(move, split.Mover);
    return v;
}

template <class TBoard>
void TExactSearch<TBoard>::Help(TSplitPoint<TBoard>& split)
{
    Board = split.Board;
    m_cut = &split.Cut;
    m_splitting = true;
    std::int32_t alpha = 0;
    for (int j; !m_stopped && (j = m_host->Take(split, alpha)) >= 0;) {
        const std::int32_t v = SplitChild(split, j, alpha, 0);
        if (!m_stopped)
            m_host->Report(split, j, v);
    }
    m_cut = nullptr;
    m_splitting = false;
}
