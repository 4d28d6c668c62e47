#pragma once

#include "random.h"
#include "reversi.h"

#include <vector>

// Plays one random legal move of side s on Field; false when s must pass.
inline bool PlayRandomMove(TReversi& engine, TRandom& random, std::int32_t s)
{
    std::vector<TCellPos> moves;
    for (int c = 1; c <= engine.Size; ++c)
        for (int r = 1; r <= engine.Size; ++r)
            if (engine.IsLegalMove(c, r, s))
                moves.push_back(TCellPos{c, r});
    if (moves.empty())
        return false;
    const TCellPos m = moves[random.Random(static_cast<int>(moves.size()))];
    engine.PlayMove(m.Column, m.Row, s);
    return true;
}

// A new game of side n played at random until at most `empty` cells are empty
// or the game ends. Returns the side to move next.
inline std::int32_t PlayRandomGame(TReversi& engine, TRandom& random, int n, int empty)
{
    engine.SetSize(n);
    engine.SetInitialPosition(0);
    std::int32_t s = ComputerPiece;
    int passes = 0;
    while (engine.CountCells(EmptyCell) > empty && passes < 2) {
        passes = PlayRandomMove(engine, random, s) ? 0 : passes + 1;
        s = -s;
    }
    return s;
}
