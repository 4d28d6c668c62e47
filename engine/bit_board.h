#pragma once

// The fast search's board for the classic 8 x 8 size: two 64-bit sets, the
// searching side's pieces and the opponent's; bit (row - 1) · 8 + (column - 1)
// stands for a cell. Moves, flips and the evaluation are a few shifts and
// population counts.

#include "field_state.h"
#include "processor_dispatch.h"
#include "transposition_table.h"

#include <cassert>
#include <cstdint>
#include <iterator>
#include <vector>

class TBitBoard {
public:
    using TMove = std::int16_t;  // a bit index

    // The shallowest nodes, by plies below them, worth a look in the table
    // and worth sorting their moves by the position after them.
    static constexpr int OrderDepth = 3;
    static constexpr int TableDepth = 4;
    // Off: every node at OrderDepth sorts its moves (see TMailboxBoard).
    static constexpr bool FirstChildUnsorted = false;
    // Off: on 8 x 8 closing in on the guess takes fewer nodes.
    static constexpr bool WholeFirstRootMove = false;
    static constexpr bool SolvesLastCell = true;
    static constexpr bool KeysAhead = false;
    // From this many plies below a node its sort also counts the opponent's
    // replies after each move, each reply weighing as much as ReplyWeight
    // interior pieces: a move that refutes the node leaves the opponent a
    // node that searches every reply, so among moves that evaluate alike the
    // one with fewer replies is both likelier to refute and cheaper when it
    // does. Counting them from three plies on saved a few more nodes but no
    // time.
    static constexpr int RepliesOrderDepth = 4;
    static constexpr std::int32_t ReplyWeight = 4;
    static constexpr bool SecondLeafRefutation = false;

    void Shape(int) {}
    void Begin(std::int32_t side, std::int32_t cornerWeight, std::int32_t edgeWeight,
               const std::vector<std::int32_t>& columns, const std::vector<std::int32_t>& rows, int count);
    void Load(const TFieldState& work);
    // Whether to use the processor's vector instructions, where it has them.
    void AllowVector(bool allowed);

    int Empties() const { return REVERSI_POPCOUNT(~(m_own | m_opp)); }
    // A key of the position for the side to move: mover's pieces and the
    // other side's, whichever side the search runs for.
    std::uint64_t Hash(int mover) const;
    std::int32_t Evaluate() const;
    std::int32_t Material() const { return REVERSI_POPCOUNT(m_own) - REVERSI_POPCOUNT(m_opp); }

    int GenerateMoves(int mover, TMove* out) const;
    int GenerateMovesInOrder(int mover, TMove* out) const;  // in the fixed move order
    int Mobility(int mover) const;
    bool Legal(int square, int mover) const
    {
        return square >= 0 && square < 64 && ((m_own | m_opp) >> square & 1) == 0 &&
               MoveFlips(static_cast<TMove>(square), mover) != 0;
    }
    // Evaluate after mover's move, from mover's point of view.
    std::int32_t ScoreMove(TMove square, int mover) const;
    // The best ScoreMove of mover's moves, tried until one reaches beta:
    // `refutation` first where it is legal, then in the order of
    // GenerateMoves; count tells how many were tried. The move that reaches
    // beta is left in `refutation`.
    std::int32_t BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const;
    // The value for mover of a position with one empty cell, played out.
    std::int32_t LastCellValue(int mover, bool passed) const;

    void Make(TMove square, int mover);
    void Unmake(TMove square, int mover);

    // Whether the two sets share no cell and the stack of flipped pieces
    // holds what it can: no more entries than its room, each within the
    // pieces on the board. Debug builds run it after every move made or
    // taken back.
    bool IsConsistent() const;

    // The pieces a move captures, worked out once for the move's score and
    // its making.
    using TFlips = std::uint64_t;
    TFlips MoveFlips(TMove square, int mover) const;
    std::int32_t ScoreFlips(TMove square, TFlips flips, int mover) const;
    void MakeFlips(TMove square, TFlips flips, int mover);
    TFlips ScoredFlips(TMove square, int mover, std::int32_t& score) const
    {
        const TFlips flips = MoveFlips(square, mover);
        score = ScoreFlips(square, flips, mover);
        return flips;
    }
    // The number of the opponent's moves after mover's move with these
    // captures, without making it.
    int RepliesAfter(TMove square, TFlips flips, int mover) const;

private:
    std::uint64_t MoveSet(int mover) const;
    std::uint64_t Captures(int square, std::uint64_t p, std::uint64_t o) const;
    // BestLeaf's loop, always inlined, so that it takes its caller's
    // population count instruction.
    template <bool Vector>
    REVERSI_INLINE std::int32_t ScanLeaves(int mover, std::int32_t beta, int& count, TMove& refutation) const;
    std::int32_t VectorBestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const;
    std::int32_t EvaluateSets(std::uint64_t own, std::uint64_t opp) const;

    std::uint64_t m_own = 0;  // the searching side's pieces
    std::uint64_t m_opp = 0;
    std::int32_t m_side = 1;
    bool m_vector = false;  // the processor runs VectorFlips and VectorMoves
    std::int32_t m_cornerWeight = 0;
    std::int32_t m_edgeWeight = 0;
    TMove m_order[64] = {};  // the fixed move order
    int m_orderCount = 0;
    std::uint64_t m_flips[160] = {};  // per ply, the flipped pieces
    int m_top = 0;
};

namespace BitBoardCells {

constexpr std::uint64_t ColumnA = 0x0101010101010101ull;  // column 1
constexpr std::uint64_t ColumnH = 0x8080808080808080ull;  // column 8
constexpr std::uint64_t NotEdgeColumns = ~(ColumnA | ColumnH);
constexpr std::uint64_t InteriorCells = 0x007E7E7E7E7E7E00ull;
constexpr std::uint64_t CornerCells = 0x8100000000000081ull;
constexpr std::uint64_t EdgeCells = 0xFF818181818181FFull & ~CornerCells;
constexpr std::uint64_t CornerNeighbours = 0x42C300000000C342ull;
constexpr std::uint64_t MiddleCells = ~(CornerCells | CornerNeighbours);

// One step by S bits: +1 one column right, +8 one row down.
template <int S>
inline std::uint64_t Step(std::uint64_t b)
{
    if constexpr (S > 0)
        return b << S;
    else
        return b >> -S;
}

// The opponent pieces a run in direction S may pass: a run that leaves the
// board on one side and comes back on the other would pass column 1 or 8.
template <int S>
constexpr std::uint64_t RunMask = (S == 8 || S == -8) ? ~0ull : NotEdgeColumns;

// The cells just beyond a run of opponent pieces that starts next to one of
// p's pieces, along +S and -S at once. The run grows by one cell twice, then
// by two cells twice (over pairs of opponent pieces): six cells in four steps.
template <int S>
inline std::uint64_t LineMoves(std::uint64_t p, std::uint64_t o)
{
    const std::uint64_t run = o & RunMask<S>;
    std::uint64_t up = run & (p << S);
    std::uint64_t down = run & (p >> S);
    up |= run & (up << S);
    down |= run & (down >> S);
    const std::uint64_t pairsUp = run & (run << S);
    const std::uint64_t pairsDown = pairsUp >> S;
    up |= pairsUp & (up << 2 * S);
    down |= pairsDown & (down >> 2 * S);
    up |= pairsUp & (up << 2 * S);
    down |= pairsDown & (down >> 2 * S);
    return (up << S) | (down >> S);
}

inline std::uint64_t Moves(std::uint64_t p, std::uint64_t o)
{
    return ~(p | o) & (LineMoves<1>(p, o) | LineMoves<8>(p, o) | LineMoves<7>(p, o) | LineMoves<9>(p, o));
}

// The cells beyond each cell in each of the eight directions, up to the
// edge: four that count up the bits (+1, +8, +9, +7) and four that count down.
struct alignas(32) TRayTable {
    std::uint64_t Rays[64][8];
};

constexpr TRayTable MakeRayTable()
{
    TRayTable t{};
    constexpr int dc[8] = {1, 0, 1, -1, -1, 0, -1, 1};
    constexpr int dr[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    for (int s = 0; s < 64; ++s) {
        for (int d = 0; d < 8; ++d) {
            int c = s % 8 + dc[d];
            int r = s / 8 + dr[d];
            std::uint64_t ray = 0;
            for (; c >= 0 && c < 8 && r >= 0 && r < 8; c += dc[d], r += dr[d])
                ray |= std::uint64_t(1) << (r * 8 + c);
            t.Rays[s][d] = ray;
        }
    }
    return t;
}

inline constexpr TRayTable RayTable = MakeRayTable();

// All ones where c is true, else none.
inline std::uint64_t AllIf(bool c)
{
    return 0 - static_cast<std::uint64_t>(c);
}

// The pieces captured along a ray that counts up the bits: the run of
// opponent pieces up to the ray's first other cell, when that cell is p's.
inline std::uint64_t FlipsUp(std::uint64_t ray, std::uint64_t p, std::uint64_t o)
{
    const std::uint64_t stops = ray & ~o;
    const std::uint64_t first = stops & (0 - stops);
    return (first - 1) & ray & AllIf((first & p) != 0);
}

// The same along a ray that counts down: its first other cell is the highest.
// With no such cell the run fills the ray and the highest bit of (stops | 1) is
// cell 0, which is then either the opponent's or not on the ray.
inline std::uint64_t FlipsDown(std::uint64_t ray, std::uint64_t p, std::uint64_t o)
{
    const std::uint64_t stops = ray & ~o;
    const std::uint64_t first = (std::uint64_t(1) << 63) >> __builtin_clzll(stops | 1);
    return ray & (0 - (first << 1)) & AllIf((first & p & ray) != 0);
}

// The pieces a move on `square` captures, without a branch.
inline std::uint64_t Flips(int square, std::uint64_t p, std::uint64_t o)
{
    const std::uint64_t* rays = RayTable.Rays[square];
    return FlipsUp(rays[0], p, o) | FlipsUp(rays[1], p, o) | FlipsUp(rays[2], p, o) | FlipsUp(rays[3], p, o) |
           FlipsDown(rays[4], p, o) | FlipsDown(rays[5], p, o) | FlipsDown(rays[6], p, o) | FlipsDown(rays[7], p, o);
}

#if REVERSI_VECTOR_WAYS

// The same, four rays at a time, on processors with the x86-64-v3
// instructions (256-bit integer vectors): about two and a half times faster.
// The rays that count down have no lowest-bit trick: each smears its stops
// down the ray, and what is left above them is the run.
REVERSI_VECTOR_TARGET inline std::uint64_t VectorFlips(int square, std::uint64_t p, std::uint64_t o)
{
    typedef std::uint64_t TLanes __attribute__((vector_size(32)));
    TLanes up;
    TLanes down;
    __builtin_memcpy(&up, &RayTable.Rays[square][0], sizeof up);
    __builtin_memcpy(&down, &RayTable.Rays[square][4], sizeof down);
    const TLanes own = {p, p, p, p};
    const TLanes opp = {o, o, o, o};
    const TLanes steps = {1, 8, 9, 7};
    const TLanes none = {0, 0, 0, 0};
    // Up: as FlipsUp, per lane.
    const TLanes upStops = up & ~opp;
    const TLanes upFirst = upStops & (none - upStops);
    const TLanes upFlips = (upFirst - 1) & up & ((upFirst & own) != 0);
    // Down: every ray cell at or below the highest stop, the run above it,
    // and p's piece just below the run.
    TLanes below = down & ~opp;
    below |= below >> steps;
    below |= below >> (steps * 2);
    below |= below >> (steps * 4);
    const TLanes run = down & ~below;
    const TLanes downFlips = run & (((run >> steps) & own & down) != 0);
    const TLanes all = upFlips | downFlips;
    return all[0] | all[1] | all[2] | all[3];
}

// Moves, the four directions at a time, as LineMoves does each.
REVERSI_VECTOR_TARGET inline std::uint64_t VectorMoves(std::uint64_t p, std::uint64_t o)
{
    typedef std::uint64_t TLanes __attribute__((vector_size(32)));
    const TLanes own = {p, p, p, p};
    const TLanes steps = {1, 8, 7, 9};
    const TLanes masks = {NotEdgeColumns, ~0ull, NotEdgeColumns, NotEdgeColumns};
    const TLanes run = TLanes{o, o, o, o} & masks;
    TLanes up = run & (own << steps);
    TLanes down = run & (own >> steps);
    up |= run & (up << steps);
    down |= run & (down >> steps);
    const TLanes pairsUp = run & (run << steps);
    const TLanes pairsDown = pairsUp >> steps;
    up |= pairsUp & (up << (steps * 2));
    down |= pairsDown & (down >> (steps * 2));
    up |= pairsUp & (up << (steps * 2));
    down |= pairsDown & (down >> (steps * 2));
    const TLanes all = (up << steps) | (down >> steps);
    return ~(p | o) & (all[0] | all[1] | all[2] | all[3]);
}
#else
// No vector instructions here: the plain ways stand in, and
// ProcessorHasVectorInstructions keeps the search from asking for them.
inline std::uint64_t VectorFlips(int square, std::uint64_t p, std::uint64_t o)
{
    return Flips(square, p, o);
}

inline std::uint64_t VectorMoves(std::uint64_t p, std::uint64_t o)
{
    return Moves(p, o);
}
#endif

// The cells next to any cell of b.
inline std::uint64_t Neighbours(std::uint64_t b)
{
    const std::uint64_t left = (b >> 1) & ~ColumnH;
    const std::uint64_t right = (b << 1) & ~ColumnA;
    const std::uint64_t row = b | left | right;
    return left | right | (row >> 8) | (row << 8);
}

// The groups of cells in the order moves are tried in: corners first and
// the corners' diagonal neighbours last, as in the fixed move order; the
// order only speeds the search up.
inline constexpr std::uint64_t MoveGroups[4] = {CornerCells, EdgeCells & ~CornerNeighbours,
                                                InteriorCells & ~CornerNeighbours, CornerNeighbours};

}  // namespace BitBoardCells

inline void TBitBoard::AllowVector(bool allowed)
{
    m_vector = allowed && ProcessorHasVectorInstructions();
}

inline void TBitBoard::Begin(std::int32_t side, std::int32_t cornerWeight, std::int32_t edgeWeight,
                             const std::vector<std::int32_t>& columns, const std::vector<std::int32_t>& rows, int count)
{
    m_side = side;
    m_cornerWeight = cornerWeight;
    m_edgeWeight = edgeWeight;
    m_orderCount = 0;
    for (int i = 1; i <= count && m_orderCount < 64; ++i)
        m_order[m_orderCount++] = static_cast<TMove>((rows[i] - 1) * 8 + columns[i] - 1);
}

inline void TBitBoard::Load(const TFieldState& work)
{
    m_own = m_opp = 0;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            const std::uint64_t bit = std::uint64_t(1) << ((r - 1) * 8 + c - 1);
            if (work[c][r] == m_side)
                m_own |= bit;
            else if (work[c][r] == -m_side)
                m_opp |= bit;
        }
    }
    m_top = 0;
}

inline std::uint64_t TBitBoard::Hash(int mover) const
{
    const std::uint64_t p = mover > 0 ? m_own : m_opp;
    const std::uint64_t o = mover > 0 ? m_opp : m_own;
    return Mix64(p) ^ Mix64(o ^ 0xA5A5A5A5A5A5A5A5ull) * 3;
}

inline std::int32_t TBitBoard::Evaluate() const
{
    return EvaluateSets(m_own, m_opp);
}

inline std::int32_t TBitBoard::EvaluateSets(std::uint64_t own, std::uint64_t opp) const
{
    const std::uint64_t empty = ~(own | opp);
    const std::uint64_t nearEmpty = BitBoardCells::Neighbours(empty);
    const std::uint64_t frontier = BitBoardCells::InteriorCells & nearEmpty;
    const std::uint64_t enclosed = BitBoardCells::InteriorCells & ~nearEmpty;
    return REVERSI_POPCOUNT(own & enclosed) - REVERSI_POPCOUNT(opp & enclosed) - REVERSI_POPCOUNT(own & frontier) +
           REVERSI_POPCOUNT(opp & frontier) +
           m_edgeWeight *
               (REVERSI_POPCOUNT(own & BitBoardCells::EdgeCells) - REVERSI_POPCOUNT(opp & BitBoardCells::EdgeCells)) +
           m_cornerWeight * (REVERSI_POPCOUNT(own & BitBoardCells::CornerCells) -
                             REVERSI_POPCOUNT(opp & BitBoardCells::CornerCells));
}

inline std::int32_t TBitBoard::ScoreMove(TMove square, int mover) const
{
    return ScoreFlips(square, MoveFlips(square, mover), mover);
}

inline TBitBoard::TFlips TBitBoard::MoveFlips(TMove square, int mover) const
{
    return mover > 0 ? Captures(square, m_own, m_opp) : Captures(square, m_opp, m_own);
}

// The vector way where the processor has it, else the plain one.
inline std::uint64_t TBitBoard::Captures(int square, std::uint64_t p, std::uint64_t o) const
{
    return m_vector ? BitBoardCells::VectorFlips(square, p, o) : BitBoardCells::Flips(square, p, o);
}

inline std::int32_t TBitBoard::ScoreFlips(TMove square, TFlips flips, int mover) const
{
    const std::uint64_t p = mover > 0 ? m_own : m_opp;
    const std::uint64_t o = mover > 0 ? m_opp : m_own;
    const std::uint64_t after = p | flips | (std::uint64_t(1) << square);
    return mover > 0 ? EvaluateSets(after, o & ~flips) : -EvaluateSets(o & ~flips, after);
}

inline std::uint64_t TBitBoard::MoveSet(int mover) const
{
    const std::uint64_t p = mover > 0 ? m_own : m_opp;
    const std::uint64_t o = mover > 0 ? m_opp : m_own;
    return m_vector ? BitBoardCells::VectorMoves(p, o) : BitBoardCells::Moves(p, o);
}

inline int TBitBoard::RepliesAfter(TMove square, TFlips flips, int mover) const
{
    const std::uint64_t p = (mover > 0 ? m_own : m_opp) ^ (flips | std::uint64_t(1) << square);
    const std::uint64_t o = (mover > 0 ? m_opp : m_own) ^ flips;
    return REVERSI_POPCOUNT(m_vector ? BitBoardCells::VectorMoves(o, p) : BitBoardCells::Moves(o, p));
}

inline int TBitBoard::GenerateMoves(int mover, TMove* out) const
{
    const std::uint64_t moves = MoveSet(mover);
    int count = 0;
    for (const std::uint64_t group : BitBoardCells::MoveGroups) {
        for (std::uint64_t left = moves & group; left != 0; left &= left - 1)
            out[count++] = static_cast<TMove>(__builtin_ctzll(left));
    }
    return count;
}

// Always inlined, so that it takes the search's population count instruction.
REVERSI_INLINE std::int32_t TBitBoard::BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const
{
    return m_vector ? VectorBestLeaf(mover, beta, count, refutation)
                    : ScanLeaves<false>(mover, beta, count, refutation);
}

template <bool Vector>
REVERSI_INLINE std::int32_t TBitBoard::ScanLeaves(int mover, std::int32_t beta, int& count, TMove& refutation) const
{
    // The moves straight from the set, with no list: the last refutation
    // first, then group by group.
    const std::uint64_t p = mover > 0 ? m_own : m_opp;
    const std::uint64_t o = mover > 0 ? m_opp : m_own;
    std::uint64_t moves = Vector ? BitBoardCells::VectorMoves(p, o) : BitBoardCells::Moves(p, o);
    std::int32_t best = -(1 << 20);
    count = 0;
    if (refutation >= 0 && (moves >> refutation & 1) != 0) {
        moves &= ~(std::uint64_t(1) << refutation);
        const std::uint64_t flips =
            Vector ? BitBoardCells::VectorFlips(refutation, p, o) : BitBoardCells::Flips(refutation, p, o);
        best = ScoreFlips(refutation, flips, mover);
        count = 1;
        if (best >= beta)
            return best;
    }
    for (const std::uint64_t group : BitBoardCells::MoveGroups) {
        for (std::uint64_t left = moves & group; left != 0; left &= left - 1) {
            const int square = __builtin_ctzll(left);
            const std::uint64_t flips =
                Vector ? BitBoardCells::VectorFlips(square, p, o) : BitBoardCells::Flips(square, p, o);
            const std::int32_t v = ScoreFlips(static_cast<TMove>(square), flips, mover);
            ++count;
            if (v > best) {
                best = v;
                if (best >= beta) {
                    refutation = static_cast<TMove>(square);
                    return best;
                }
            }
        }
    }
    return best;
}

// The leaves of one node in one call, all in the vector instructions; out of
// line, so that no caller compiled for another processor takes it in.
REVERSI_VECTOR_TARGET __attribute__((noinline)) inline std::int32_t
TBitBoard::VectorBestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const
{
    return ScanLeaves<true>(mover, beta, count, refutation);
}

inline int TBitBoard::GenerateMovesInOrder(int mover, TMove* out) const
{
    std::uint64_t left = MoveSet(mover);
    int count = 0;
    for (int i = 0; left != 0 && i < m_orderCount; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << m_order[i];
        if (left & bit) {
            out[count++] = m_order[i];
            left &= ~bit;
        }
    }
    return count;
}

inline int TBitBoard::Mobility(int mover) const
{
    return REVERSI_POPCOUNT(MoveSet(mover));
}

inline std::int32_t TBitBoard::LastCellValue(int mover, bool passed) const
{
    const std::uint64_t p = mover > 0 ? m_own : m_opp;
    const std::uint64_t o = mover > 0 ? m_opp : m_own;
    const int square = __builtin_ctzll(~(p | o));
    const std::int32_t now = REVERSI_POPCOUNT(p) - REVERSI_POPCOUNT(o);
    // 1. Mover fills the cell: the board is full.
    if (const std::uint64_t flips = Captures(square, p, o))
        return now + 2 * REVERSI_POPCOUNT(flips) + 1;
    // 2. Neither can move after a pass: the game is over.
    if (passed)
        return now;
    // 3. Mover passes and the opponent fills it, or cannot either.
    if (const std::uint64_t flips = Captures(square, o, p))
        return now - 2 * REVERSI_POPCOUNT(flips) - 1;
    return now;
}

inline void TBitBoard::Make(TMove square, int mover)
{
    MakeFlips(square, MoveFlips(square, mover), mover);
}

inline void TBitBoard::MakeFlips(TMove square, TFlips flips, int mover)
{
    std::uint64_t& p = mover > 0 ? m_own : m_opp;
    std::uint64_t& o = mover > 0 ? m_opp : m_own;
    assert(square >= 0 && square < 64 && ((m_own | m_opp) >> square & 1) == 0);
    assert(flips != 0 && (flips & ~o) == 0);
    assert(m_top < static_cast<int>(std::size(m_flips)));
    m_flips[m_top++] = flips;
    p ^= flips | (std::uint64_t(1) << square);
    o ^= flips;
    assert(IsConsistent());
}

inline void TBitBoard::Unmake(TMove square, int mover)
{
    std::uint64_t& p = mover > 0 ? m_own : m_opp;
    std::uint64_t& o = mover > 0 ? m_opp : m_own;
    assert(m_top > 0 && (p >> square & 1) != 0);
    const std::uint64_t flips = m_flips[--m_top];
    p ^= flips | (std::uint64_t(1) << square);
    o ^= flips;
    assert(IsConsistent());
}

inline bool TBitBoard::IsConsistent() const
{
    if ((m_own & m_opp) != 0 || m_top < 0 || m_top > static_cast<int>(std::size(m_flips)))
        return false;
    for (int i = 0; i < m_top; ++i)
        if ((m_flips[i] & ~(m_own | m_opp)) != 0)
            return false;
    return true;
}
