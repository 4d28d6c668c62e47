/*
 * Lays out the array board, fills it from a working position and checks its running state. Shape
 * builds what depends only on the size, Begin takes the side, weights and move order, and Load
 * derives the rest from the cells, so they must run in that order. The header's moves then update
 * this state step by step, and IsConsistent compares it with one worked out afresh.
 */
#include "mailbox_board.h"

#include "transposition_table.h"

void TMailboxBoard::Shape(int n)
{
    if (n == m_n)
        return;
    m_n = n;
    m_stride = n + 2;
    const int cells = m_stride * m_stride;
    // Column step times stride plus row step: on side 8 the stride is 10, so (-1, -1) becomes -11
    // and (0, +1) becomes 1.
    for (int d = 0; d < 8; ++d)
        m_offsets[d] = Directions[d] * m_stride + Directions[d + 8];
    assert(n >= MinFieldSize && n <= MaxFieldSize);
    // Every cell starts as border and Load writes only the board cells, so the ring stays and
    // stops each run walked along a direction.
    m_cells.fill(BorderCell);
    m_kind.fill(Border);
    m_emptyNeighbours.fill(0);
    m_boardNeighbours.fill(0);
    // Key 2p stands for a piece of -1 on cell p, key 2p + 1 for a piece of +1. The seeds are
    // fixed, so a cell index gets the same keys each time.
    for (int i = 0; i < 2 * cells; ++i)
        m_zobrist[i] = Mix64(0x5EED0000ull + i);
    for (int p = 0; p < cells; ++p)
        m_turnKeys[p] = m_zobrist[2 * p] ^ m_zobrist[2 * p + 1];
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            const int p = c * m_stride + r;
            const bool columnEdge = c == 1 || c == n;
            const bool rowEdge = r == 1 || r == n;
            m_kind[p] = columnEdge && rowEdge ? Corner : columnEdge || rowEdge ? Edge : Interior;
            for (int d = 0; d < 8; ++d) {
                const int q = p + m_offsets[d];
                const int qc = q / m_stride;
                const int qr = q % m_stride;
                m_boardNeighbours[p] += qc >= 1 && qc <= n && qr >= 1 && qr <= n;
            }
        }
    }
    // A line of play makes at most one move on each empty cell, passes make
    // none, and the moves a search makes to sort its moves are made on
    // empty cells of the same line too; each move flips at most 4·N cells.
    const int moves = n * n;
    m_undo.resize(moves);
    m_flips.resize(static_cast<std::size_t>(moves) * 4 * n);
    // Begin clears this list but its room remains, so refilling it with up to n * n cells
    // allocates nothing.
    m_order.resize(n * n);
    m_candidates.fill(0);
    m_candidateIndex.fill(-1);
}

void TMailboxBoard::Begin(std::int32_t side, std::int32_t cornerWeight, std::int32_t edgeWeight,
                          const std::vector<std::int32_t>& columns, const std::vector<std::int32_t>& rows, int count)
{
    m_side = side;
    m_cornerWeight = cornerWeight;
    m_edgeWeight = edgeWeight;
    m_order.clear();
    for (int i = 1; i <= count; ++i)
        m_order.push_back(static_cast<TMove>(columns[i] * m_stride + rows[i]));
}

void TMailboxBoard::Load(const TFieldState& work)
{
    // 1. The cells, for the searching side.
    m_candidateIndex.fill(-1);
    m_interior = m_edges = m_corners = m_material = 0;
    m_empty = 0;
    m_hash = 0;
    m_occupied = 0;
    // Multiplying by the side turns its own pieces into 1. All cells must be in place before step
    // 2, which reads neighbours it has not visited yet.
    for (int c = 1; c <= m_n; ++c)
        for (int r = 1; r <= m_n; ++r)
            m_cells[c * m_stride + r] = static_cast<std::int8_t>(work[c][r] * m_side);
    // 2. The neighbour counts and the running sums.
    for (int c = 1; c <= m_n; ++c) {
        for (int r = 1; r <= m_n; ++r) {
            const int p = c * m_stride + r;
            int empty = 0;
            for (int d = 0; d < 8; ++d)
                empty += m_cells[p + m_offsets[d]] == EmptyCell;
            m_emptyNeighbours[p] = static_cast<std::uint8_t>(empty);
            const int v = m_cells[p];
            if (v == EmptyCell) {
                ++m_empty;
                continue;
            }
            m_material += v;
            m_hash ^= m_zobrist[2 * p + (v > 0)];
            // Takes in both keys of each piece, so XORing it into m_hash swaps every colour, as
            // Hash does for the opponent.
            m_occupied ^= m_zobrist[2 * p] ^ m_zobrist[2 * p + 1];
            // An enclosed piece of 1 adds 1, one beside an empty cell adds -1; for a piece of -1
            // the signs are reversed.
            if (m_kind[p] == Interior)
                m_interior += empty == 0 ? v : -v;
            else if (m_kind[p] == Edge)
                m_edges += v;
            else
                m_corners += v;
        }
    }
    // 3. The candidate cells, in the fixed order.
    m_candidateCount = 0;
    for (const TMove p : m_order) {
        // An empty corner whose 3 board neighbours are all empty touches no piece and is left out;
        // with 2 empty it is a candidate.
        if (m_cells[p] == EmptyCell && m_emptyNeighbours[p] < m_boardNeighbours[p]) {
            m_candidateIndex[p] = static_cast<std::int16_t>(m_candidateCount);
            m_candidates[m_candidateCount++] = p;
        }
    }
    m_undoTop = 0;
    m_flipsTop = 0;
}

bool TMailboxBoard::IsConsistent() const
{
    if (m_undoTop < 0 || m_undoTop > static_cast<int>(m_undo.size()) || m_flipsTop < 0 ||
        m_flipsTop > static_cast<int>(m_flips.size()) || m_candidateCount < 0 || m_candidateCount > m_n * m_n)
        return false;
    std::int32_t interior = 0, edges = 0, corners = 0, material = 0;
    int empty = 0;
    std::uint64_t hash = 0;
    std::uint64_t occupied = 0;
    int candidates = 0;
    for (int p = 0; p < m_stride * m_stride; ++p) {
        const int v = m_cells[p];
        if (m_kind[p] == Border) {
            if (v != BorderCell || m_candidateIndex[p] != -1)
                return false;
            // Making a move lowers the border's neighbour counts too, so they are not compared:
            // from 0 they wrap round to 255 until Unmake raises them again.
            continue;
        }
        if (v != EmptyCell && v != 1 && v != -1)
            return false;
        int emptyNeighbours = 0;
        for (int d = 0; d < 8; ++d)
            emptyNeighbours += m_cells[p + m_offsets[d]] == EmptyCell;
        if (m_emptyNeighbours[p] != emptyNeighbours)
            return false;
        // A candidate is an empty cell next to a piece, and every such cell
        // is one, once, at the place its index says.
        const bool candidate = v == EmptyCell && emptyNeighbours < m_boardNeighbours[p];
        const int index = m_candidateIndex[p];
        if (candidate != (index >= 0) || (candidate && (index >= m_candidateCount || m_candidates[index] != p)))
            return false;
        candidates += candidate;
        if (v == EmptyCell) {
            ++empty;
            continue;
        }
        material += v;
        hash ^= m_zobrist[2 * p + (v > 0)];
        occupied ^= m_zobrist[2 * p] ^ m_zobrist[2 * p + 1];
        if (m_kind[p] == Interior)
            interior += emptyNeighbours == 0 ? v : -v;
        else if (m_kind[p] == Edge)
            edges += v;
        else
            corners += v;
    }
    // Each candidate found has a place of its own in the list, so equal counts show that the list
    // holds no other cell.
    return candidates == m_candidateCount && empty == m_empty && material == m_material && hash == m_hash &&
           occupied == m_occupied && interior == m_interior && edges == m_edges && corners == m_corners;
}
