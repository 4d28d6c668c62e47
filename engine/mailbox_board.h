#pragma once

// The fast search's board for every size: one array with the border ring,
// cells holding 1 for a piece of the side the search runs for, -1 for the
// opponent's. It keeps the evaluation's sums up to date with every move, so
// a leaf costs no walk over the board. The row board (row_board.h) builds
// on it and shares its cells, sums and steps of a move.

#include "field_state.h"
#include "game_limits.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

class TMailboxBoard {
public:
    using TMove = std::int16_t;  // a cell index
    // The shallowest nodes, by plies below them, worth a look in the table
    // and worth sorting their moves by the position after them.
    static constexpr int OrderDepth = 2;
    static constexpr int TableDepth = 3;
    // Whether a node at OrderDepth that is its parent's first move searches
    // its moves as generated: such a node is seldom cut, and then searches
    // every move whatever their order, so sorting them would mostly be lost.
    static constexpr bool FirstChildUnsorted = true;
    // Whether the first root move's exact value comes from one search with
    // the whole window rather than from null windows closing in on a guess
    // two plies shallower: on the larger boards that guess is often far off,
    // and the whole window takes a few fewer nodes there (on 8 x 8 more).
    static constexpr bool WholeFirstRootMove = true;
    static constexpr bool SolvesLastCell = false;
    std::int32_t LastCellValue(int, bool) const { return 0; }
    // Whether KeyAfter tells a move's key before it is made (TRowBoard).
    static constexpr bool KeysAhead = false;
    // No node's sort counts the opponent's replies after each move (see
    // TBitBoard): on these boards a count costs a move made, a full move
    // generation and the move taken back; from four plies on it saved 2 % of
    // the nodes and took 2-3 % more time, from five plies on it saved 2 % of
    // the nodes and no time.
    static constexpr int RepliesOrderDepth = 99;
    static constexpr std::int32_t ReplyWeight = 0;
    // Whether the search keeps a second leaf refutation per side for
    // BestLeaf (TRowBoard).
    static constexpr bool SecondLeafRefutation = false;

    // The layout for a board of side n; allocates, so it runs once per size.
    void Shape(int n);
    // The searching side, the weights and the cells to try, in this order.
    void Begin(std::int32_t side, std::int32_t cornerWeight, std::int32_t edgeWeight,
               const std::vector<std::int32_t>& columns, const std::vector<std::int32_t>& rows, int count);
    // The position of the working board.
    void Load(const TFieldState& work);

    int Empties() const { return m_empty; }
    // A key of the position for the side to move: mover's pieces and the
    // other side's, whichever side the search runs for.
    std::uint64_t Hash(int mover) const { return mover > 0 ? m_hash : m_hash ^ m_occupied; }
    std::int32_t Evaluate() const { return m_interior + m_edgeWeight * m_edges + m_cornerWeight * m_corners; }
    std::int32_t Material() const { return m_material; }

    // The legal moves of mover (+1 the searching side, -1 its opponent).
    int GenerateMoves(int mover, TMove* out) const;
    int GenerateMovesInOrder(int mover, TMove* out) const;  // in the fixed move order
    int Mobility(int mover) const;
    bool Legal(int cell, int mover) const;

    void Make(TMove cell, int mover);
    void Unmake(TMove cell, int mover);
    // Evaluate after mover's move, from mover's point of view.
    std::int32_t ScoreMove(TMove cell, int mover) const;
    // The same for any empty cell, in one walk: false when the move captures
    // nothing, and is not legal.
    bool ScoreIfLegal(TMove cell, int mover, std::int32_t& score) const;

    // Whether what the board keeps up to date with every move agrees with its
    // cells: the running sums, the key, the empty neighbours and the
    // candidate cells, all recomputed from the cells, and the undo stacks
    // within their room. A walk over the board: Debug builds run it after
    // every CheckInterval-th move made or taken back.
    bool IsConsistent() const;
    static constexpr unsigned CheckInterval = 64;

    // Nothing is worked out ahead for a move here: the flips come from
    // making it.
    struct TFlips {};
    TFlips MoveFlips(TMove, int) const { return {}; }
    std::int32_t ScoreFlips(TMove cell, TFlips, int mover) const { return ScoreMove(cell, mover); }
    void MakeFlips(TMove cell, TFlips, int mover) { Make(cell, mover); }
    TFlips ScoredFlips(TMove cell, int mover, std::int32_t& score) const
    {
        score = ScoreMove(cell, mover);
        return {};
    }
    // The best ScoreMove of mover's moves, tried until one reaches beta;
    // count tells how many were tried. `refutation` is tried first where it
    // is legal, then the corners and the edges, which gain the most, then the
    // interior cells; the move that reaches beta is left in `refutation`.
    std::int32_t BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const
    {
        TMove second = -1;
        return BestLeaf(mover, beta, count, refutation, second);
    }
    // The same with a second move tried right after `refutation` where legal.
    // A move that reaches beta and is not `refutation` takes its place, and
    // `refutation` becomes the second.
    std::int32_t BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation, TMove& second) const
    {
        std::int32_t best = -(1 << 20);
        count = 0;
        const TMove first = refutation;
        if (first >= 0 && Legal(first, mover)) {
            count = 1;
            best = ScoreMove(first, mover);
            if (best >= beta)
                return best;
        }
        // A move worth v raises the best; where that reaches beta, the move
        // is the refutation from now on and the old one the second.
        const auto cuts = [&](TMove cell, std::int32_t v) {
            best = std::max(best, v);
            if (best < beta)
                return false;
            second = first;
            refutation = cell;
            return true;
        };
        const TMove older = second != first ? second : TMove(-1);
        if (older >= 0 && Legal(older, mover)) {
            ++count;
            if (cuts(older, ScoreMove(older, mover)))
                return best;
        }
        for (const bool interior : {false, true}) {
            for (int i = 0; i < m_candidateCount; ++i) {
                const TMove p = m_candidates[i];
                std::int32_t v;
                if ((m_kind[p] == Interior) != interior || p == first || p == older || !ScoreIfLegal(p, mover, v))
                    continue;
                ++count;
                if (cuts(p, v))
                    return best;
            }
        }
        return best;
    }

protected:
    enum TKind : std::uint8_t { Border, Interior, Edge, Corner };

    int m_n = 0;
    int m_stride = 0;
    int m_offsets[8] = {};
    // The tables per cell index are sized for the largest board and kept in
    // the board itself: writing a cell (a byte, which may alias anything)
    // then costs no reload of a table's pointer.
    static constexpr int MaxCells = (MaxFieldSize + 2) * (MaxFieldSize + 2);
    std::array<std::int8_t, MaxCells> m_cells{};
    std::array<TKind, MaxCells> m_kind{};
    std::array<std::uint8_t, MaxCells> m_emptyNeighbours{};  // empty cells among the eight
    std::array<std::uint8_t, MaxCells> m_boardNeighbours{};  // board cells among the eight
    std::array<std::uint64_t, 2 * MaxCells> m_zobrist{};     // two keys a cell
    std::array<std::uint64_t, MaxCells> m_turnKeys{};        // and both of them together
    std::vector<TMove> m_order;                              // the cells to try, in order
    // The empty cells next to a piece, the only ones a move can go to, with
    // each cell's place in the list (-1 when it is not in it).
    std::array<TMove, MaxFieldSize * MaxFieldSize> m_candidates{};
    std::array<std::int16_t, MaxCells> m_candidateIndex{};
    int m_candidateCount = 0;

    std::int32_t m_cornerWeight = 0;
    std::int32_t m_edgeWeight = 0;
    std::int32_t m_side = 1;

    // The running sums, from the searching side's point of view.
    std::int32_t m_interior = 0;  // enclosed +v, frontier -v
    std::int32_t m_edges = 0;
    std::int32_t m_corners = 0;
    std::int32_t m_material = 0;
    int m_empty = 0;
    std::uint64_t m_hash = 0;      // the key with the searching side to move
    std::uint64_t m_occupied = 0;  // what turns it into the key with the opponent to move

    // What Unmake restores: per move the sums and its flipped cells.
    struct TUndo {
        std::int32_t Interior, Edges, Corners, Material;
        std::uint64_t Hash;
        int FlipsBegin;
        std::int16_t CandidateIndex;  // where the played cell stood in the list
        std::uint8_t Added;           // candidates the move added at the end
    };
    std::vector<TUndo> m_undo;
    std::vector<TMove> m_flips;
    int m_undoTop = 0;
    int m_flipsTop = 0;

    // The steps of a move on cell p by side s, in this order: the undo record
    // with the cell out of the candidates; each captured cell turned; the
    // piece placed, with its neighbours' counts and the new candidates.
    TUndo& BeginMove(TMove p);
    void FlipCell(int f, int s);
    void PlacePiece(TMove p, int s, TUndo& undo);
    // Unmake but for the neighbours' counts of empty neighbours, which the
    // caller puts back, telling `turnedBack` each captured cell as it turns
    // back.
    template <class TTurnedBack>
    void UnmakeExceptCounts(TMove p, int mover, TTurnedBack turnedBack);

#ifndef NDEBUG
    void DebugCheck()
    {
        if (++m_movesSinceCheck == CheckInterval) {
            m_movesSinceCheck = 0;
            assert(IsConsistent());
        }
    }
    unsigned m_movesSinceCheck = 0;
#else
    void DebugCheck() {}
#endif
};

inline bool TMailboxBoard::Legal(int p, int mover) const
{
    if (m_cells[p] != EmptyCell || m_emptyNeighbours[p] == m_boardNeighbours[p])
        return false;
    for (int d = 0; d < 8; ++d) {
        const int step = m_offsets[d];
        int q = p + step;
        if (m_cells[q] != -mover)
            continue;
        do
            q += step;
        while (m_cells[q] == -mover);
        if (m_cells[q] == mover)
            return true;
    }
    return false;
}

inline int TMailboxBoard::GenerateMoves(int mover, TMove* out) const
{
    int count = 0;
    for (int i = 0; i < m_candidateCount; ++i)
        if (Legal(m_candidates[i], mover))
            out[count++] = m_candidates[i];
    return count;
}

inline int TMailboxBoard::GenerateMovesInOrder(int mover, TMove* out) const
{
    int count = 0;
    for (const TMove p : m_order)
        if (Legal(p, mover))
            out[count++] = p;
    return count;
}

inline int TMailboxBoard::Mobility(int mover) const
{
    int count = 0;
    for (int i = 0; i < m_candidateCount; ++i)
        count += Legal(m_candidates[i], mover);
    return count;
}

inline std::int32_t TMailboxBoard::ScoreMove(TMove p, int mover) const
{
    std::int32_t score = 0;
    [[maybe_unused]] const bool legal = ScoreIfLegal(p, mover, score);
    assert(legal);
    return score;
}

inline bool TMailboxBoard::ScoreIfLegal(TMove p, int mover, std::int32_t& score) const
{
    // What Make would change in the sums, without making the move.
    assert(m_cells[p] == EmptyCell);
    const int s = mover;
    bool captures = false;
    std::int32_t interior = m_interior;
    std::int32_t edges = m_edges;
    std::int32_t corners = m_corners;
    for (int d = 0; d < 8; ++d) {
        const int step = m_offsets[d];
        const int next = p + step;
        std::int8_t nextValue = m_cells[next];
        // 1. The captured run in this direction.
        if (nextValue == -s) {
            int q = next + step;
            while (m_cells[q] == -s)
                q += step;
            if (m_cells[q] == s) {
                captures = true;
                nextValue = static_cast<std::int8_t>(s);
                for (int f = next; f != q; f += step) {
                    if (m_kind[f] == Interior)
                        interior += m_emptyNeighbours[f] == 0 ? 2 * s : -2 * s;
                    else if (m_kind[f] == Edge)
                        edges += 2 * s;
                    else
                        corners += 2 * s;
                }
            }
        }
        // 2. The neighbour loses its last empty neighbour.
        if (m_emptyNeighbours[next] == 1 && m_kind[next] == Interior && nextValue != EmptyCell)
            interior += 2 * nextValue;
    }
    if (!captures)
        return false;
    // 3. The placed piece.
    if (m_kind[p] == Interior)
        interior += m_emptyNeighbours[p] == 0 ? s : -s;
    else if (m_kind[p] == Edge)
        edges += s;
    else
        corners += s;
    score = mover * (interior + m_edgeWeight * edges + m_cornerWeight * corners);
    return true;
}

inline void TMailboxBoard::Make(TMove p, int mover)
{
    TUndo& undo = BeginMove(p);
    const int s = mover;
    // Turn every captured run, keeping the sums.
    for (int d = 0; d < 8; ++d) {
        const int step = m_offsets[d];
        int q = p + step;
        if (m_cells[q] != -s)
            continue;
        do
            q += step;
        while (m_cells[q] == -s);
        if (m_cells[q] != s)
            continue;
        for (int f = p + step; f != q; f += step)
            FlipCell(f, s);
    }
    PlacePiece(p, s, undo);
    DebugCheck();
}

inline TMailboxBoard::TUndo& TMailboxBoard::BeginMove(TMove p)
{
    assert(m_cells[p] == EmptyCell && m_candidateIndex[p] >= 0);
    assert(m_undoTop < static_cast<int>(m_undo.size()));
    TUndo& undo = m_undo[m_undoTop++];
    undo = TUndo{m_interior, m_edges, m_corners, m_material, m_hash, m_flipsTop, m_candidateIndex[p], 0};
    // The cell leaves the candidates: the last one takes its place.
    const TMove last = m_candidates[--m_candidateCount];
    m_candidates[undo.CandidateIndex] = last;
    m_candidateIndex[last] = undo.CandidateIndex;
    m_candidateIndex[p] = -1;
    return undo;
}

inline void TMailboxBoard::FlipCell(int f, int s)
{
    m_cells[f] = static_cast<std::int8_t>(s);
    assert(m_flipsTop < static_cast<int>(m_flips.size()));
    m_flips[m_flipsTop++] = static_cast<TMove>(f);
    m_material += 2 * s;
    m_hash ^= m_turnKeys[f];
    if (m_kind[f] == Interior)
        m_interior += m_emptyNeighbours[f] == 0 ? 2 * s : -2 * s;
    else if (m_kind[f] == Edge)
        m_edges += 2 * s;
    else
        m_corners += 2 * s;
}

inline void TMailboxBoard::PlacePiece(TMove p, int s, TUndo& undo)
{
    m_cells[p] = static_cast<std::int8_t>(s);
    --m_empty;
    m_material += s;
    m_hash ^= m_zobrist[2 * p + (s > 0)];
    m_occupied ^= m_turnKeys[p];
    if (m_kind[p] == Interior)
        m_interior += m_emptyNeighbours[p] == 0 ? s : -s;
    else if (m_kind[p] == Edge)
        m_edges += s;
    else
        m_corners += s;
    // Its neighbours lose an empty neighbour; a piece may become enclosed,
    // an empty cell becomes a candidate. The sum and the list's length in
    // locals: the counts are bytes, and a byte written may alias any member.
    std::int32_t interior = m_interior;
    int count = m_candidateCount;
    for (int d = 0; d < 8; ++d) {
        const int q = p + m_offsets[d];
        const std::int8_t v = m_cells[q];
        const std::uint8_t empty = --m_emptyNeighbours[q];
        if (empty == 0 && m_kind[q] == Interior && v != EmptyCell)
            interior += 2 * v;
        if (v == EmptyCell && m_candidateIndex[q] < 0) {
            m_candidateIndex[q] = static_cast<std::int16_t>(count);
            m_candidates[count++] = static_cast<TMove>(q);
        }
    }
    undo.Added = static_cast<std::uint8_t>(count - m_candidateCount);
    m_candidateCount = count;
    m_interior = interior;
}

inline void TMailboxBoard::Unmake(TMove p, int mover)
{
    for (int d = 0; d < 8; ++d)
        ++m_emptyNeighbours[p + m_offsets[d]];
    UnmakeExceptCounts(p, mover, [](int) {});
}

template <class TTurnedBack>
inline void TMailboxBoard::UnmakeExceptCounts(TMove p, int mover, TTurnedBack turnedBack)
{
    assert(m_undoTop > 0 && m_cells[p] == mover);
    // A copy, and the list in locals: the cells are bytes, and a byte
    // written may alias any member.
    const TUndo undo = m_undo[--m_undoTop];
    // The candidates as they were: without the added ones, the cell back in
    // its place and the one that took it back at the end.
    for (int i = 0; i < undo.Added; ++i)
        m_candidateIndex[m_candidates[--m_candidateCount]] = -1;
    if (undo.CandidateIndex < m_candidateCount) {
        const TMove moved = m_candidates[undo.CandidateIndex];
        m_candidates[m_candidateCount] = moved;
        m_candidateIndex[moved] = static_cast<std::int16_t>(m_candidateCount);
    }
    ++m_candidateCount;
    m_candidates[undo.CandidateIndex] = p;
    m_candidateIndex[p] = undo.CandidateIndex;
    m_cells[p] = EmptyCell;
    ++m_empty;
    m_occupied ^= m_turnKeys[p];
    const TMove* const turned = m_flips.data();
    for (int i = undo.FlipsBegin, end = m_flipsTop; i < end; ++i) {
        const TMove f = turned[i];
        m_cells[f] = static_cast<std::int8_t>(-mover);
        turnedBack(f);
    }
    m_flipsTop = undo.FlipsBegin;
    m_interior = undo.Interior;
    m_edges = undo.Edges;
    m_corners = undo.Corners;
    m_material = undo.Material;
    m_hash = undo.Hash;
    DebugCheck();
}
