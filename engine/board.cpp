// The board and the rules of play: the shown board and the working board.
#include "reversi.h"

#include "fast_search.h"

#include <cassert>

namespace {

// The length K - 1 of the capturing run from (c, r) in direction d for side
// s, or 0 when the run captures nothing.
int CapturingRun(const TFieldState& board, int c, int r, int d, std::int32_t s)
{
    const int dc = Directions[d];
    // Directions holds the eight column steps first and the matching row steps eight entries
    // later.
    const int dr = Directions[d + 8];
    int k = 1;
    // The walk has no range check. It ends because the border ring holds neither piece's value, so
    // the start must lie inside that ring.
    while (board[c + k * dc][r + k * dr] == -s)
        ++k;
    // With s = 1 and the cells -1, -1, 1 ahead, k stops at 3 and the run is 2. An own piece right
    // beside the start leaves k at 1, which captures nothing.
    return (k >= 2 && board[c + k * dc][r + k * dr] == s) ? k - 1 : 0;
}

}  // namespace

TReversi::TReversi(TRandom& random) : m_random(random), m_fast(std::make_unique<TFastSearch>()) {}

TReversi::~TReversi() = default;

void TReversi::SetSize(std::int32_t NewSize)
{
    // An unchanged size leaves the cells alone and does not call OnSizeChanged.
    if (NewSize == Size)
        return;
    Size = NewSize < MinFieldSize ? MinFieldSize : NewSize > MaxFieldSize ? MaxFieldSize : NewSize;
    // Playable cells run from 1 to Size; the two extra rows and columns are the border at 0 and
    // Size + 1.
    Field.Allocate(Size + 2);
    if (OnSizeChanged)
        OnSizeChanged();
}

void TReversi::ClearField()
{
    const int n = Size;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            Field[c][r] = EmptyCell;
    for (int k = 0; k <= n + 1; ++k) {
        Field[k][0] = BorderCell;
        Field[k][n + 1] = BorderCell;
        Field[0][k] = BorderCell;
        Field[n + 1][k] = BorderCell;
    }
}

void TReversi::SetInitialPosition(std::int32_t InitPos)
{
    // 1. An empty board inside its border.
    ClearField();
    // 2. The four centre cells.
    const int h = Size / 2;
    // 3. The computer takes the (h, h)-(h+1, h+1) diagonal unless InitPos is 1.
    const std::int32_t diagonal = InitPos == 1 ? UserPiece : ComputerPiece;
    // On a board of size 8, h is 4: (4, 4) and (5, 5) get this piece, (4, 5) and (5, 4) the other
    // side's.
    Field[h][h] = diagonal;
    Field[h + 1][h + 1] = diagonal;
    Field[h][h + 1] = -diagonal;
    Field[h + 1][h] = -diagonal;
}

std::int32_t TReversi::CountCells(std::int32_t Value) const
{
    std::int32_t count = 0;
    for (int c = 1; c <= Size; ++c)
        for (int r = 1; r <= Size; ++r)
            if (Field[c][r] == Value)
                ++count;
    return count;
}

bool TReversi::IsLegalMove(std::int32_t Column, std::int32_t Row, std::int32_t s) const
{
    assert(Column >= 0 && Column <= Size + 1 && Row >= 0 && Row <= Size + 1 && (s == 1 || s == -1));
    // This test must come first: it also turns away border cells, from which a walk could leave
    // the array.
    if (Field[Column][Row] != EmptyCell)
        return false;
    for (int d = 0; d < 8; ++d)
        if (CapturingRun(Field, Column, Row, d, s) > 0)
            return true;
    return false;
}

// Legality is not checked here: on an empty cell that captures nothing, the piece would still be
// placed. TryPlayMove is the checked way in.
void TReversi::PlayMove(std::int32_t Column, std::int32_t Row, std::int32_t s)
{
    assert(Column >= 1 && Column <= Size && Row >= 1 && Row <= Size && (s == 1 || s == -1));
    Field[Column][Row] = s;
    // Flipping one run cannot change the next, since the eight lines share only the starting cell.
    for (int d = 0; d < 8; ++d) {
        const int run = CapturingRun(Field, Column, Row, d, s);
        for (int k = 1; k <= run; ++k)
            Field[Column + k * Directions[d]][Row + k * Directions[d + 8]] = s;
    }
}

bool TReversi::TryPlayMove(std::int32_t Column, std::int32_t Row, std::int32_t s)
{
    // The range test must precede IsLegalMove, which indexes the board with these coordinates and
    // merely asserts them.
    if (Column < 1 || Column > Size || Row < 1 || Row > Size || !IsLegalMove(Column, Row, s))
        return false;
    PlayMove(Column, Row, s);
    return true;
}

// Stops at the first legal move found; a full board gives false.
bool TReversi::HasLegalMove(std::int32_t s) const
{
    for (int c = 1; c <= Size; ++c)
        for (int r = 1; r <= Size; ++r)
            if (IsLegalMove(c, r, s))
                return true;
    return false;
}

// Plays on WorkField, leaving the shown board alone. Each ply has its own flip list, so nested
// moves can be undone as long as each uses a different Ply.
bool TReversi::TryMove(std::int32_t Column, std::int32_t Row, std::int32_t Ply, std::int32_t s)
{
    assert(Column >= 0 && Column < WorkField.Dim() && Row >= 0 && Row < WorkField.Dim() && (s == 1 || s == -1));
    assert(Ply >= 0 && static_cast<std::size_t>(Ply) < FlipCounts.size() &&
           static_cast<std::size_t>(Ply) < FlipLists.size());
    // 1. Only an empty cell can take a move.
    if (WorkField[Column][Row] != EmptyCell)
        return false;
    // 2. Capture every run, nearest cell first, recording each flipped cell.
    std::int32_t& count = FlipCounts[Ply];
    TCellPos* flips = FlipLists[Ply].data();
    count = 0;
    for (int d = 0; d < 8; ++d) {
        const int dc = Directions[d];
        const int dr = Directions[d + 8];
        const int run = CapturingRun(WorkField, Column, Row, d, s);
        for (int k = 1; k <= run; ++k) {
            const int c = Column + k * dc;
            const int r = Row + k * dr;
            WorkField[c][r] = s;
            assert(static_cast<std::size_t>(count) + 1 < FlipLists[Ply].size());
            // Entries start at 1 and slot 0 stays unused, so a list needs one more slot than the
            // cells it records. UndoMove reads from 1 to match.
            flips[++count] = TCellPos{c, r};
        }
    }
    // 3. A move that captures nothing is no move.
    if (count == 0)
        return false;
    // 4. Place the piece.
    WorkField[Column][Row] = s;
    return true;
}

// Valid only after TryMove returned true for the same cell and ply, with later moves already
// undone. The side is not needed, because negating a flipped piece restores its owner.
void TReversi::UndoMove(std::int32_t Column, std::int32_t Row, std::int32_t Ply)
{
    assert(Ply >= 0 && static_cast<std::size_t>(Ply) < FlipCounts.size());
    assert(Column >= 1 && Column < WorkField.Dim() - 1 && Row >= 1 && Row < WorkField.Dim() - 1);
    assert(WorkField[Column][Row] == 1 || WorkField[Column][Row] == -1);
    WorkField[Column][Row] = EmptyCell;
    const TCellPos* flips = FlipLists[Ply].data();
    for (int i = 1, n = FlipCounts[Ply]; i <= n; ++i)
        WorkField[flips[i].Column][flips[i].Row] = -WorkField[flips[i].Column][flips[i].Row];
}

void TReversi::CopyField(TFieldState& Target, const TFieldState& Source)
{
    Target = Source;
}
