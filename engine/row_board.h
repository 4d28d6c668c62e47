#pragma once

// The fast search's board for every side but 8 x 8: the mailbox board's
// cells, running sums and candidate cells, and beside them each side's pieces
// as rows of bits, one 32-bit word per row with bit c for column c. All of a
// side's moves come from a few shifts and masks per row instead of a walk
// from every candidate cell; a move looks only along the directions where the
// rows show an opponent piece next to it, and its captures are worked out
// once, as the length of the run it turns in each direction, for both its
// score and its making. The moves are tried in the mailbox board's order, so
// the search visits the same nodes on either board.

#include "mailbox_board.h"
#include "processor_dispatch.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace RowBoardCells {

constexpr int MaxSide = 24;
// Rows 1 .. MaxSide with empty rows around them, a whole number of vectors.
constexpr int RowRoom = 32;

struct alignas(32) TRows {
    std::uint32_t Row[RowRoom];
};

// The cells just past a run of o along a row that starts next to a piece of
// p, towards the higher columns (Up) or the lower ones: the run is grown from
// p by 1, 2, 4, 8 and 16 cells at a time, over stretches of o that long.
template <bool Up>
REVERSI_INLINE std::uint32_t Shifted(std::uint32_t x, int by)
{
    return Up ? x << by : x >> by;
}

template <bool Up>
REVERSI_INLINE std::uint32_t AlongRow(std::uint32_t p, std::uint32_t o)
{
    std::uint32_t reached = p;
    std::uint32_t stretch = o;
    reached |= stretch & Shifted<Up>(reached, 1);
    stretch &= Shifted<Up>(stretch, 1);
    reached |= stretch & Shifted<Up>(reached, 2);
    stretch &= Shifted<Up>(stretch, 2);
    reached |= stretch & Shifted<Up>(reached, 4);
    stretch &= Shifted<Up>(stretch, 4);
    reached |= stretch & Shifted<Up>(reached, 8);
    stretch &= Shifted<Up>(stretch, 8);
    reached |= stretch & Shifted<Up>(reached, 16);
    return Shifted<Up>(reached & o, 1);
}

// Every move of p against o on a board of side n whose cells are `cells`:
// the empty cells just past a run of o that starts next to a piece of p, in
// any of the eight directions. Rows outside 1 .. n must be empty.
REVERSI_INLINE void Moves(const TRows& p, const TRows& o, const TRows& cells, int n, TRows& out)
{
    // Along the rows, every row at once.
    out.Row[0] = 0;
    for (int r = n + 1; r < RowRoom; ++r)
        out.Row[r] = 0;
    for (int r = 1; r <= n; ++r)
        out.Row[r] = cells.Row[r] & ~(p.Row[r] | o.Row[r]) &
                     (AlongRow<true>(p.Row[r], o.Row[r]) | AlongRow<false>(p.Row[r], o.Row[r]));
    // Down the columns and the two diagonals, one row after the other: the
    // pieces of o in the row before that a run from p has reached, per
    // direction.
    std::uint32_t straight = 0;
    std::uint32_t right = 0;
    std::uint32_t left = 0;
    for (int r = 1; r <= n; ++r) {
        out.Row[r] |= cells.Row[r] & ~(p.Row[r] | o.Row[r]) & (straight | right << 1 | left >> 1);
        straight = o.Row[r] & (p.Row[r - 1] | straight);
        right = o.Row[r] & (p.Row[r - 1] | right) << 1;
        left = o.Row[r] & (p.Row[r - 1] | left) >> 1;
    }
    // And up.
    straight = right = left = 0;
    for (int r = n; r >= 1; --r) {
        out.Row[r] |= cells.Row[r] & ~(p.Row[r] | o.Row[r]) & (straight | right << 1 | left >> 1);
        straight = o.Row[r] & (p.Row[r + 1] | straight);
        right = o.Row[r] & (p.Row[r + 1] | right) << 1;
        left = o.Row[r] & (p.Row[r + 1] | left) >> 1;
    }
}

// The occupied cells of `interior` with exactly one empty neighbour; a move
// next to one of them takes its last one.
REVERSI_INLINE void LastEmptyNeighbour(const TRows& p, const TRows& o, const TRows& cells, const TRows& interior, int n,
                                       TRows& out)
{
    TRows empty;
    for (int r = 0; r < RowRoom; ++r)
        empty.Row[r] = cells.Row[r] & ~(p.Row[r] | o.Row[r]);
    for (int r = 1; r <= n; ++r) {
        // At least one and at least two of the eight neighbours empty.
        std::uint32_t one = 0;
        std::uint32_t two = 0;
        for (const std::uint32_t e :
             {empty.Row[r - 1] << 1, empty.Row[r - 1], empty.Row[r - 1] >> 1, empty.Row[r] << 1, empty.Row[r] >> 1,
              empty.Row[r + 1] << 1, empty.Row[r + 1], empty.Row[r + 1] >> 1}) {
            two |= one & e;
            one |= e;
        }
        out.Row[r] = interior.Row[r] & (p.Row[r] | o.Row[r]) & one & ~two;
    }
}

}  // namespace RowBoardCells

class TRowBoard : public TMailboxBoard {
public:
    using TRows = RowBoardCells::TRows;

    // The layout for a board of side n, 4 .. MaxSide; allocates, so it runs
    // once per size.
    void Shape(int n);
    void Load(const TFieldState& work);

    REVERSI_INLINE int GenerateMoves(int mover, TMove* out) const;
    REVERSI_INLINE int Mobility(int mover) const;
    REVERSI_INLINE std::int32_t BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const;

    // The run a move turns in each direction, RunBits bits each. A direction
    // is named by its place in the 3 x 3 window around the cell, 3 · (row
    // step + 1) + column step + 1 (4, the cell itself, is no direction).
    // 0 when the move captures nothing.
    using TFlips = std::uint64_t;
    static constexpr int RunBits = 5;
    REVERSI_INLINE TFlips MoveFlips(TMove cell, int mover) const;
    REVERSI_INLINE std::int32_t ScoreFlips(TMove cell, TFlips flips, int mover) const;
    // The same for a move whose captures are not worked out yet, where
    // lastEmpty holds the pieces whose last empty neighbour it may take.
    REVERSI_INLINE std::int32_t ScoreMove(TMove cell, int mover, const TRows& lastEmpty) const;
    std::int32_t ScoreMove(TMove cell, int mover) const { return ScoreFlips(cell, MoveFlips(cell, mover), mover); }
    REVERSI_INLINE void MakeFlips(TMove cell, TFlips flips, int mover);
    void Make(TMove cell, int mover) { MakeFlips(cell, MoveFlips(cell, mover), mover); }
    REVERSI_INLINE void Unmake(TMove cell, int mover);

    // The mailbox board's own check, and the rows holding exactly its pieces.
    bool IsConsistent() const;

    // mover's moves as rows.
    REVERSI_INLINE void MoveRows(int mover, TRows& out) const
    {
        RowBoardCells::Moves(mover > 0 ? m_own : m_opp, mover > 0 ? m_opp : m_own, m_boardRows, m_n, out);
    }

private:
    static constexpr TFlips RunMask = (TFlips(1) << RunBits) - 1;

    std::uint32_t BitOf(int cell) const { return std::uint32_t(1) << m_columnOf[cell]; }
    bool IsMove(const TRows& moves, TMove cell) const { return (moves.Row[m_rowOf[cell]] & BitOf(cell)) != 0; }
    // The pieces of x in the 3 x 3 window around the cell, bit j for the
    // direction j.
    unsigned Window(const TRows& x, TMove cell) const
    {
        const int r = m_rowOf[cell];
        const int shift = m_columnOf[cell] - 1;
        return (x.Row[r - 1] >> shift & 7) | (x.Row[r] >> shift & 7) << 3 | (x.Row[r + 1] >> shift & 7) << 6;
    }
    void TurnBits(int cell)
    {
        m_own.Row[m_rowOf[cell]] ^= BitOf(cell);
        m_opp.Row[m_rowOf[cell]] ^= BitOf(cell);
    }

    TRows m_own{};  // the searching side's pieces
    TRows m_opp{};
    TRows m_boardRows{};                   // the board's cells
    TRows m_interiorRows{};                // those off the edges
    std::vector<std::uint8_t> m_rowOf;     // per cell index, its row
    std::vector<std::uint8_t> m_columnOf;  // and its column, 0 on the border
    int m_windowSteps[9] = {};             // per direction, the step between cell indexes
    int m_rowSide = 0;                     // the side the tables are for

#ifndef NDEBUG
    void CheckRows()
    {
        if (++m_rowMovesSinceCheck == CheckInterval) {
            m_rowMovesSinceCheck = 0;
            assert(IsConsistent());
        }
    }
    unsigned m_rowMovesSinceCheck = 0;
#else
    void CheckRows() {}
#endif
};

inline int TRowBoard::GenerateMoves(int mover, TMove* out) const
{
    TRows moves;
    MoveRows(mover, moves);
    int count = 0;
    for (int i = 0; i < m_candidateCount; ++i)
        if (IsMove(moves, m_candidates[i]))
            out[count++] = m_candidates[i];
    return count;
}

inline int TRowBoard::Mobility(int mover) const
{
    TRows moves;
    MoveRows(mover, moves);
    int count = 0;
    for (int r = 1; r <= m_n; ++r)
        count += REVERSI_POPCOUNT(moves.Row[r]);
    return count;
}

inline std::int32_t TRowBoard::BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const
{
    // The mailbox board's order: the refutation, then the edge cells, then
    // the others.
    TRows moves;
    MoveRows(mover, moves);
    std::int32_t best = -(1 << 20);
    count = 0;
    const TMove first = refutation;
    if (first >= 0 && IsMove(moves, first)) {
        count = 1;
        best = ScoreFlips(first, MoveFlips(first, mover), mover);
        if (best >= beta)
            return best;
    }
    for (const bool interior : {false, true}) {
        for (int i = 0; i < m_candidateCount; ++i) {
            const TMove cell = m_candidates[i];
            if ((m_kind[cell] == Interior) != interior || cell == first || !IsMove(moves, cell))
                continue;
            ++count;
            const std::int32_t v = ScoreFlips(cell, MoveFlips(cell, mover), mover);
            if (v > best) {
                best = v;
                if (best >= beta) {
                    refutation = cell;
                    return best;
                }
            }
        }
    }
    return best;
}

inline TRowBoard::TFlips TRowBoard::MoveFlips(TMove p, int mover) const
{
    // Only where an opponent piece is next to the cell.
    TFlips flips = 0;
    for (unsigned next = Window(mover > 0 ? m_opp : m_own, p); next != 0; next &= next - 1) {
        const int j = __builtin_ctz(next);
        const int step = m_windowSteps[j];
        int q = p + 2 * step;
        TFlips run = 1;
        for (; m_cells[q] == -mover; q += step)
            ++run;
        if (m_cells[q] == mover)
            flips |= run << (RunBits * j);
    }
    return flips;
}

inline std::int32_t TRowBoard::ScoreFlips(TMove p, TFlips flips, int mover) const
{
    // What MakeFlips would change in the sums, without making the move.
    const int s = mover;
    std::int32_t interior = m_interior;
    std::int32_t edges = m_edges;
    std::int32_t corners = m_corners;
    // 1. The captured runs.
    for (TFlips left = flips; left != 0;) {
        const int j = __builtin_ctzll(left) / RunBits;
        const int step = m_windowSteps[j];
        int run = static_cast<int>(left >> (RunBits * j) & RunMask);
        left &= ~(RunMask << (RunBits * j));
        for (int f = p + step; run != 0; f += step, --run) {
            const TKind kind = m_kind[f];
            interior += kind == Interior ? (m_emptyNeighbours[f] == 0 ? 2 * s : -2 * s) : 0;
            edges += kind == Edge ? 2 * s : 0;
            corners += kind == Corner ? 2 * s : 0;
        }
    }
    // 2. The neighbours that lose their last empty neighbour, with their
    //    colour after the move.
    for (int j = 0; j < 9; ++j) {
        if (j == 4)
            continue;
        const int next = p + m_windowSteps[j];
        const int v = (flips >> (RunBits * j) & RunMask) != 0 ? s : m_cells[next];
        interior += m_emptyNeighbours[next] == 1 && m_kind[next] == Interior && v != EmptyCell ? 2 * v : 0;
    }
    // 3. The placed piece.
    if (m_kind[p] == Interior)
        interior += m_emptyNeighbours[p] == 0 ? s : -s;
    else if (m_kind[p] == Edge)
        edges += s;
    else
        corners += s;
    return mover * (interior + m_edgeWeight * edges + m_cornerWeight * corners);
}

inline std::int32_t TRowBoard::ScoreMove(TMove p, int mover, const TRows& lastEmpty) const
{
    // As ScoreFlips, finding the runs on the way.
    const int s = mover;
    std::int32_t interior = m_interior;
    std::int32_t edges = m_edges;
    std::int32_t corners = m_corners;
    unsigned turned = 0;  // the directions with a captured run
    for (unsigned next = Window(mover > 0 ? m_opp : m_own, p); next != 0; next &= next - 1) {
        const int j = __builtin_ctz(next);
        const int step = m_windowSteps[j];
        int q = p + 2 * step;
        while (m_cells[q] == -s)
            q += step;
        if (m_cells[q] != s)
            continue;
        turned |= 1u << j;
        for (int f = p + step; f != q; f += step) {
            const TKind kind = m_kind[f];
            interior += kind == Interior ? (m_emptyNeighbours[f] == 0 ? 2 * s : -2 * s) : 0;
            edges += kind == Edge ? 2 * s : 0;
            corners += kind == Corner ? 2 * s : 0;
        }
    }
    // The neighbours that lose their last empty neighbour, with their colour
    // after the move.
    const unsigned enclosed = Window(lastEmpty, p);
    const unsigned ownAfter = s > 0 ? Window(m_own, p) | turned : Window(m_own, p) & ~turned;
    const unsigned oppAfter = s > 0 ? Window(m_opp, p) & ~turned : Window(m_opp, p) | turned;
    interior += 2 * (REVERSI_POPCOUNT(enclosed & ownAfter) - REVERSI_POPCOUNT(enclosed & oppAfter));
    if (m_kind[p] == Interior)
        interior += m_emptyNeighbours[p] == 0 ? s : -s;
    else if (m_kind[p] == Edge)
        edges += s;
    else
        corners += s;
    return mover * (interior + m_edgeWeight * edges + m_cornerWeight * corners);
}

inline void TRowBoard::MakeFlips(TMove p, TFlips flips, int mover)
{
    assert(flips != 0);
    TUndo& undo = BeginMove(p);
    for (TFlips left = flips; left != 0;) {
        const int j = __builtin_ctzll(left) / RunBits;
        const int step = m_windowSteps[j];
        int run = static_cast<int>(left >> (RunBits * j) & RunMask);
        left &= ~(RunMask << (RunBits * j));
        for (int f = p + step; run != 0; f += step, --run) {
            assert(m_cells[f] == -mover);
            FlipCell(f, mover);
            TurnBits(f);
        }
    }
    PlacePiece(p, mover, undo);
    (mover > 0 ? m_own : m_opp).Row[m_rowOf[p]] |= BitOf(p);
    CheckRows();
}

inline void TRowBoard::Unmake(TMove p, int mover)
{
    assert(m_undoTop > 0);
    for (int i = m_undo[m_undoTop - 1].FlipsBegin; i < m_flipsTop; ++i)
        TurnBits(m_flips[i]);
    (mover > 0 ? m_own : m_opp).Row[m_rowOf[p]] &= ~BitOf(p);
    TMailboxBoard::Unmake(p, mover);
    CheckRows();
}
