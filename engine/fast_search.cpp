#include "fast_search.h"

#include "reversi.h"

#include <algorithm>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// The cores the process may run on: `taskset -c 3` gives one.
int UsableCores()
{
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

void TFastSearch::Begin(const TReversi& engine, int plies)
{
    const int n = engine.WorkField.Dim() - 2;
    m_useBits = n == 8;
    m_aheadRunning = false;
    m_aheadNodes = 0;
    // The values depend on the position, the side to move, a pass before it
    // and the depth, which the table's keys and entries hold, and on the
    // evaluation's weights and the board it scores, which this key adds. So
    // an entry of an earlier search with the same weights on a board of the
    // same side holds for this one, for either searching side: the boards
    // and their evaluation see the pieces as the side to move's and the other
    // side's. Forget starts the keys afresh.
    const std::uint64_t weights = static_cast<std::uint64_t>(n) |
                                  static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine.CornerWeight)) << 8 |
                                  static_cast<std::uint64_t>(static_cast<std::uint32_t>(engine.EdgeWeight)) << 32;
    const std::uint64_t key = Mix64(Mix64(weights) + m_forgotten);
    m_key = key;
    // Boards above 12 x 12 search enough nodes at the deep levels to fill
    // the whole table; on 16 x 16 to 24 x 24 at level 10 it saves a tenth
    // to a fifth of them.
    m_table.NextGeneration(n > 12);
    m_bits.Nodes = 0;
    m_cells.Nodes = 0;
    if (m_useBits) {
        m_bits.Board.Begin(engine.Side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                           engine.OrderCount);
        m_bits.Board.AllowVector(engine.UseVectorInstructions);
        m_bits.Begin(key, plies, n * n, &engine.OnProcessMessages, engine.StopFlag);
    } else {
        m_cells.Board.Shape(n);
        m_cells.Board.Begin(engine.Side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                            engine.OrderCount);
        m_cells.Begin(key, plies, n * n, &engine.OnProcessMessages, engine.StopFlag);
    }
    // The table's large pages not made yet, each between two calls of the
    // owner's hook, as the search's nodes would be. A stop leaves the rest
    // to the next search.
    while (m_table.PageDue()) {
        m_table.MakePage();
        if (engine.OnProcessMessages)
            engine.OnProcessMessages();
        if (engine.StopFlag != nullptr && *engine.StopFlag)
            break;
    }
}

void TFastSearch::BeginRoot(const TReversi& engine, int depth)
{
    // Boards up to 8 x 8 and shallow searches take too little time for other
    // threads to pay for handing them the work.
    if (engine.WorkField.Dim() - 2 < ThreadedSide || depth < ThreadedDepth)
        return;
    const int threads = Threads();
    // A search stopped in one of the hook calls while the table's pages were
    // made searches nothing, and the owner may have changed the game since:
    // the threads would start from the shown board.
    if (threads < 2 || (engine.StopFlag != nullptr && *engine.StopFlag))
        return;
    if (m_ahead == nullptr || m_ahead->Threads() != threads) {
        m_ahead.reset();
        m_ahead = std::make_unique<TSearchAhead>(m_table, threads);
    }
    if (m_ahead->Threads() == 0)
        return;
    m_ahead->Begin(engine, depth, m_key);
    m_aheadRunning = true;
}

std::int32_t TFastSearch::RootChildValue(const TFieldState& work, int depth, std::int32_t bound, std::int32_t penalty)
{
    // The moves searched ahead know their own penalties.
    if (m_aheadRunning)
        return m_ahead->Next(depth, bound);
    const std::int32_t asked = TExactSearch<TRowBoard>::PenalizedBound(bound, penalty);
    if (m_useBits) {
        m_bits.Board.Load(work);
        return m_bits.RootChildValue(depth, asked, nullptr, penalty);
    }
    m_cells.Board.Load(work);
    return m_cells.RootChildValue(depth, asked, nullptr, penalty);
}

int TFastSearch::Threads() const
{
    return m_threadSetting > 0 ? std::min(m_threadSetting, MaxThreads) : std::min(UsableCores(), AutomaticThreads);
}

void TFastSearch::End()
{
    if (m_aheadRunning)
        m_aheadNodes = m_ahead->End();
    m_aheadRunning = false;
}

void TFastSearch::Forget()
{
    ++m_forgotten;
}
