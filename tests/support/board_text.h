#pragma once

#include "reversi.h"

#include <string>

// Positions written as text: the rows from the top (row 1) down, separated by
// '/', each listing columns 1..N from the left; X is a piece of the computer
// (1), O one of the user (-1), '.' an empty cell. The side of the board is
// the number of rows.

// Sets the engine's size to the text's and lays the position out on Field.
inline void SetBoardText(TReversi& engine, const std::string& text)
{
    int n = 1;
    for (char ch : text)
        n += ch == '/';
    engine.SetSize(n);
    engine.ClearField();
    int column = 1;
    int row = 1;
    for (char ch : text) {
        if (ch == '/') {
            ++row;
            column = 1;
            continue;
        }
        engine.Field[column][row] = ch == 'X' ? ComputerPiece : ch == 'O' ? UserPiece : EmptyCell;
        ++column;
    }
}

// The text of a board (Field or WorkField) of side n.
inline std::string BoardText(const TFieldState& board)
{
    const int n = board.Dim() - 2;
    std::string text;
    for (int row = 1; row <= n; ++row) {
        if (row > 1)
            text += '/';
        for (int column = 1; column <= n; ++column) {
            const std::int32_t v = board[column][row];
            text += v == ComputerPiece ? 'X' : v == UserPiece ? 'O' : v == EmptyCell ? '.' : '#';
        }
    }
    return text;
}

// Gets the working board and the flip lists ready for TryMove and UndoMove at
// plies 0 .. depth + 1, as a search does at its start.
inline void PrepareWorkField(TReversi& engine, int depth, std::int32_t side = ComputerPiece)
{
    TReversi::CopyField(engine.WorkField, engine.Field);
    engine.Side = side;
    const int n = engine.Size;
    engine.FlipLists.assign(depth + 2, std::vector<TCellPos>(4 * n + 1));
    engine.FlipCounts.assign(depth + 2, 0);
}
