/*
 * Finds the cells a move turned by comparing two boards, then times their turn from one start
 * moment. The phase comes from the clock, not from counted ticks, so late ticks make the turn less
 * smooth but no longer. An empty cell list is the idle state.
 */
#include "ui/flip_animation.h"

#include <algorithm>

std::vector<TTurnedCell> turnedCells(int n, const std::vector<int>& before, const std::vector<int>& after)
{
    std::vector<TTurnedCell> cells;
    if (n < 1 || before.size() != size_t(n) * size_t(n) || after.size() != before.size())
        return cells;
    for (int row = 1; row <= n; ++row)
        for (int column = 1; column <= n; ++column) {
            // Cells count from 1, the vector from 0: on an 8 x 8 board, column 3 of row 2 is index
            // 8 + 2 = 10.
            const size_t i = size_t(row - 1) * size_t(n) + size_t(column - 1);
            // Without the zero test each cell that stayed empty would count as turned, since 0
            // equals -0.
            if (before[i] != 0 && after[i] == -before[i])
                cells.push_back({column, row, before[i]});
        }
    return cells;
}

TFlipAnimation::TFlipAnimation(std::function<void()> repaint) : m_repaint(std::move(repaint))
{
    m_monotonic.start();
    m_clock = [this] { return m_monotonic.elapsed(); };
    m_timer.setInterval(FrameMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
}

void TFlipAnimation::start(std::vector<TTurnedCell> cells)
{
    m_cells = std::move(cells);
    m_startedAt = m_clock();
    if (m_cells.empty())
        m_timer.stop();
    else
        m_timer.start();
}

void TFlipAnimation::stop()
{
    m_timer.stop();
    m_cells.clear();
}

double TFlipAnimation::phase() const
{
    if (m_cells.empty())
        return 1.0;
    return std::clamp(double(m_clock() - m_startedAt) / DurationMs, 0.0, 1.0);
}

int TFlipAnimation::sideBefore(int column, int row) const
{
    for (const TTurnedCell& cell : m_cells)
        if (cell.Column == column && cell.Row == row)
            return cell.SideBefore;
    return 0;
}

void TFlipAnimation::tick()
{
    // 1. At the end the cells are still again.
    if (phase() >= 1.0)
        stop();
    // 2. The board shows the new frame, or the still board, when it next paints.
    m_repaint();
}
