/*
 * Keeps a row-by-row bit view of the mailbox board, plus two tables of per-cell scores, in step
 * with the cell array. Shape builds what depends on the board's side alone, and Load uses those
 * places to fill in what depends on the position. IsConsistent derives the position's part again
 * and compares.
 */
#include "row_board.h"

void TRowBoard::Shape(int n)
{
    assert(n >= 4 && n <= RowBoardCells::MaxSide);
    TMailboxBoard::Shape(n);
    // The tables below depend on the side alone, so they stay valid from one position to the next.
    if (n == m_rowSide)
        return;
    m_rowSide = n;
    for (TPlace& place : m_places)
        place = TPlace{};
    m_boardRows = m_interiorRows = TRows{};
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int p = c * m_stride + r;
            m_places[p] = TPlace{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c), 0};
            m_boardRows.Row[r] |= BitOf(p);
            if (c > 1 && c < n && r > 1 && r < n)
                m_interiorRows.Row[r] |= BitOf(p);
        }
    }
    // This needs a pass of its own: Window reads m_interiorRows, which is complete only after the
    // last column.
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            m_places[c * m_stride + r].InteriorAround =
                static_cast<std::uint16_t>(Window(m_interiorRows, c * m_stride + r));
    // Row by row, columns within: dr 0 and dc 1 give index 5 and the step m_stride.
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            m_windowSteps[3 * (dr + 1) + dc + 1] = dc * m_stride + dr;
}

void TRowBoard::Load(const TFieldState& work)
{
    TMailboxBoard::Load(work);
    m_own = m_opp = TRows{};
    for (int p = 0; p < m_stride * m_stride; ++p) {
        if (m_kind[p] == Border) {
            m_emptyNeighbours[p] = BorderCount;
            continue;
        }
        if (m_cells[p] == 1)
            m_own.Row[m_places[p].Row] |= BitOf(p);
        else if (m_cells[p] == -1)
            m_opp.Row[m_places[p].Row] |= BitOf(p);
    }
    m_oneEmpty = OneEmpty();
    for (int p = 0; p < m_stride * m_stride; ++p) {
        m_gain[p] = GainOf(p);
        m_turned[p] = TurnedOf(p);
    }
}

std::uint32_t TRowBoard::TurnedOf(int p) const
{
    switch (m_kind[p]) {
    case Interior: return m_emptyNeighbours[p] == 0 ? 2 : 0;
    case Edge: return TurnedEdge;
    case Corner: return TurnedCorner;
    default: return 0;
    }
}

// The weights are copied into the table, so they must fit 16 bits, and a change after Load leaves
// m_gain stale.
std::int16_t TRowBoard::GainOf(int p) const
{
    switch (m_kind[p]) {
    case Interior: return m_emptyNeighbours[p] == 0 ? 1 : -1;
    case Edge: return static_cast<std::int16_t>(m_edgeWeight);
    case Corner: return static_cast<std::int16_t>(m_cornerWeight);
    default: return 0;
    }
}

// For these cells, filling one more neighbour moves GainOf from -1 to 1 and TurnedOf from 0 to 2.
RowBoardCells::TRows TRowBoard::OneEmpty() const
{
    TRows rows{};
    for (int p = 0; p < m_stride * m_stride; ++p)
        if (m_kind[p] == Interior && m_emptyNeighbours[p] == 1)
            rows.Row[m_places[p].Row] |= BitOf(p);
    return rows;
}

bool TRowBoard::IsConsistent() const
{
    if (!TMailboxBoard::IsConsistent())
        return false;
    TRows own{};
    TRows opp{};
    for (int p = 0; p < m_stride * m_stride; ++p) {
        if (m_kind[p] == Border)
            continue;
        if (m_cells[p] == 1)
            own.Row[m_places[p].Row] |= BitOf(p);
        else if (m_cells[p] == -1)
            opp.Row[m_places[p].Row] |= BitOf(p);
    }
    for (int p = 0; p < m_stride * m_stride; ++p)
        if (m_gain[p] != GainOf(p) || m_turned[p] != TurnedOf(p))
            return false;
    const TRows oneEmpty = OneEmpty();
    // All RowRoom rows are compared, so a stray bit outside the board fails too.
    for (int r = 0; r < RowBoardCells::RowRoom; ++r)
        if (own.Row[r] != m_own.Row[r] || opp.Row[r] != m_opp.Row[r] || oneEmpty.Row[r] != m_oneEmpty.Row[r])
            return false;
    return true;
}
