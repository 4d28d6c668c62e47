#pragma once

// A node of the exact search whose later moves other threads may search
// (young brothers wait): once the node's first move is searched and does not
// reach beta, the node publishes its position and its other moves here, and
// idle threads take them one at a time, as the node's own thread does, each
// on a copy of the position. Every move's value is a correct bound for the
// window it was searched with (the node's alpha when it was taken, never
// above the alpha the node reaches), so the best of them is what the node
// would return from any order of its moves: exact inside the window, at or
// above beta where one move reaches it, at or below alpha where none rises
// above it. Which bound comes back may differ from the one-thread search's;
// only the root's values must not, and they are exact by construction
// (exact_search.h). At the first move that reaches beta the others are
// cancelled.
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
