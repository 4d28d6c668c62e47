#pragma once

// The exact search behind the root's moves. A node of the plain search that
// receives the bound B returns its exact depth-limited minimax value x when x
// lies on the near side of B, and otherwise some value on the far side, which
// its parent then ignores. A root move's node, a min node, keeps the running
// minimum of its replies in the fixed order and returns it as soon as it falls
// to the root's best so far. Its value is therefore the exact value of the
// first reply, in that order, whose value reaches the root's best, or else the
// exact minimum of all replies. RootChildValue computes just that, and every
// value it needs below comes from a correct search of the same tree: alpha-beta
// with both bounds, principal variation search, a table of the positions
// already searched, shallower searches to find a first move and a first
// guess that null windows close in on, and sorting by the evaluation after
// the move (by the fewest replies in the endgame). The tree is the plain
// search's exactly: a leaf at depth 1 is Evaluate even when the game is over,
// a pass uses one ply, and two passes in a row score the piece difference.
//
// Values are negamax values: from the point of view of the side to move.
// mover is +1 where the searching side moves (a max node), -1 where its
// opponent does.

#include "processor_dispatch.h"
#include "remaining_plies.h"
#include "transposition_table.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <vector>

template <class TBoard>
class TExactSearch {
public:
    using TMove = typename TBoard::TMove;

    explicit TExactSearch(TTranspositionTable& table) : m_table(table) {}

    TBoard Board;
    std::uint64_t Nodes = 0;

    // Gets ready for one search of at most `plies` plies.
    void Begin(std::uint64_t searchKey, int plies, int cells, const std::function<void()>* process, const bool* stop)
    {
        m_searchKey = searchKey;
        m_process = process;
        m_stop = stop;
        m_countdown = HookInterval;
        m_stopped = false;
        for (auto& killers : m_killers)
            killers[0] = killers[1] = -1;
        m_cells = cells;
        const std::size_t needed = static_cast<std::size_t>(plies + 3) * cells;
        if (m_moves.size() < needed) {
            m_moves.resize(needed);
            m_scores.resize(needed);
            m_flips.resize(needed);
        }
    }

    bool Stopped() const { return m_stopped; }

    // MinValue(false, depth, bound) of the plain search for a root move, on
    // the loaded board, depth >= 2.
    std::int32_t RootChildValue(int depth, std::int32_t bound);

private:
    static constexpr std::int32_t Infinity = 1 << 20;
    // The root's bound before any root move has a value.
    static constexpr std::int32_t NoBound = -100000;
    // The plies below a node from which a shallower search picks its first
    // move.
    static constexpr int ShallowSearchDepth = 4;
    // From this depth a reply's exact value is closed in on by null windows.
    static constexpr int AspirationDepth = 5;
    // Fewer empty cells than this: no table and no sorting in the endgame.
    static constexpr int EndgameTableEmpties = 5;
    static constexpr int HookInterval = 512;
    // The depths below a node that keep the last move that refuted a node.
    static constexpr int KillerDepths = 10;
    static constexpr std::uint64_t PassedKey = 0x2545F4914F6CDD1Dull;
    static constexpr std::uint64_t MoverKey = 0x9FB21C651E98DF25ull;

    // Counts a node; every HookInterval nodes lets the owner process messages
    // and reads the stop flag. True once the search is stopped.
    bool Tick()
    {
        ++Nodes;
        if (--m_countdown == 0) {
            m_countdown = HookInterval;
            if (m_process != nullptr && *m_process)
                (*m_process)();
            if (m_stop != nullptr && *m_stop)
                m_stopped = true;
        }
        return m_stopped;
    }

    std::int32_t Aspired(bool passed, int depth, std::int32_t beta, int mover, std::size_t top);
    REVERSI_HOT std::int32_t Search(bool passed, int depth, std::int32_t alpha, std::int32_t beta, int mover,
                                    std::size_t top);
    REVERSI_HOT void Order(TMove* moves, typename TBoard::TFlips* flips, std::int32_t* scores, int count, int mover,
                           bool endgame);

    TTranspositionTable& m_table;
    std::uint64_t m_searchKey = 0;
    const std::function<void()>* m_process = nullptr;
    const bool* m_stop = nullptr;
    int m_countdown = HookInterval;
    bool m_stopped = false;
    int m_cells = 0;  // the most moves a node can have
    // The move lists of the nodes on the current line, one after the other.
    std::vector<TMove> m_moves;
    std::vector<std::int32_t> m_scores;
    // Per depth and side to move (opponent, searching side), the last move
    // that reached beta, or -1.
    int m_killers[KillerDepths][2] = {};
    // The pieces each sorted move captures, beside it.
    std::vector<typename TBoard::TFlips> m_flips;
};

template <class TBoard>
std::int32_t TExactSearch<TBoard>::RootChildValue(int depth, std::int32_t bound)
{
    // The plain search's node keeps the running minimum of its replies, taken
    // in the fixed order, and returns it as soon as it falls to the bound. So
    // its value is the exact value of the first reply that reaches the bound,
    // and the exact minimum of all replies when none does.
    assert(depth >= 2 && !m_moves.empty());
    if (m_stop != nullptr && *m_stop)
        m_stopped = true;
    TMove* replies = &m_moves[0];
    const int count = Board.GenerateMovesInOrder(-1, replies);
    // 1. The first reply in the fixed order that reaches the bound, with its
    //    exact value; the others only show that they stay above it.
    std::int32_t low = Infinity;  // the value lies at or above this
    if (bound > NoBound) {
        for (int i = 0; i < count; ++i) {
            Board.Make(replies[i], -1);
            const std::int32_t v = Aspired(false, depth - 1, bound + 1, +1, count);
            Board.Unmake(replies[i], -1);
            if (m_stopped || v <= bound)
                return v;
            low = std::min(low, v);
        }
    }
    // 2. No reply: the searching side moves again, whatever the value.
    if (count == 0)
        return -Search(false, depth, -Infinity, Infinity, -1, 0);
    // 3. No reply reaches the bound: the exact minimum, at or above the
    //    lowest of what the replies showed.
    if (low == Infinity)
        low = bound + 1;
    return -Aspired(false, depth, -(low - 1), -1, 0);
}

template <class TBoard>
std::int32_t TExactSearch<TBoard>::Aspired(bool passed, int depth, std::int32_t beta, int mover, std::size_t top)
{
    // Exact below beta, as Search(-Infinity, beta) gives, but by a series of
    // null windows that start at the value two plies shallower (found the
    // same way) and close in on the value from both sides; every test leaves
    // its bound in the table for the next one.
    // Where every line ends within the depth, a search two plies shallower
    // cuts lines that this one plays out: its value is no guess here.
    assert(depth >= 1 && beta > -Infinity && beta <= Infinity);
    if (depth < AspirationDepth || depth >= RemainingPlies(Board.Empties(), passed))
        return Search(passed, depth, -Infinity, beta, mover, top);
    const std::int32_t guess = Aspired(passed, depth - 2, beta, mover, top);
    if (m_stopped)
        return 0;
    std::int32_t lower = -Infinity;  // the value is at least this
    std::int32_t upper = beta;       // at most this, or no matter how far above
    std::int32_t v = std::min(guess, beta);
    while (lower < upper) {
        const std::int32_t test = std::min(v == lower ? v + 1 : v, upper);
        v = Search(passed, depth, test - 1, test, mover, top);
        if (m_stopped)
            return 0;
        if (v < test)
            upper = v;
        else
            lower = v;
    }
    return v;
}

template <class TBoard>
std::int32_t TExactSearch<TBoard>::Search(bool passed, int depth, std::int32_t alpha, std::int32_t beta, int mover,
                                          std::size_t top)
{
    assert(depth >= 1 && -Infinity <= alpha && alpha < beta && beta <= Infinity);
    assert(top + static_cast<std::size_t>(m_cells) <= m_moves.size());
    // 1. The owner's hook now and then; a stopped search returns at once.
    if (Tick())
        return 0;
    // 2. A leaf, whatever the position.
    if (depth == 1)
        return mover * Board.Evaluate();
    // 3. One ply down; the depth beyond which every line has ended anyway.
    const int empty = Board.Empties();
    // A full board: no one can move, the game is over.
    if (empty == 0 && (passed || depth >= 3))
        return mover * Board.Material();
    const int whole = RemainingPlies(empty, passed);
    const int effective = depth < whole ? depth : whole;
    // One empty cell left, with depth enough to play it out.
    if constexpr (TBoard::SolvesLastCell)
        if (empty == 1 && effective == whole)
            return Board.LastCellValue(mover, passed);
    // Near the end of the game the table and the ordering cost more than
    // they save.
    const bool shallowEnd = effective == whole && empty < EndgameTableEmpties;
    const bool useTable = !shallowEnd && depth >= TBoard::TableDepth;
    --depth;
    const std::uint64_t key =
        useTable ? Board.Hash() ^ m_searchKey ^ (passed ? PassedKey : 0) ^ (mover < 0 ? MoverKey : 0) : 0;
    if (useTable)
        m_table.Prefetch(key);
    // 4. The children are leaves: the best of their evaluations, looking for
    //    moves only until one reaches beta.
    if (depth == 1) {
        int count = 0;
        const std::int32_t best = Board.BestLeaf(mover, beta, count);
        Nodes += count;
        if (count > 0)
            return best;
    }
    TMove* moves = &m_moves[top];
    const int count = depth == 1 ? 0 : Board.GenerateMoves(mover, moves);
    // 5. No move: the game is over, or the other side moves again.
    if (count == 0) {
        if (passed)
            return mover * Board.Material();
        return -Search(true, depth, -beta, -alpha, -mover, top);
    }
    // 6. A position searched before at this depth may answer at once.
    int first = -1;
    if (const TTranspositionTable::TEntry* entry = useTable ? m_table.Find(key) : nullptr) {
        first = entry->Move;
        if (entry->Depth == effective) {
            if (entry->Bound == TTranspositionTable::Exact ||
                (entry->Bound == TTranspositionTable::Lower && entry->Value >= beta) ||
                (entry->Bound == TTranspositionTable::Upper && entry->Value <= alpha))
                return entry->Value;
        }
    }
    // 7. Without a remembered best move, a shallower search finds one where
    //    the window is open; else the move that last refuted a position of
    //    the same side at this depth, which often refutes its neighbours too.
    if (first < 0 && depth >= ShallowSearchDepth && beta - alpha > 1 && effective < whole) {
        Search(passed, depth - 1, alpha, beta, mover, top);
        if (const TTranspositionTable::TEntry* entry = m_table.Find(key))
            first = entry->Move;
    }
    if (first < 0 && depth < KillerDepths)
        first = m_killers[depth][mover > 0];
    // 8. The likely best moves first, then a narrow window for the others:
    //    the remembered best move alone, and the others sorted only when it
    //    does not reach beta.
    const bool sort = !shallowEnd && depth >= TBoard::OrderDepth;
    int sortFrom = sort ? 0 : count;
    if (first >= 0) {
        for (int j = 0; j < count; ++j) {
            if (moves[j] == first) {
                for (; j > 0; --j)
                    moves[j] = moves[j - 1];
                moves[0] = static_cast<TMove>(first);
                sortFrom = sort ? 1 : count;
                break;
            }
        }
    }
    const std::int32_t alphaBefore = alpha;
    std::int32_t best = -Infinity;
    int bestMove = -1;
    for (int i = 0; i < count; ++i) {
        if (i == sortFrom)
            Order(moves + i, &m_flips[top + i], &m_scores[top], count - i, mover, effective == whole);
        if (i >= sortFrom)
            Board.MakeFlips(moves[i], m_flips[top + i], mover);
        else
            Board.Make(moves[i], mover);
        std::int32_t v;
        if (i == 0) {
            v = -Search(false, depth, -beta, -alpha, -mover, top + count);
        } else {
            v = -Search(false, depth, -alpha - 1, -alpha, -mover, top + count);
            if (v > alpha && v < beta)
                v = -Search(false, depth, -beta, -alpha, -mover, top + count);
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
                    if (depth < KillerDepths)
                        m_killers[depth][mover > 0] = moves[i];
                    break;
                }
            }
        }
    }
    // 9. Remember the result for this depth, and the best move; where every
    //    move failed low the earlier best move is the better guess.
    if (effective <= TTranspositionTable::MaxDepth && useTable)
        m_table.Store(key, best, best <= alphaBefore && first >= 0 ? first : bestMove, effective,
                      best <= alphaBefore ? TTranspositionTable::Upper
                      : best >= beta      ? TTranspositionTable::Lower
                                          : TTranspositionTable::Exact);
    return best;
}

template <class TBoard>
void TExactSearch<TBoard>::Order(TMove* moves, typename TBoard::TFlips* flips, std::int32_t* scores, int count,
                                 int mover, bool endgame)
{
    // By the position after the move: fewest replies in the endgame, else
    // the evaluation. Ties keep the order they came in. Each move keeps the
    // pieces it captures for its making.
    for (int i = 0; i < count; ++i) {
        const TMove m = moves[i];
        const typename TBoard::TFlips f = Board.MoveFlips(m, mover);
        std::int32_t s;
        if (!endgame) {
            s = Board.ScoreFlips(m, f, mover);
        } else {
            Board.MakeFlips(m, f, mover);
            s = -Board.Mobility(-mover);
            Board.Unmake(m, mover);
        }
        // Insert, keeping the list sorted by falling score.
        int j = i;
        while (j > 0 && scores[j - 1] < s) {
            moves[j] = moves[j - 1];
            flips[j] = flips[j - 1];
            scores[j] = scores[j - 1];
            --j;
        }
        moves[j] = m;
        flips[j] = f;
        scores[j] = s;
    }
}
