#pragma once

// The fast search's board for every side but 8 x 8: the mailbox board's
// cells, running sums and candidate cells, and beside them each side's pieces
// as rows of bits, one 32-bit word per row with bit c for column c. All of a
// side's moves come from a few shifts and masks per row instead of a walk
// from every candidate cell; a move looks only along the directions where the
// rows show an opponent piece next to it, and its captures are worked out
// once, as the length of the run it turns in each direction, for both its
// score and its making. Beside the pieces it keeps, also as rows, the cells
// with one empty neighbour, and per cell what a piece there adds to the
// evaluation, which a move's score needs. The moves are tried in the mailbox
// board's order, or give what that order would give, so the search visits
// the same nodes on either board.

#include "mailbox_board.h"
#include "processor_dispatch.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace RowBoardCells {

constexpr int MaxSide = 24;
// Rows 1 .. MaxSide with empty rows around them, a whole number of vectors.
constexpr int RowRoom = 32;

struct alignas(32) TRows {
    std::uint32_t Row[RowRoom];
};

// The cells just past a run of o along a row that starts next to a piece of
// p, towards the lower columns: the run is grown from p by 1, 2, 4, 8 and 16
// cells at a time, over stretches of o that long.
REVERSI_INLINE std::uint32_t DownRow(std::uint32_t p, std::uint32_t o)
{
    std::uint32_t reached = p;
    std::uint32_t stretch = o;
    reached |= stretch & reached >> 1;
    stretch &= stretch >> 1;
    reached |= stretch & reached >> 2;
    stretch &= stretch >> 2;
    reached |= stretch & reached >> 4;
    stretch &= stretch >> 4;
    reached |= stretch & reached >> 8;
    stretch &= stretch >> 8;
    reached |= stretch & reached >> 16;
    return (reached & o) >> 1;
}

// The same towards the higher columns by one addition: p's pieces moved one
// cell up, added to o, carry through each run of o they land on to the cell
// just past it; where they land on no run they only leave their own bit.
REVERSI_INLINE std::uint32_t UpRow(std::uint32_t p, std::uint32_t o)
{
    const std::uint32_t start = p << 1;
    return (o + (start & o)) & ~o & ~start;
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
        out.Row[r] = UpRow(p.Row[r], o.Row[r]) | DownRow(p.Row[r], o.Row[r]);
    // Down the columns and the two diagonals, one row after the other: the
    // pieces of o in the row before that a run from p has reached, per
    // direction. Only the empty cells of the board are moves, which the
    // last pass keeps.
    std::uint32_t straight = 0;
    std::uint32_t right = 0;
    std::uint32_t left = 0;
    for (int r = 1; r <= n; ++r) {
        out.Row[r] |= straight | right << 1 | left >> 1;
        straight = o.Row[r] & (p.Row[r - 1] | straight);
        right = o.Row[r] & (p.Row[r - 1] | right) << 1;
        left = o.Row[r] & (p.Row[r - 1] | left) >> 1;
    }
    // And up.
    straight = right = left = 0;
    for (int r = n; r >= 1; --r) {
        out.Row[r] = cells.Row[r] & ~(p.Row[r] | o.Row[r]) & (out.Row[r] | straight | right << 1 | left >> 1);
        straight = o.Row[r] & (p.Row[r + 1] | straight);
        right = o.Row[r] & (p.Row[r + 1] | right) << 1;
        left = o.Row[r] & (p.Row[r + 1] | left) >> 1;
    }
}

// Per cell, a count from 0 to 15 in four bit rows: bit k of the count in
// Bits[k].
struct TCountRows {
    TRows Bits[4];
};

// The cells whose count is below u.
REVERSI_INLINE void CountBelow(const TCountRows& count, int u, TRows& out)
{
    const std::uint32_t bit[4] = {u & 1 ? ~0u : 0u, u & 2 ? ~0u : 0u, u & 4 ? ~0u : 0u, u & 8 ? ~0u : 0u};
    const std::uint32_t all = u >= 16 ? ~0u : 0u;
    const std::uint32_t some = u > 0 ? ~0u : 0u;
    for (int r = 0; r < RowRoom; ++r) {
        std::uint32_t below = 0;
        std::uint32_t equal = ~0u;
        for (int k = 3; k >= 0; --k) {
            const std::uint32_t c = count.Bits[k].Row[r];
            below |= equal & ~c & bit[k];
            equal &= ~(c ^ bit[k]);
        }
        out.Row[r] = (below & some) | all;
    }
}

// What the leaf scan needs to leave moves off the edges unscored, for p to
// move against o, for every cell at once. In `certain` the cells where no
// direction starts with three pieces of o and at most one with two whose
// second is enclosed (no empty neighbour): a move there turns at most that
// one enclosed piece two or more cells away. In `count` the pieces of p
// around the cell that have it as their only empty neighbour (in oneEmpty),
// plus one where the cell has no empty neighbour, plus one for that
// enclosed piece: a move on a certain cell gains at most twice its count
// less one.
REVERSI_INLINE void LeafBoundRows(const TRows& p, const TRows& o, const TRows& oneEmpty, const TRows& cells, int n,
                                  TRows& certain, TCountRows& count)
{
    // The rows with four empty rows on either side, so that every row
    // reads the rows up to three away alike.
    constexpr int Pad = 4;
    constexpr int Padded = RowRoom + 2 * Pad;
    alignas(32) std::uint32_t opp[Padded];
    alignas(32) std::uint32_t empty[Padded];
    alignas(32) std::uint32_t last[Padded];
    alignas(32) std::uint32_t enclosed[Padded];
    for (int i = 0; i < Pad; ++i) {
        opp[i] = empty[i] = last[i] = enclosed[i] = 0;
        opp[RowRoom + Pad + i] = empty[RowRoom + Pad + i] = last[RowRoom + Pad + i] = 0;
        enclosed[RowRoom + Pad + i] = 0;
    }
    for (int r = 0; r < RowRoom; ++r) {
        opp[r + Pad] = o.Row[r];
        empty[r + Pad] = cells.Row[r] & ~(p.Row[r] | o.Row[r]);
        last[r + Pad] = p.Row[r] & oneEmpty.Row[r];
    }
    // Empty cells among the eight neighbours, per row.
    const auto emptyAround = [&](int i) {
        const auto wide = [&](int j) { return empty[j] | empty[j] << 1 | empty[j] >> 1; };
        return wide(i - 1) | wide(i + 1) | empty[i] << 1 | empty[i] >> 1;
    };
    for (int r = 1 - Pad; r < RowRoom + Pad - 1; ++r)
        enclosed[r + Pad] = opp[r + Pad] & ~emptyAround(r + Pad);
    // Row i's pieces of x k cells away in the direction (dr, dc).
    const auto at = [](const std::uint32_t* x, int i, int dr, int dc, int k) {
        const std::uint32_t row = x[i + k * dr];
        return dc > 0 ? row >> (k * dc) : dc < 0 ? row << (-k * dc) : row;
    };
    const int groups = (n + 7) / 8;  // rows 0 .. n - 1, eight at a time
    for (int g = 0; g < groups; ++g) {
        for (int k = 0; k < 8; ++k) {
            const int r = 8 * g + k;
            const int i = r + Pad;
            // The directions with a run of o three or more long, or of two
            // with an enclosed second piece: in more than one, the cell is
            // not certain; in one, a move there may gain 2 more.
            std::uint32_t longer = 0;
            std::uint32_t enclosedOnce = 0;
            std::uint32_t enclosedTwice = 0;
            std::uint32_t a[10];
            int d = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dr == 0 && dc == 0)
                        continue;
                    const std::uint32_t two = at(opp, i, dr, dc, 1) & at(opp, i, dr, dc, 2);
                    const std::uint32_t third = at(opp, i, dr, dc, 3);
                    longer |= two & third;
                    const std::uint32_t closed = two & at(enclosed, i, dr, dc, 2) & ~third;
                    enclosedTwice |= enclosedOnce & closed;
                    enclosedOnce |= closed;
                    a[d++] = at(last, i, dr, dc, 1);
                }
            }
            a[8] = ~emptyAround(i);
            a[9] = enclosedOnce & ~enclosedTwice;
            certain.Row[r] = ~(longer | enclosedTwice);
            // The ten bits added up, three at a time.
            const auto add = [](std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t& carry) {
                const std::uint32_t xy = x ^ y;
                carry = (x & y) | (z & xy);
                return xy ^ z;
            };
            std::uint32_t c1, c2, c3, c4, f1, f2;
            const std::uint32_t s1 = add(a[0], a[1], a[2], c1);
            const std::uint32_t s2 = add(a[3], a[4], a[5], c2);
            const std::uint32_t s3 = add(a[6], a[7], a[8], c3);
            const std::uint32_t ones = add(s1, s2, s3, c4);
            count.Bits[0].Row[r] = ones ^ a[9];
            const std::uint32_t c5 = ones & a[9];
            const std::uint32_t t = add(c1, c2, c3, f1);
            count.Bits[1].Row[r] = add(t, c4, c5, f2);
            count.Bits[2].Row[r] = f1 ^ f2;
            count.Bits[3].Row[r] = f1 & f2;
        }
    }
    for (int r = 8 * groups; r < RowRoom; ++r) {
        certain.Row[r] = 0;
        for (auto& bits : count.Bits)
            bits.Row[r] = 0;
    }
}

// Per set of the mailbox board's directions (bit d for Directions[d] and
// Directions[d + 8]), the same neighbours as bits of the 3 x 3 window around
// a cell: bit 3 · (row step + 1) + column step + 1.
constexpr std::array<std::uint16_t, 256> WindowOfDirections = [] {
    std::array<std::uint16_t, 256> bits{};
    for (int set = 0; set < 256; ++set)
        for (int d = 0; d < 8; ++d)
            if ((set >> d & 1) != 0)
                bits[set] |= static_cast<std::uint16_t>(1 << (3 * (Directions[d + 8] + 1) + Directions[d] + 1));
    return bits;
}();

// Bit k for each byte k of x whose top bit is set, the other bits clear.
REVERSI_INLINE unsigned TopBitsOfBytes(std::uint64_t x)
{
    return static_cast<unsigned>((x >> 7) * 0x0102040810204080ull >> 56);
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
    // Whether mover may play on the cell, looking only along the directions
    // where an opponent piece is next to it.
    REVERSI_INLINE bool Legal(int cell, int mover) const;
    REVERSI_INLINE std::int32_t BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation) const
    {
        TMove second = -1;
        return BestLeaf(mover, beta, count, refutation, second);
    }
    static constexpr bool SecondLeafRefutation = true;
    REVERSI_INLINE std::int32_t BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation,
                                         TMove& second) const;

    // The run a move turns in each direction, RunBits bits each. A direction
    // is named by its place in the 3 x 3 window around the cell, 3 · (row
    // step + 1) + column step + 1 (4, the cell itself, is no direction).
    // 0 when the move captures nothing.
    using TFlips = std::uint64_t;
    static constexpr int RunBits = 5;
    REVERSI_INLINE TFlips MoveFlips(TMove cell, int mover) const;
    REVERSI_INLINE std::int32_t ScoreFlips(TMove cell, TFlips flips, int mover) const;
    // Both in one walk.
    REVERSI_INLINE TFlips ScoredFlips(TMove cell, int mover, std::int32_t& score) const;
    // The same for a move whose captures are not worked out yet; the second
    // only where the move is legal, telling whether it is.
    REVERSI_INLINE std::int32_t ScoreMove(TMove cell, int mover) const;
    REVERSI_INLINE bool ScoreIfLegal(TMove cell, int mover, std::int32_t& score) const;
    REVERSI_INLINE void MakeFlips(TMove cell, TFlips flips, int mover);
    REVERSI_HOT void Make(TMove cell, int mover) { MakeFlips(cell, MoveFlips(cell, mover), mover); }
    // The captures of a move on any cell, 0 where it is not legal; and the
    // move made with them, out of line as Make is.
    REVERSI_INLINE TFlips LegalFlips(int cell, int mover) const
    {
        return m_cells[cell] == EmptyCell ? MoveFlips(static_cast<TMove>(cell), mover) : 0;
    }
    REVERSI_HOT void MakeFound(TMove cell, TFlips flips, int mover) { MakeFlips(cell, flips, mover); }
    REVERSI_INLINE void Unmake(TMove cell, int mover);
    // The key Hash(-mover) will give once mover's move with these captures
    // is made, worked out without making it: the search looks up the table's
    // entry for a move while it still searches the one before.
    static constexpr bool KeysAhead = true;
    REVERSI_INLINE std::uint64_t KeyAfter(TMove cell, TFlips flips, int mover) const;

    // The mailbox board's own check, and the rows holding exactly its pieces
    // and its cells with one empty neighbour.
    bool IsConsistent() const;

    // mover's moves as rows.
    REVERSI_INLINE void MoveRows(int mover, TRows& out) const
    {
        RowBoardCells::Moves(mover > 0 ? m_own : m_opp, mover > 0 ? m_opp : m_own, m_boardRows, m_n, out);
    }

private:
    static constexpr TFlips RunMask = (TFlips(1) << RunBits) - 1;

    std::uint32_t BitOf(int cell) const { return std::uint32_t(1) << m_places[cell].Column; }
    bool IsMove(const TRows& moves, TMove cell) const
    {
        const TPlace place = m_places[cell];
        return (moves.Row[place.Row] >> place.Column & 1) != 0;
    }
    // The pieces of x in the 3 x 3 window around the cell, bit j for the
    // direction j.
    REVERSI_INLINE unsigned Window(const TRows& x, TMove cell) const
    {
        const int r = m_places[cell].Row;
        const int shift = m_places[cell].Column - 1;
        return (x.Row[r - 1] >> shift & 7) | (x.Row[r] >> shift & 7) << 3 | (x.Row[r + 1] >> shift & 7) << 6;
    }
    // The pieces of x two cells away from a cell off the edges in each
    // direction, bit j for the direction j as in Window.
    REVERSI_INLINE unsigned FarWindow(const TRows& x, TMove cell) const
    {
        const int r = m_places[cell].Row;
        const int shift = m_places[cell].Column - 2;
        // Bits 0, 2 and 4 of each row's five cells as bits 0, 1 and 2.
        static constexpr std::uint8_t picked[32] = {0, 1, 0, 1, 2, 3, 2, 3, 0, 1, 0, 1, 2, 3, 2, 3,
                                                    4, 5, 4, 5, 6, 7, 6, 7, 4, 5, 4, 5, 6, 7, 6, 7};
        const auto pick = [](std::uint32_t w) { return unsigned(picked[w & 31]); };
        return pick(x.Row[r - 2] >> shift) | pick(x.Row[r] >> shift) << 3 | pick(x.Row[r + 2] >> shift) << 6;
    }
    // ScoreIfLegal for a cell off the edges, with the opponent's pieces next
    // to it and two cells away.
    REVERSI_INLINE bool ScoreInterior(TMove cell, int mover, unsigned other, unsigned far, std::int32_t& score) const;
    // A move's score is worked out as its gain: what it adds to the
    // evaluation for mover. Each turned piece adds twice its cell's m_gain,
    // the placed piece once.
    // The runs of the other side's pieces in `directions` (bits of the 3 x 3
    // window), whose first from - 1 cells are known to hold such pieces: the
    // pieces of each run that s's piece closes are added to gain. Returns
    // the directions that turn a run.
    REVERSI_INLINE unsigned WalkRuns(std::int32_t& gain, TMove p, int s, unsigned directions, int from) const;
    // The score, from the gain of the turned pieces: with the neighbours
    // that lose their last empty neighbour and the placed piece.
    REVERSI_INLINE std::int32_t ScoreAfterRuns(std::int32_t gain, TMove p, int s, unsigned turned,
                                               unsigned other) const;
    // Per cell, what turning a piece there adds to the running sums, as
    // counts in one word, so that a move adds one word per turned piece:
    // bits 0-15 one more than the interior sum's unit (2 enclosed, 0 on the
    // frontier, 1 on the edges), bits 16-23 one for an edge cell, bits 24-31
    // one for a corner. A move turns at most 8 · 22 pieces, so no field
    // carries into the next.
    static constexpr std::uint32_t TurnedEdge = 1 | 1u << 16;
    static constexpr std::uint32_t TurnedCorner = 1 | 1u << 24;
    std::uint32_t TurnedOf(int cell) const;  // worked out from the kind and the count

    // The cells around p whose count of empty neighbours just went to or from
    // one, bit j for the direction j, change their place in m_oneEmpty.
    REVERSI_INLINE void ToggleOneEmpty(TMove p, unsigned changed)
    {
        const TPlace place = m_places[p];
        changed &= place.InteriorAround;
        const int shift = place.Column - 1;
        m_oneEmpty.Row[place.Row - 1] ^= (changed & 7) << shift;
        m_oneEmpty.Row[place.Row] ^= (changed >> 3 & 7) << shift;
        m_oneEmpty.Row[place.Row + 1] ^= (changed >> 6 & 7) << shift;
    }

    // The cells off the edges around p whose last empty neighbour just went
    // (gain 1) or came back (gain -1), bit j for the direction j.
    void SetEnclosed(TMove p, unsigned cells, std::int16_t gain)
    {
        for (unsigned left = cells & m_places[p].InteriorAround; left != 0; left &= left - 1) {
            const int q = p + m_windowSteps[__builtin_ctz(left)];
            m_gain[q] = gain;
            m_turned[q] = static_cast<std::uint32_t>(1 + gain);
        }
    }

    void TurnBits(int cell)
    {
        const TPlace place = m_places[cell];
        m_own.Row[place.Row] ^= std::uint32_t(1) << place.Column;
        m_opp.Row[place.Row] ^= std::uint32_t(1) << place.Column;
    }

    // The bytes kept per cell for the eight neighbours of p, byte d for the
    // direction d: in memory they are three columns of three cells in a row
    // (the one in the middle is p), each read as one word.
    REVERSI_INLINE std::uint64_t NeighbourBytes(const std::uint8_t* table, int p) const
    {
        std::uint32_t before, middle, after;
        std::memcpy(&before, table + p - m_stride - 1, 4);
        std::memcpy(&middle, table + p - 1, 4);
        std::memcpy(&after, table + p + m_stride - 2, 4);
        return NeighbourBytes(before, middle, after);
    }
    static std::uint64_t NeighbourBytes(std::uint32_t before, std::uint32_t middle, std::uint32_t after)
    {
        return (before & 0xFFFFFF) | std::uint64_t(middle & 0xFF) << 24 | std::uint64_t(middle >> 16 & 0xFF) << 32 |
               std::uint64_t(after >> 8) << 40;
    }
    // The counts of empty neighbours of p's neighbours, Step (1 or -1) added
    // to each, three words at a time; their new values as NeighbourBytes.
    // Taking one off never borrows from the next byte: a board cell next to
    // the empty p counts at least p, and a border cell's count starts at
    // BorderCount in Load and loses one per piece on a board cell next to
    // it, at most three.
    template <int Step>
    REVERSI_INLINE std::uint64_t StepNeighbourCounts(int p)
    {
        std::uint8_t* const counts = m_emptyNeighbours.data();
        std::uint32_t before, middle, after;
        std::memcpy(&before, counts + p - m_stride - 1, 4);
        std::memcpy(&middle, counts + p - 1, 4);
        std::memcpy(&after, counts + p + m_stride - 2, 4);
        if constexpr (Step > 0) {
            before += 0x010101;
            middle += 0x010001;
            after += 0x01010100;
        } else {
            before -= 0x010101;
            middle -= 0x010001;
            after -= 0x01010100;
        }
        std::memcpy(counts + p - m_stride - 1, &before, 4);
        std::memcpy(counts + p - 1, &middle, 4);
        std::memcpy(counts + p + m_stride - 2, &after, 4);
        return NeighbourBytes(before, middle, after);
    }
    // What Load sets a border cell's count to: more than the board cells
    // next to it.
    static constexpr std::uint8_t BorderCount = 8;

    TRows m_own{};  // the searching side's pieces
    TRows m_opp{};
    TRows m_boardRows{};     // the board's cells
    TRows m_interiorRows{};  // those off the edges
    // Per cell index, its row and column (both 0 on the border), in the
    // board itself as the mailbox board's tables are.
    struct TPlace {
        std::uint8_t Row, Column;
        std::uint16_t InteriorAround;  // the cells off the edges in its window
    };
    TPlace m_places[MaxCells] = {};
    int m_windowSteps[9] = {};  // per direction, the step between cell indexes
    int m_rowSide = 0;          // the side the tables are for
    // The cells off the edges with exactly one empty neighbour, kept with
    // every move: a move next to one of those pieces takes its last one.
    TRows m_oneEmpty{};
    TRows OneEmpty() const;  // worked out from the counts
    // Per cell, what a piece there adds to the evaluation for its side: off
    // the edges 1 where it has no empty neighbour and -1 where it has, on an
    // edge or a corner their weight. Kept with the counts of empty
    // neighbours.
    std::array<std::int16_t, MaxCells> m_gain{};
    std::int16_t GainOf(int cell) const;             // worked out from the count
    std::array<std::uint32_t, MaxCells> m_turned{};  // as TurnedOf, kept with m_gain
    // Per move made, beside its undo record, the cells around it that
    // changed their place in m_oneEmpty (bits 0-8, as in Window) and those
    // it enclosed (bits 9-17).
    std::array<std::uint32_t, MaxFieldSize * MaxFieldSize> m_windowUndo{};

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
    // In the candidates' order, which the search's tree depends on: each
    // move marks its place in the list, and the marks are read in order, so
    // the cost goes with the moves rather than with the candidates.
    TRows moves;
    MoveRows(mover, moves);
    std::uint64_t marks[(MaxFieldSize * MaxFieldSize + 63) / 64] = {};
    for (int r = 1; r <= m_n; ++r) {
        for (std::uint32_t row = moves.Row[r]; row != 0; row &= row - 1) {
            const int place = m_candidateIndex[__builtin_ctz(row) * m_stride + r];
            assert(place >= 0);
            marks[place >> 6] |= std::uint64_t(1) << (place & 63);
        }
    }
    int count = 0;
    for (int word = 0; word * 64 < m_candidateCount; ++word)
        for (std::uint64_t left = marks[word]; left != 0; left &= left - 1)
            out[count++] = m_candidates[word * 64 + __builtin_ctzll(left)];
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

inline bool TRowBoard::Legal(int p, int mover) const
{
    if (m_cells[p] != EmptyCell)
        return false;
    for (unsigned next = Window(mover > 0 ? m_opp : m_own, p); next != 0; next &= next - 1) {
        const int step = m_windowSteps[__builtin_ctz(next)];
        int q = p + 2 * step;
        while (m_cells[q] == -mover)
            q += step;
        if (m_cells[q] == mover)
            return true;
    }
    return false;
}

inline std::int32_t TRowBoard::BestLeaf(int mover, std::int32_t beta, int& count, TMove& refutation,
                                        TMove& second) const
{
    // The mailbox board's order: the refutation, the second, then the edge
    // cells, then the others. The two so often reach beta that the set of
    // all moves is worked out only after them; before that they look for
    // their captures only where the rows show an opponent piece next to them.
    std::int32_t best = -(1 << 20);
    count = 0;
    const TMove first = refutation;
    if (first >= 0 && m_cells[first] == EmptyCell && ScoreIfLegal(first, mover, best)) {
        count = 1;
        if (best >= beta)
            return best;
    }
    // A move worth v raises the best; where that reaches beta, the move is
    // the refutation from now on and the old one the second.
    const auto cuts = [&](TMove cell, std::int32_t v) {
        best = std::max(best, v);
        if (best < beta)
            return false;
        second = first;
        refutation = cell;
        return true;
    };
    const TMove older = second != first ? second : TMove(-1);
    if (older >= 0 && m_cells[older] == EmptyCell) {
        std::int32_t v = 0;
        if (ScoreIfLegal(older, mover, v)) {
            ++count;
            if (cuts(older, v))
                return best;
        }
    }
    // The moves on the edges, then those off them, are taken from the move
    // rows first, as the latter are below: in the candidates' order only
    // where one reaches beta.
    TRows moves;
    MoveRows(mover, moves);
    if (first >= 0)
        moves.Row[m_places[first].Row] &= ~BitOf(first);
    if (older >= 0)
        moves.Row[m_places[older].Row] &= ~BitOf(older);
    std::int32_t mostOnEdges = best;
    int edgeMoves = 0;
    bool edgeReached = false;
    for (int r = 1; r <= m_n && !edgeReached; ++r) {
        for (std::uint32_t row = moves.Row[r] & ~m_interiorRows.Row[r]; row != 0; row &= row - 1) {
            const TMove cell = static_cast<TMove>(__builtin_ctz(row) * m_stride + r);
            ++edgeMoves;
            const std::int32_t v = ScoreMove(cell, mover);
            if (v > mostOnEdges) {
                mostOnEdges = v;
                if (mostOnEdges >= beta) {
                    edgeReached = true;
                    break;
                }
            }
        }
    }
    if (!edgeReached) {
        count += edgeMoves;
        best = mostOnEdges;
    } else {
        for (int i = 0; i < m_candidateCount; ++i) {
            const TMove cell = m_candidates[i];
            std::int32_t v = 0;
            if (m_kind[cell] == Interior || cell == first || cell == older || !ScoreIfLegal(cell, mover, v))
                continue;
            ++count;
            if (cuts(cell, v))
                return best;
        }
        assert(false);  // not reached: a move reaches beta
    }
    // Off the edges, a move's gain is the placed piece's m_gain, 2 for each
    // of mover's neighbours whose last empty neighbour it takes, 0 or -2 for
    // each of the other side's neighbours (on the frontier before, turned or
    // not, enclosed after or not), and twice the m_gain of each piece it
    // turns two cells away or further: -1 on the frontier, 1 where enclosed.
    // Where the rows show that a move turns no enclosed piece that far, or
    // one they can tell, it gains at most its bound, from the rows too; a
    // move whose bound cannot reach beta is not scored. So the move that
    // cuts, the count and the moves left are as they were; the value stays
    // exact too: where a move not scored might beat the best of the others,
    // it is scored after all.
    for (int r = 1; r <= m_n; ++r)
        moves.Row[r] &= m_interiorRows.Row[r];
    const TRows& own = mover > 0 ? m_own : m_opp;
    const TRows& opp = mover > 0 ? m_opp : m_own;
    const std::int32_t evaluation = mover * Evaluate();
    // A move left out gains at most 2 · count - 1, which is below `gain`
    // where the count is below (gain + 2) / 2, rounded down.
    const auto countsBelow = [](std::int32_t gain) {
        const std::int32_t x = gain + 2;
        return static_cast<int>(x >= 0 ? x / 2 : -((1 - x) / 2));
    };
    TRows skipped;
    RowBoardCells::TCountRows bound;
    RowBoardCells::LeafBoundRows(own, opp, m_oneEmpty, m_boardRows, m_n, skipped, bound);
    {
        TRows low;
        RowBoardCells::CountBelow(bound, countsBelow(beta - evaluation), low);
        for (int r = 0; r < RowBoardCells::RowRoom; ++r)
            skipped.Row[r] &= low.Row[r] & moves.Row[r];
    }
    // A move's score, false where it is left out.
    const auto score = [&](TMove cell, std::int32_t& v) {
        if (IsMove(skipped, cell))
            return false;
        [[maybe_unused]] const bool legal = ScoreInterior(cell, mover, Window(opp, cell), FarWindow(opp, cell), v);
        assert(legal);
        return true;
    };
    // Most of these scans try every move, and their value does not depend
    // on the order: the moves are first taken from the rows, which costs no
    // look at the candidates that are not moves. Only where one reaches
    // beta is the scan done again in the candidates' order, which tells the
    // move and the count.
    std::int32_t most = best;
    int moveCount = 0;
    bool reached = false;
    for (int r = 2; r < m_n && !reached; ++r) {
        moveCount += REVERSI_POPCOUNT(moves.Row[r]);
        for (std::uint32_t row = moves.Row[r] & ~skipped.Row[r]; row != 0; row &= row - 1) {
            const TMove cell = static_cast<TMove>(__builtin_ctz(row) * m_stride + r);
            std::int32_t v = 0;
            [[maybe_unused]] const bool legal = ScoreInterior(cell, mover, Window(opp, cell), FarWindow(opp, cell), v);
            assert(legal);
            if (v > most) {
                most = v;
                if (most >= beta) {
                    reached = true;
                    break;
                }
            }
        }
    }
    if (!reached) {
        count += moveCount;
        // The moves left out whose bound beats the best are scored now.
        if (countsBelow(most - evaluation + 1) < countsBelow(beta - evaluation)) {
            TRows low;
            RowBoardCells::CountBelow(bound, countsBelow(most - evaluation + 1), low);
            for (int r = 2; r < m_n; ++r) {
                for (std::uint32_t row = skipped.Row[r] & ~low.Row[r]; row != 0; row &= row - 1) {
                    const TMove cell = static_cast<TMove>(__builtin_ctz(row) * m_stride + r);
                    std::int32_t v = 0;
                    [[maybe_unused]] const bool legal =
                        ScoreInterior(cell, mover, Window(opp, cell), FarWindow(opp, cell), v);
                    assert(legal);
                    most = std::max(most, v);
                }
            }
        }
        return most;
    }
    for (int i = 0; i < m_candidateCount; ++i) {
        const TMove cell = m_candidates[i];
        if (!IsMove(moves, cell))
            continue;
        ++count;
        std::int32_t v = 0;
        if (score(cell, v) && cuts(cell, v))
            return best;
    }
    assert(false);  // not reached: a move reaches beta
    return best;
}

inline bool TRowBoard::ScoreInterior(TMove p, int mover, unsigned other, unsigned far, std::int32_t& score) const
{
    // `other` and `far` hold the opponent's pieces next to the cell and two
    // cells away. A direction with none two cells away turns the piece next
    // to the cell, on the frontier, where mover's piece lies beyond it; only
    // the longer runs are walked.
    const int s = mover;
    const unsigned shortRuns = other & ~far & FarWindow(mover > 0 ? m_own : m_opp, p);
    std::int32_t gain = -2 * REVERSI_POPCOUNT(shortRuns);
    const unsigned turned = shortRuns | WalkRuns(gain, p, s, other & far, 3);
    if (turned == 0)
        return false;
    score = ScoreAfterRuns(gain, p, s, turned, other);
    return true;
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
    std::int32_t gain = 0;
    unsigned turned = 0;  // the directions with a captured run
    for (TFlips left = flips; left != 0;) {
        const int j = __builtin_ctzll(left) / RunBits;
        const int step = m_windowSteps[j];
        int run = static_cast<int>(left >> (RunBits * j) & RunMask);
        left &= ~(RunMask << (RunBits * j));
        turned |= 1u << j;
        for (int f = p + step; run != 0; f += step, --run)
            gain += 2 * m_gain[f];
    }
    return ScoreAfterRuns(gain, p, mover, turned, Window(mover > 0 ? m_opp : m_own, p));
}

inline TRowBoard::TFlips TRowBoard::ScoredFlips(TMove p, int mover, std::int32_t& score) const
{
    TFlips flips = 0;
    std::int32_t gain = 0;
    unsigned turned = 0;
    const unsigned other = Window(mover > 0 ? m_opp : m_own, p);
    for (unsigned next = other; next != 0; next &= next - 1) {
        const int j = __builtin_ctz(next);
        const int step = m_windowSteps[j];
        int q = p + step;
        std::int32_t runGain = 2 * m_gain[q];
        TFlips run = 1;
        for (q += step; m_cells[q] == -mover; q += step) {
            runGain += 2 * m_gain[q];
            ++run;
        }
        if (m_cells[q] != mover)
            continue;
        flips |= run << (RunBits * j);
        gain += runGain;
        turned |= 1u << j;
    }
    score = ScoreAfterRuns(gain, p, mover, turned, other);
    return flips;
}

inline std::int32_t TRowBoard::ScoreMove(TMove p, int mover) const
{
    std::int32_t score = 0;
    [[maybe_unused]] const bool legal = ScoreIfLegal(p, mover, score);
    assert(legal);
    return score;
}

inline bool TRowBoard::ScoreIfLegal(TMove p, int mover, std::int32_t& score) const
{
    // As ScoreFlips, finding the runs on the way.
    const TRows& opp = mover > 0 ? m_opp : m_own;
    const unsigned other = Window(opp, p);
    if (m_kind[p] == Interior)
        return other != 0 && ScoreInterior(p, mover, other, FarWindow(opp, p), score);
    std::int32_t gain = 0;
    const unsigned turned = WalkRuns(gain, p, mover, other, 2);
    if (turned == 0)
        return false;
    score = ScoreAfterRuns(gain, p, mover, turned, other);
    return true;
}

inline unsigned TRowBoard::WalkRuns(std::int32_t& gain, TMove p, int s, unsigned directions, int from) const
{
    unsigned turned = 0;
    for (unsigned next = directions; next != 0; next &= next - 1) {
        const int j = __builtin_ctz(next);
        const int step = m_windowSteps[j];
        // The run's gain on the way: one loop, whose end is hard to foresee,
        // rather than one to find the end and another over the same cells.
        std::int32_t runGain = 0;
        int q = p + step;
        for (int k = 1; k < from; ++k, q += step)
            runGain += m_gain[q];
        for (; m_cells[q] == -s; q += step)
            runGain += m_gain[q];
        if (m_cells[q] != s)
            continue;
        turned |= 1u << j;
        gain += 2 * runGain;
    }
    return turned;
}

inline std::int32_t TRowBoard::ScoreAfterRuns(std::int32_t gain, TMove p, int s, unsigned turned, unsigned other) const
{
    // The neighbours that lose their last empty neighbour, with their colour
    // after the move: each adds 2 for its side, from 1 to -1 or from -1 to
    // 1. `other` holds the other side's pieces around the cell before the
    // move; the cell is their last empty neighbour for those in `enclosed`,
    // which holds empty cells too, but they are in neither side's pieces.
    const unsigned enclosed = Window(m_oneEmpty, p);
    const unsigned moverAfter = Window(s > 0 ? m_own : m_opp, p) | turned;
    const unsigned otherAfter = other & ~turned;
    gain += 2 * (REVERSI_POPCOUNT(enclosed & moverAfter) - REVERSI_POPCOUNT(enclosed & otherAfter));
    // The placed piece.
    gain += m_gain[p];
    return s * Evaluate() + gain;
}

inline void TRowBoard::MakeFlips(TMove p, TFlips flips, int mover)
{
    assert(flips != 0);
    TUndo& undo = BeginMove(p);
    // What each turned piece changes, as FlipCell keeps it, gathered in
    // locals and written once: every cell written is a byte, which may alias
    // any member, so members would be read and written again per piece.
    const int s = mover;
    std::uint32_t turnedCounts = 0;
    std::uint64_t hash = m_hash;
    TMove* const turned = m_flips.data();
    const int begin = m_flipsTop;
    int top = begin;
    for (TFlips left = flips; left != 0;) {
        const int j = __builtin_ctzll(left) / RunBits;
        const int step = m_windowSteps[j];
        int run = static_cast<int>(left >> (RunBits * j) & RunMask);
        left &= ~(RunMask << (RunBits * j));
        assert(top + run <= static_cast<int>(m_flips.size()));
        for (int f = p + step; run != 0; f += step, --run) {
            assert(m_cells[f] == -mover);
            turnedCounts += m_turned[f];
            hash ^= m_turnKeys[f];
            turned[top++] = static_cast<TMove>(f);
            TurnBits(f);
            m_cells[f] = static_cast<std::int8_t>(s);
        }
    }
    m_flipsTop = top;
    const int flipped = top - begin;
    // The placed piece: its cell and key, and what it adds to the sums, which
    // its own count of empty neighbours, unchanged by the move, tells.
    const std::uint32_t placed = m_turned[p];
    m_hash = hash ^ m_zobrist[2 * p + (s > 0)];
    m_occupied ^= m_turnKeys[p];
    --m_empty;
    m_material += s * (2 * flipped + 1);
    // The neighbours' new counts of empty neighbours, one byte per
    // direction; then those with one or none left, all eight at once.
    const std::uint64_t counts = StepNeighbourCounts<-1>(p);
    constexpr std::uint64_t bytes = 0x0101010101010101ull;
    // A byte's top bit, set where the byte is not 0: its low seven bits plus
    // 0x7F carry into it unless they are all 0, and carry no further.
    const auto nonZero = [](std::uint64_t x) { return (((x & 0x7F * bytes) + 0x7F * bytes) | x) & 0x80 * bytes; };
    const std::uint64_t none = ~nonZero(counts) & 0x80 * bytes;
    const std::uint64_t oneOrNone = ~nonZero(counts & 0xFE * bytes) & 0x80 * bytes;
    const unsigned changed = RowBoardCells::WindowOfDirections[RowBoardCells::TopBitsOfBytes(oneOrNone)];
    const unsigned enclosed = RowBoardCells::WindowOfDirections[RowBoardCells::TopBitsOfBytes(none)];
    // The pieces off the edges that lost their last empty neighbour add 2
    // each for their side; few moves leave any.
    int enclosedSum = 0;
    if (const unsigned nowEnclosed = enclosed & m_places[p].InteriorAround; nowEnclosed != 0)
        enclosedSum =
            REVERSI_POPCOUNT(nowEnclosed & Window(m_own, p)) - REVERSI_POPCOUNT(nowEnclosed & Window(m_opp, p));
    m_interior += 2 * s * (static_cast<int>(turnedCounts & 0xFFFF) - flipped) +
                  s * (static_cast<int>(placed & 0xFFFF) - 1) + 2 * enclosedSum;
    m_edges += s * static_cast<int>(2 * (turnedCounts >> 16 & 0xFF) + (placed >> 16 & 0xFF));
    m_corners += s * static_cast<int>(2 * (turnedCounts >> 24) + (placed >> 24));
    // The empty neighbours next to no piece before become candidates, in
    // the directions' order: those whose count of empty neighbours was that
    // of their board neighbours. Seldom any, so found for all eight at once.
    const auto zero = [&nonZero](std::uint64_t x) { return ~nonZero(x) & 0x80 * bytes; };
    const std::uint64_t boardAround = NeighbourBytes(m_boardNeighbours.data(), p);
    const std::uint64_t cellsAround = NeighbourBytes(reinterpret_cast<const std::uint8_t*>(m_cells.data()), p);
    int count = m_candidateCount;
    for (unsigned fresh = RowBoardCells::TopBitsOfBytes(zero((counts + bytes) ^ boardAround) & zero(cellsAround));
         fresh != 0; fresh &= fresh - 1) {
        const int q = p + m_offsets[__builtin_ctz(fresh)];
        assert(m_candidateIndex[q] < 0);
        m_candidateIndex[q] = static_cast<std::int16_t>(count);
        m_candidates[count++] = static_cast<TMove>(q);
    }
    undo.Added = static_cast<std::uint8_t>(count - m_candidateCount);
    m_candidateCount = count;
    m_cells[p] = static_cast<std::int8_t>(s);
    ToggleOneEmpty(p, changed);
    SetEnclosed(p, enclosed, 1);
    m_windowUndo[m_undoTop - 1] = changed | enclosed << 9;
    (mover > 0 ? m_own : m_opp).Row[m_places[p].Row] |= BitOf(p);
    CheckRows();
}

inline std::uint64_t TRowBoard::KeyAfter(TMove p, TFlips flips, int mover) const
{
    std::uint64_t hash = m_hash ^ m_zobrist[2 * p + (mover > 0)];
    for (TFlips left = flips; left != 0;) {
        const int j = __builtin_ctzll(left) / RunBits;
        const int step = m_windowSteps[j];
        int run = static_cast<int>(left >> (RunBits * j) & RunMask);
        left &= ~(RunMask << (RunBits * j));
        for (int f = p + step; run != 0; f += step, --run)
            hash ^= m_turnKeys[f];
    }
    // With the other side to move, the key of the pieces swapped.
    return mover > 0 ? hash ^ m_occupied ^ m_turnKeys[p] : hash;
}

inline void TRowBoard::Unmake(TMove p, int mover)
{
    assert(m_undoTop > 0);
    (mover > 0 ? m_own : m_opp).Row[m_places[p].Row] &= ~BitOf(p);
    // The counts go back to what they were, so the same cells as in the
    // making go back into or out of m_oneEmpty, and the ones it enclosed
    // have an empty neighbour again.
    const unsigned window = m_windowUndo[m_undoTop - 1];
    StepNeighbourCounts<1>(p);
    UnmakeExceptCounts(p, mover, [this](int f) { TurnBits(f); });
    ToggleOneEmpty(p, window & 511);
    SetEnclosed(p, window >> 9, -1);
    CheckRows();
}
