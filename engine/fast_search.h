#pragma once

// The search the game plays with. The root is the plain search's own
// (search.cpp): the same order, bound, corner penalty and tie-breaks. Each root
// move's value, MinValue of the plain search, comes from here instead, exactly
// as the plain search would compute it (exact_search.h), so the same random
// draws choose the same move. The search runs on a board of its own: bit sets
// on the classic 8 x 8 board, rows of bits beside an array with running
// evaluation sums on every other size.

#include "bit_board.h"
#include "exact_search.h"
#include "row_board.h"
#include "transposition_table.h"

#include <cstdint>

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

    // MinValue(false, depth, bound) of the plain search for a root move made
    // on the working board, depth >= 2.
    std::int32_t RootChildValue(const TFieldState& work, int depth, std::int32_t bound);

    // The table keeps its entries from one search to the next, where they
    // hold. After Forget no earlier entry is found again: the next search
    // runs as on a new engine, though with the table's memory in place.
    void Forget();

    // The nodes searched since Begin.
    std::uint64_t Nodes() const { return m_bits.Nodes + m_cells.Nodes; }

private:
    TTranspositionTable m_table;
    TExactSearch<TBitBoard> m_bits{m_table};
    TExactSearch<TRowBoard> m_cells{m_table};
    bool m_useBits = false;
    const bool* m_stop = nullptr;
    std::uint64_t m_forgotten = 0;  // the times Forget was called
};
