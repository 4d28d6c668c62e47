#pragma once

// A node of the exact search whose later moves other threads may search
// (young brothers wait): once the node's first move is searched and does not
// reach beta, the node publishes its position and its other moves here, and
// idle threads take them one at a time, as the node's own thread does, each
// on a copy of the position. At the first move that reaches beta the others
// are cancelled, and what they found is dropped.
//
// What the node returns. Each move j is searched as a later move is on one
// thread: a null window at a_j, the node's alpha when j was taken, then the
// whole window (a_j, beta) where the value lands inside, so its value v_j is
// a correct bound of the move's value m_j for that window: m_j <= v_j where
// v_j <= a_j, m_j >= v_j where v_j >= beta, m_j = v_j between. Every a_j
// lies at or above the node's own alpha a and at or below the alpha the
// node reaches, and the node returns the best v_j (with the moves before the
// split). Where it reaches beta, one m_j >= v_j >= beta: a correct lower
// bound. Where it stays at or below a, every v_j <= a_j, so every m_j <= v_j:
// a correct upper bound. Else the best is the value that last raised the
// node's alpha: it lay above the alpha its move was searched with and below
// beta, so it is exact, and no other move's value exceeds it (each is exact
// below beta or at most its v_j): the node's exact value. So the node's
// result is a correct bound for its window, as on one thread, though which
// bound, and the move stored with it, may depend on the order the moves came
// back in. The root's values do not: RootChildValue and the closing-in of
// Aspired take a value inside the window as exact and one outside it as a
// bound that places their next test, and they end only where the bounds
// they hold meet; every correct bound leads them to the same exact value,
// only the number of tests may differ.
// The table holds only such correct bounds, as with one thread.
//
// The host (search_ahead.h) owns the threads, one split point each, made
// once, and a lock over all of them; the search only asks it for what
// follows.

#include "game_limits.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>

template <class TBoard>
struct TSplitPoint {
    using TMove = typename TBoard::TMove;
    static constexpr int MaxMoves = MaxFieldSize * MaxFieldSize;

    TBoard Board;  // the node's position, with its move's side to move
    std::array<TMove, MaxMoves> Moves{};
    std::array<typename TBoard::TFlips, MaxMoves> Flips{};
    int Sorted = 0;  // the moves from here on keep their captures in Flips
    int Count = 0;
    int Depth = 0;  // the children's depth
    int Mover = 0;
    std::int32_t Beta = 0;
    // The rest under the host's lock.
    int Next = 0;  // the next move to take
    std::int32_t Alpha = 0;
    std::int32_t Best = 0;
    int BestMove = -1;
    int Helpers = 0;          // threads other than the node's own working on it
    bool Open = false;        // other threads may join
    std::uint64_t Nodes = 0;  // what the helpers searched
    // Set at a move that reaches beta, or when the node's own search is
    // cancelled; every search on the node's moves reads it.
    std::atomic<bool> Cut{false};
    std::condition_variable Left;  // a helper has left
};

// What the exact search asks of the threads that help it.
template <class TBoard>
class TSplitHost {
public:
    // Offers the split point, filled but for the fields under the lock, to
    // idle threads.
    virtual void Open(TSplitPoint<TBoard>& split, std::int32_t alpha, std::int32_t best, int bestMove) = 0;
    // The next move to search, and the alpha to search it with; -1 once every
    // move is taken or the node is cut.
    virtual int Take(TSplitPoint<TBoard>& split, std::int32_t& alpha) = 0;
    // A move's value.
    virtual void Report(TSplitPoint<TBoard>& split, int index, std::int32_t value) = 0;
    // Closes the split point to new helpers and waits for the others to
    // leave it; the helpers' nodes.
    virtual std::uint64_t Close(TSplitPoint<TBoard>& split) = 0;

protected:
    ~TSplitHost() = default;
};
