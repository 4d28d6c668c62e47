#include "fast_search.h"

#include "reversi.h"

void TFastSearch::Begin(const TReversi& engine, int plies)
{
    const int n = engine.WorkField.Dim() - 2;
    m_useBits = n == 8;
    m_stop = engine.StopFlag;
    // A key of its own for every search: nothing of an earlier one is reused.
    const std::uint64_t searchKey = Mix64(++m_searches);
    m_table.NextGeneration();
    m_bits.Nodes = 0;
    m_cells.Nodes = 0;
    if (m_useBits) {
        m_bits.Board.Begin(engine.Side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                           engine.OrderCount);
        m_bits.Board.AllowVector(engine.UseVectorInstructions);
        m_bits.Begin(searchKey, plies, n * n, &engine.OnProcessMessages, engine.StopFlag);
    } else {
        m_cells.Board.Shape(n);
        m_cells.Board.Begin(engine.Side, engine.CornerWeight, engine.EdgeWeight, engine.OrderColumns, engine.OrderRows,
                            engine.OrderCount);
        m_cells.Begin(searchKey, plies, n * n, &engine.OnProcessMessages, engine.StopFlag);
    }
}

std::int32_t TFastSearch::RootChildValue(const TFieldState& work, int depth, std::int32_t bound)
{
    if (m_useBits) {
        m_bits.Board.Load(work);
        return m_bits.RootChildValue(depth, bound);
    }
    m_cells.Board.Load(work);
    return m_cells.RootChildValue(depth, bound);
}
