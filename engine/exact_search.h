#pragma once

// The exact search behind the root's moves. A node of the plain search that
// receives the bound B returns its exact depth-limited minimax value x when x
// lies on the near side of B, and otherwise some value on the far side, which
// its parent then ignores. A root move's node, a min node, keeps the running
// minimum of its replies in the fixed order and returns it as soon as it falls
// to the root's best so far. Its value is therefore the exact value of the
// first reply, in that order, whose value reaches the root's best, or else the
// exact minimum of all replies. The root loop only asks whether that value,
// less the move's corner penalty, lies above its best, on it (a tie, which
// draws a random number) or below it, and records one below as best - 1
// (search.cpp). RootChildValue gives the same:
// the exact minimum where every reply stays above the bound, the bound where
// the first reply that reaches it is worth exactly that, and bound - 1 where it
// is worth less, which two null windows on that reply show. A move next to an
// empty corner needs less: it loses unless its exact value is a whole penalty
// above the best, which the same tests against the best (one window each)
// and at most one null window on its node show (PenalizedBound). Every value it
// needs below comes from a correct search of the same tree: alpha-beta with
// both bounds, principal variation search, a table of the positions already
// searched, shallower searches to find a first move and a first guess that null
// windows close in on, and sorting by the evaluation after the move, less the
// opponent's replies further from the leaves (by the fewest replies in the
// endgame). The tree is the plain search's exactly: a leaf at depth 1 is
// Evaluate even when the game is over, a pass uses one ply, and two passes in
// a row score the piece difference.
//
// Values are negamax values: from the point of view of the side to move.
// mover is +1 where the searching side moves (a max node), -1 where its
// opponent does.
//
// The board. TBoard is the search's own copy of the position, loaded by its
// owner before RootChildValue (TBitBoard on 8 x 8, TRowBoard on every other
// size; TMailboxBoard, on which TRowBoard builds, also serves on every size).
// The search asks it for:
//   TMove                     a move: a small integer naming a cell, >= 0
//   TFlips                    what a move captures, worked out ahead of making it
//   OrderDepth, TableDepth    the shallowest nodes, by plies below them, that
//                             sort their moves and that use the table
//   FirstChildUnsorted        whether a node at OrderDepth that is its
//                             parent's first move leaves its moves unsorted
//   RepliesOrderDepth, ReplyWeight  the shallowest nodes whose sort takes off
//                             the opponent's replies after the move, and
//                             what one reply weighs against the evaluation
//   WholeFirstRootMove        whether the first root move's value is searched
//                             with the whole window instead of closed in on
//   SolvesLastCell            whether LastCellValue plays out the last cell
//   Empties()                 the number of empty cells
//   Hash(mover)               a key of the position with mover to move: of
//                             mover's pieces and the other side's, the same
//                             whichever side the search runs for
//   Evaluate(), Material()    the plain search's Evaluate and MaterialBalance,
//                             for the searching side
//   GenerateMoves(mover, out) mover's legal moves into out, in the board's
//                             own order; returns their number. The order only
//                             speeds the search up
//   GenerateMovesInOrder      the same in the plain search's fixed move order,
//                             which the root child's replies must follow
//   Mobility(mover)           the number of mover's legal moves
//   Legal(move, mover)        whether move, any cell, is legal for mover
//   BestLeaf(mover, beta, n, refutation)  the best Evaluate after one of
//                             mover's moves, for mover, trying them until one
//                             reaches beta, `refutation` first where legal; n
//                             tells how many were tried, 0 when mover has
//                             none; the move that reached beta is left in
//                             `refutation`
//   SecondLeafRefutation, BestLeaf(mover, beta, n, refutation, second)
//                             whether the board takes a second move to try
//                             right after `refutation`, and the scan with it:
//                             a move that reaches beta and is not
//                             `refutation` takes its place, which becomes the
//                             second
//   LastCellValue(mover, passed)  the finished game's piece difference for
//                             mover with one empty cell left
//   Make, Unmake(move, mover) a move made and taken back, last made first
//   MoveFlips, ScoreFlips, MakeFlips  the same move's captures worked out
//                             once, its Evaluate after it for mover, and its
//                             making with them
//   ScoredFlips(move, mover, score)  the captures and that Evaluate at once
//   RepliesAfter(move, flips, mover)  the opponent's number of moves after
//                             that move, where ReplyWeight is not 0
//   KeysAhead, KeyAfter(move, flips, mover)  whether the board tells, before
//                             a move with these captures is made, the key
//                             Hash(-mover) after it, and that key; the search
//                             loads the table's entry for it early
//   LegalFlips(move, mover), MakeFound(move, flips, mover)  where KeysAhead:
//                             a move's captures, 0 where it is not legal, and
//                             the move made with them
//   IsConsistent()            whether what the board keeps up to date agrees
//                             with its cells; for the tests and Debug checks
// A move of GenerateMoves is made on the position it was generated on, and
// the board is back where it was once every move is taken back.

#include "processor_dispatch.h"
#include "remaining_plies.h"
#include "split_point.h"
#include "transposition_table.h"

#include <algorithm>
#include <atomic>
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

    // Gets ready for one search of at most `plies` plies. The evaluation key
    // names what the values depend on besides the position, the side to move,
    // a pass before it and the depth: entries of searches with the same key
    // are exact for this one too and are found again. A search on a thread
    // of its own has no hook and no stop flag; `cancel`, which another
    // thread may set, stops it the same way.
    void Begin(std::uint64_t evaluationKey, int plies, int cells, const std::function<void()>* process,
               const bool* stop, const std::atomic<bool>* cancel = nullptr)
    {
        m_evaluationKey = evaluationKey;
        m_process = process;
        m_stop = stop;
        m_cancel = cancel;
        m_cut = nullptr;
        m_splitting = false;
        m_countdown = HookInterval;
        m_stopped = false;
        for (auto& depth : m_killers)
            for (auto& killers : depth)
                killers[0] = killers[1] = -1;
        m_leafRefutations[0] = m_leafRefutations[1] = -1;
        m_leafSeconds[0] = m_leafSeconds[1] = -1;
        m_rootRefutation = -1;
        m_cells = cells;
        const std::size_t needed = static_cast<std::size_t>(plies + 3) * cells;
        if (m_moves.size() < needed) {
            m_moves.resize(needed);
            m_flips.resize(needed);
        }
    }

    bool Stopped() const { return m_stopped; }

    // A bound no value reaches.
    static constexpr std::int32_t Unbounded = 1 << 20;

    // The value, exact below beta, of the opponent's reply to a root move on
    // the loaded board: the root move's children as RootChildValue searches
    // them, depth - 1 plies with the searching side to move. The root move's
    // value with no bound is the least of these.
    std::int32_t ReplyValue(int depth, TMove reply, std::int32_t beta)
    {
        assert(depth >= 2 && !m_moves.empty());
        if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
            m_stopped = true;
        Board.Make(reply, -1);
        const std::int32_t v = Aspired(false, depth - 1, beta, +1, 0);
        Board.Unmake(reply, -1);
        return v;
    }

    // The opponent's reply to a root move on the loaded board, searched as
    // RootChildValue tests it against the bound: above the bound, a value at
    // or below its exact value; else the bound where that is its exact value,
    // or bound - 1 where it is lower.
    // Where `anyReply` is set (a penalized move), a value at or below the
    // bound is all that is shown.
    std::int32_t ReplyTest(int depth, TMove reply, std::int32_t bound, bool anyReply = false)
    {
        assert(depth >= 2 && !m_moves.empty());
        if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
            m_stopped = true;
        Board.Make(reply, -1);
        const std::int32_t v = TestReply(depth - 1, bound, 0, anyReply);
        Board.Unmake(reply, -1);
        return v;
    }

    // MinValue(false, depth, bound) of the plain search for a root move, on
    // the loaded board, depth >= 2, where it lies at or above the bound, and
    // bound - 1 where it lies below. Where `above` is given, it gets the
    // least value the replies before the one that reached the bound showed
    // (Unbounded where that was the first): with a higher bound still below
    // it, that reply is again the first to reach the bound, and the value
    // lies below that bound too.
    // Where the root move has a corner penalty > 0 and a bound, the bound is
    // PenalizedBound's: any reply that reaches it settles the move, which is
    // then worth some value at or below the bound, and `above` gets
    // Unbounded (a higher bound is reached too).
    std::int32_t RootChildValue(int depth, std::int32_t bound, std::int32_t* above = nullptr, std::int32_t penalty = 0);

    // The bound a root move's child is asked with where the move has the
    // corner penalty `penalty` (0 for none) and the root's best so far is
    // `bound`. After its penalty the move beats or ties the best only where
    // its child's exact value x reaches bound + penalty, and the root loop
    // records it as a loss otherwise, whatever the value the plain search
    // returned: a value at or below the bound is below it after any penalty.
    // So only x > bound + penalty - 1 needs x exact; below, any reply that
    // reaches that bound shows the loss, in any order. The first root move
    // has no bound and keeps none.
    static std::int32_t PenalizedBound(std::int32_t bound, std::int32_t penalty)
    {
        return bound > NoBound && penalty > 0 ? bound + penalty - 1 : bound;
    }

    // The threads that may search the later moves of this search's nodes,
    // and its own split point (split_point.h); none by default, and then
    // the search runs on its thread alone.
    void SetHelpers(TSplitHost<TBoard>* host, TSplitPoint<TBoard>* own)
    {
        m_host = host;
        m_own = own;
    }
    // Searches moves of another search's split point, on a copy of its
    // position, until none is left or it is cut; after Begin. Its nodes are
    // counted in Nodes; it opens no split point of its own.
    void Help(TSplitPoint<TBoard>& split);
    // The fewest plies below a node's moves at which other threads may
    // search them: above that a move's search is too short to pay for
    // handing it over.
    static constexpr int SplitDepth = 4;

private:
    static constexpr std::int32_t Infinity = Unbounded;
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
    // The depths below a node that keep the last two moves that refuted a
    // node.
    static constexpr int KillerDepths = 10;
    // The fewest plies below a null-window node at which a second killer is
    // tried before its moves are generated.
    static constexpr int SecondMoveDepth = 3;
    static constexpr std::uint64_t PassedKey = 0x2545F4914F6CDD1Dull;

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
            if (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed))
                m_stopped = true;
            if (m_cut != nullptr && m_cut->load(std::memory_order_relaxed))
                m_stopped = true;
        }
        return m_stopped;
    }

    std::int32_t Aspired(bool passed, int depth, std::int32_t beta, int mover, std::size_t top);
    // Aspired's null windows from the value `guess` on.
    std::int32_t CloseIn(bool passed, int depth, std::int32_t beta, int mover, std::size_t top, std::int32_t guess);
    // RootChildValue's exact value of a root move that likely beats the
    // bound, where it does; else some value at or below the bound.
    std::int32_t LikelyBest(int depth, std::int32_t bound);
    bool LikelyBestDue(int depth) const
    {
        return depth >= AspirationDepth && depth < RemainingPlies(Board.Empties(), false);
    }
    // Keeps the table's best reply of the root move's child as the reply
    // whose test tells whether a next root move likely beats the best.
    void KeepBestReply();
    // ReplyTest's value for the reply made on the board, `depth` plies.
    std::int32_t TestReply(int depth, std::int32_t bound, std::size_t top, bool anyReply = false);

    // A node of the search: alpha-beta on both bounds, the value from the
    // point of view of mover. Its steps follow, each always inlined into it.
    REVERSI_HOT std::int32_t Search(bool passed, int depth, std::int32_t alpha, std::int32_t beta, int mover,
                                    std::size_t top);

    // What a node has worked out on its way in, for the steps after.
    struct TNode {
        bool Passed;
        int Depth;  // its depth; once it has stepped down, its children's
        std::int32_t Alpha;
        std::int32_t Beta;
        int Mover;
        std::size_t Top;          // where its move list starts
        int Effective = 0;        // its depth, or the plies that end every line if fewer
        bool ToTheEnd = false;    // every line ends within its depth
        bool ShallowEnd = false;  // so near the end that table and sorting cost more than they save
        bool UseTable = false;
        bool FirstChild = false;  // its parent's first move
        std::uint64_t Key = 0;
    };
    REVERSI_INLINE bool Enter(TNode& node, std::int32_t& value);
    REVERSI_INLINE bool MadeIfLegal(const TNode& node, int move);
    // Search(false, depth, alpha, beta, mover, top) for a move's child: at
    // two plies, where the child's replies are leaves, LeafScan.
    REVERSI_INLINE std::int32_t Child(int depth, std::int32_t alpha, std::int32_t beta, int mover, std::size_t top);
    REVERSI_HOT std::int32_t LeafScan(std::int32_t alpha, std::int32_t beta, int mover, std::size_t top);
    // The board's leaf scan for mover with the side's refutations, its moves
    // counted as nodes; count tells how many mover has.
    REVERSI_INLINE std::int32_t BestLeaf(int mover, std::int32_t beta, int& count);
    REVERSI_INLINE std::int32_t TryRemembered(const TNode& node, TMove move, bool firstChild);
    REVERSI_INLINE bool Remembered(const TNode& node, int& first, std::int32_t& value);
    // A shallower search picks the first move of an open-window node deep enough
    // above the leaves, where the table remembers none.
    static bool ShallowSearchDue(const TNode& node)
    {
        return node.Depth >= ShallowSearchDepth && node.Beta - node.Alpha > 1 && !node.ToTheEnd;
    }
    REVERSI_INLINE int FirstMove(const TNode& node, int remembered);
    int TrySecond(const TNode& node, int first, std::int32_t& best, int& bestMove);
    static void PutTwoFirst(TMove* moves, int count, int first, int second);
    REVERSI_INLINE int PutFirst(const TNode& node, TMove* moves, int count, int first, int second) const;
    REVERSI_INLINE std::int32_t SearchMoves(const TNode& node, TMove* moves, int count, int sortFrom, int from,
                                            std::int32_t best, int& bestMove);
    REVERSI_INLINE void Remember(const TNode& node, std::int32_t best, int bestMove, int first);
    // Whether the node hands its moves from `from` on to other threads.
    bool SplitDue(const TNode& node, int count, int sortFrom, int from) const
    {
        (void)sortFrom;
        return node.Depth >= SplitDepth && m_host != nullptr && !m_splitting && from >= 1 && count - from >= 2;
    }
    std::int32_t Split(const TNode& node, const TMove* moves, int count, int sortFrom, int from, std::int32_t alpha,
                       std::int32_t best, int& bestMove);
    std::int32_t SplitChild(const TSplitPoint<TBoard>& split, int index, std::int32_t alpha, std::size_t top);
    REVERSI_HOT void Order(TMove* moves, typename TBoard::TFlips* flips, int count, int mover, bool endgame,
                           bool replies);

    TTranspositionTable& m_table;
    std::uint64_t m_evaluationKey = 0;
    const std::function<void()>* m_process = nullptr;
    const bool* m_stop = nullptr;
    const std::atomic<bool>* m_cancel = nullptr;
    // While the search works on a split point's moves, its cut flag.
    const std::atomic<bool>* m_cut = nullptr;
    TSplitHost<TBoard>* m_host = nullptr;
    TSplitPoint<TBoard>* m_own = nullptr;
    bool m_splitting = false;  // inside a split point: no other is opened
    int m_countdown = HookInterval;
    bool m_stopped = false;
    int m_cells = 0;  // the most moves a node can have
    // The move lists of the nodes on the current line, one after the other.
    std::vector<TMove> m_moves;
    // Per depth and side to move (opponent, searching side), the last two
    // moves that reached beta, the later first, or -1.
    int m_killers[KillerDepths][2][2] = {};
    // Keeps the move that reached beta at this depth for this side.
    void Killed(int depth, int mover, int move)
    {
        if (depth >= KillerDepths)
            return;
        int* killers = m_killers[depth][mover > 0];
        if (killers[0] != move) {
            killers[1] = killers[0];
            killers[0] = move;
        }
    }
    // Per side to move, the last move that reached beta among a node's
    // leaves: it often does again in the next node's, which then scores one
    // leaf instead of many.
    TMove m_leafRefutations[2] = {-1, -1};
    // And the one before it, where the board takes it: a scan whose
    // refutation does not reach beta often has its second do.
    TMove m_leafSeconds[2] = {-1, -1};
    // The reply that last reached the bound of a root move's child, or the
    // best reply of the last root move that got its exact value; -1 before
    // the first. The next root move's same reply mostly reaches the bound
    // again; where it stays above it, the move is likely to beat the best.
    int m_rootRefutation = -1;
    // The pieces each sorted move captures, beside it.
    std::vector<typename TBoard::TFlips> m_flips;
    // Set by a node just before it searches its first move, taken and
    // cleared by the child on its way in. A parent's first move is the one
    // most likely to refute the parent, and where it does, none of the
    // child's moves reaches the child's beta: such a child is seldom cut and
    // searches every move, whatever their order.
    bool m_firstChild = false;
};

template <class TBoard>
std::int32_t TExactSearch<TBoard>::RootChildValue(int depth, std::int32_t bound, std::int32_t* above,
                                                  std::int32_t penalty)
{
    // The plain search's node keeps the running minimum of its replies, taken
    // in the fixed order, and returns it as soon as it falls to the bound. So
    // its value is the exact value of the first reply that reaches the bound,
    // and the exact minimum of all replies when none does.
    assert(depth >= 2 && !m_moves.empty());
    if ((m_stop != nullptr && *m_stop) || (m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed)))
        m_stopped = true;
    // A penalized move is asked with PenalizedBound's bound, a penalty above
    // the root's best: it loses where any reply reaches that. Its replies are
    // first tested against the best itself, as any other move's are (in the
    // fixed order, where the tests so far found the refutation soonest, and
    // against the bound the table's entries of the other root moves hold),
    // but a reply that reaches it settles the move, with no second window;
    // only where every reply stays above the best is the node tested with
    // the higher bound. Tested with that bound at once, a reply worth a
    // little above the best had to be shown at or below it, all of its
    // moves searched, where showing it above the best took one.
    const bool penalized = penalty > 0 && bound > NoBound;
    const std::int32_t test = penalized ? bound - penalty + 1 : bound;
    TMove* replies = &m_moves[0];
    const int count = Board.GenerateMovesInOrder(-1, replies);
    // 1. The first reply in the fixed order that reaches the bound, and
    //    whether it is worth the bound itself; the others only show that
    //    they stay above it.
    std::int32_t low = Infinity;  // the value lies at or above this
    if (bound > NoBound) {
        for (int i = 0; i < count; ++i) {
            Board.Make(replies[i], -1);
            const std::int32_t v = TestReply(depth - 1, test, count, penalized);
            Board.Unmake(replies[i], -1);
            if (m_stopped || v <= test) {
                if (!penalized)
                    m_rootRefutation = replies[i];
                if (above != nullptr)
                    *above = penalized ? Infinity : low;
                return v;
            }
            low = std::min(low, v);
            // The reply that refuted the last moves stays above the bound
            // here: the move may well beat the best.
            if (replies[i] == m_rootRefutation && i + 1 < count && !penalized && LikelyBestDue(depth)) {
                const std::int32_t x = LikelyBest(depth, bound);
                if (m_stopped || x > bound)
                    return x;
                // Its searches of the whole node used the room of the list.
                Board.GenerateMovesInOrder(-1, replies);
            }
        }
    }
    // 2. No reply: the searching side moves again, whatever the value.
    if (count == 0)
        return -Search(false, depth, -Infinity, Infinity, -1, 0);
    // A penalized move whose replies all stay above the best: whether they
    // stay above its bound too, which one null window on the whole node
    // shows; at or below it the move loses.
    if (penalized && low <= bound) {
        const std::int32_t v = -Search(false, depth, -(bound + 1), -bound, -1, 0);
        if (m_stopped || v <= bound) {
            if (above != nullptr)
                *above = Infinity;
            return v;
        }
        low = std::max(low, v);
    }
    // 3. No reply reaches the bound: the exact minimum, at or above the
    //    lowest of what the replies showed. The first root move has no
    //    bound and no such least value.
    std::int32_t v = 0;
    if (low == Infinity && TBoard::WholeFirstRootMove)
        v = -Search(false, depth, -Infinity, -bound, -1, 0);
    else
        v = -Aspired(false, depth, -((low == Infinity ? bound + 1 : low) - 1), -1, 0);
    KeepBestReply();
    return v;
}

template <class TBoard>
std::int32_t TExactSearch<TBoard>::LikelyBest(int depth, std::int32_t bound)
{
    // Where a search two plies shallower puts the move above the bound too,
    // its exact value is closed in on at once, with the bound as the floor:
    // above the bound every reply stays above it, which the tests of the
    // replies left would only have shown one by one before the same
    // closing-in. Where it falls to the bound after all, the tests go on
    // with what it left in the table.
    const std::int32_t guess = Aspired(false, depth - 2, -bound, -1, 0);
    if (m_stopped || -guess <= bound)
        return bound;
    const std::int32_t x = -CloseIn(false, depth, -bound, -1, 0, guess);
    if (!m_stopped && x > bound)
        KeepBestReply();
    return x;
}

template <class TBoard>
void TExactSearch<TBoard>::KeepBestReply()
{
    // The best reply of a move that got its exact value is the one likeliest
    // to reach the next moves' bound, which that value becomes.
    TTranspositionTable::TEntry found;
    if (const TTranspositionTable::TEntry* entry = m_table.Find(Board.Hash(-1) ^ m_evaluationKey, found))
        if (m_table.Current(*entry) && entry->Move >= 0)
            m_rootRefutation = entry->Move;
}

template <class TBoard>
std::int32_t TExactSearch<TBoard>::TestReply(int depth, std::int32_t bound, std::size_t top, bool anyReply)
{
    // A null window just above the bound tells whether the reply stays above
    // it; one that does not is then tested against the bound itself: a tie
    // at the root, or a value below it, which a penalized move need not
    // tell apart.
    const std::int32_t v = Search(false, depth, bound, bound + 1, +1, top);
    if (m_stopped || v > bound || anyReply)
        return v;
    if (v < bound)
        return bound - 1;
    const std::int32_t w = Search(false, depth, bound - 1, bound, +1, top);
    return w >= bound ? bound : bound - 1;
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
    return CloseIn(passed, depth, beta, mover, top, guess);
}

template <class TBoard>
std::int32_t TExactSearch<TBoard>::CloseIn(bool passed, int depth, std::int32_t beta, int mover, std::size_t top,
                                           std::int32_t guess)
{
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

// The node and its steps.
#include "exact_search_node.h"
