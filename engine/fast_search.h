#pragma once

// The search the game plays with. The root is the plain search's own
// (search.cpp): the same order, bound, corner penalty and tie-breaks. Each root
// move's value, MinValue of the plain search, comes from here instead, exactly
// as the plain search would compute it where it lies at or above the bound,
// and as bound - 1 below it, which is how the root loop records such a move
// (exact_search.h), so the same random draws choose the same move. The
// search runs on a board of its own: bit sets on the classic 8 x 8 board, rows
// of bits beside an array with running evaluation sums on every other size.

#include "bit_board.h"
#include "exact_search.h"
#include "row_board.h"
#include "search_ahead.h"
#include "transposition_table.h"

#include <cstdint>
#include <memory>

class TReversi;

// Each board's search is compiled in a file of its own, not wherever it is
// used (processor_dispatch.h says why).
extern template class TExactSearch<TBitBoard>;
extern template class TExactSearch<TRowBoard>;

class TFastSearch {
public:
    // Gets ready for one search of at most `plies` plies by the engine: its
    // working board's size, Side, weights, move order and owner hooks.
    void Begin(const TReversi& engine, int plies);

    // The root loop of the thinking levels will ask for every legal root
    // move of the engine's working board in its move order, each at `depth`:
    // where the search is deep enough to gain from them, other threads
    // search the moves ahead of the loop (search_ahead.h). After Begin.
    void BeginRoot(const TReversi& engine, int depth);

    // MinValue(false, depth, bound) of the plain search for a root move made
    // on the working board, depth >= 2, where at or above the bound; below
    // it, bound - 1. A move with a corner penalty P > 0 and a bound only
    // needs to be shown below bound + P: the root loop records it as a loss
    // then, whatever the plain search's value. So it is asked with the bound
    // bound + P - 1, any reply that reaches it settles it, and the value is
    // exact only where it lies above.
    std::int32_t RootChildValue(const TFieldState& work, int depth, std::int32_t bound, std::int32_t penalty);

    // Ends the search: every other thread's work is over once it returns.
    void End();

    // The threads a deep search on a board of side 10 or more uses: 0 for as
    // many as the cores the process may run on (at most AutomaticThreads),
    // 1 for none but the calling one, at most MaxThreads.
    void SetThreads(int threads) { m_threadSetting = threads; }
    int Threads() const;
    static constexpr int MaxThreads = 16;
    // Every core up to MaxThreads: with the move the loop waits for split
    // among the workers, fifteen threads waited 10-35 % less than eight on
    // 12 x 12 to 24 x 24 at levels 10 and 11, for a third to a half more
    // processor time.
    static constexpr int AutomaticThreads = MaxThreads;
    // The smallest board and the fewest plies below a root move at which
    // other threads help.
    static constexpr int ThreadedSide = 10;
    static constexpr int ThreadedDepth = 6;

    // The table keeps its entries from one search to the next, where they
    // hold. After Forget no earlier entry is found again: the next search
    // runs as on a new engine, though with the table's memory in place.
    void Forget();

    // The nodes searched since Begin, on every thread.
    std::uint64_t Nodes() const { return m_bits.Nodes + m_cells.Nodes + m_aheadNodes; }

private:
    TTranspositionTable m_table;
    TExactSearch<TBitBoard> m_bits{m_table};
    TExactSearch<TRowBoard> m_cells{m_table};
    bool m_useBits = false;
    std::uint64_t m_key = 0;        // the running search's evaluation key
    std::uint64_t m_forgotten = 0;  // the times Forget was called
    int m_threadSetting = 0;
    // The other threads, made on the first search that uses them.
    std::unique_ptr<TSearchAhead> m_ahead;
    bool m_aheadRunning = false;
    std::uint64_t m_aheadNodes = 0;
};
