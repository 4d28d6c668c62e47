#pragma once

#include "reversi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>

// Plain minimax over WorkField with the search's rules (leaves at depth 1
// scored by Evaluate, a pass uses one ply, a finished game scores the piece
// difference), without any cut-off: the value a node of the search must have.
inline std::int32_t ExactValue(TReversi& engine, bool maxNode, bool passed, int depth)
{
    if (depth == 1)
        return engine.Evaluate();
    --depth;
    const std::int32_t mover = maxNode ? engine.Side : -engine.Side;
    const int n = engine.WorkField.Dim() - 2;
    bool moved = false;
    std::int32_t best = maxNode ? INT_MIN : INT_MAX;
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            if (!engine.TryMove(c, r, depth, mover))
                continue;
            moved = true;
            const std::int32_t v = ExactValue(engine, !maxNode, false, depth);
            best = maxNode ? std::max(best, v) : std::min(best, v);
            engine.UndoMove(c, r, depth);
        }
    }
    if (moved)
        return best;
    return passed ? engine.MaterialBalance() : ExactValue(engine, !maxNode, true, depth);
}

// Holds the last search's root values against plain minimax. The corner
// penalty is subtracted from the exact value outside the endgame, and the
// moves come in the order of the move-ordering list. At a losing level every
// root value is that. At a thinking level a root move whose value so found
// reaches the best before it has that value; any other has best - 1, or, with
// no penalty, may tie the best (its child returns the value of the first reply
// in order that reaches the best, which may be worth the best itself).
inline ::testing::AssertionResult RootValuesMatchMinimax(TReversi& engine, bool losing)
{
    const int d = engine.SearchDepth;
    std::int32_t best = losing ? TReversi::NoValue : -TReversi::NoValue;
    int entry = 1;
    for (const TRootValue& root : engine.RootValues) {
        while (entry <= engine.OrderCount &&
               !(engine.OrderColumns[entry] == root.Column && engine.OrderRows[entry] == root.Row))
            ++entry;
        if (!losing && entry > engine.OrderCount)
            return ::testing::AssertionFailure() << "root move out of list order";
        if (!engine.TryMove(root.Column, root.Row, d, engine.Side))
            return ::testing::AssertionFailure() << "illegal root move " << root.Column << "," << root.Row;
        // The child is bounded by the best before it, the penalty comes after.
        const std::int32_t exact = ExactValue(engine, false, false, d);
        std::int32_t penalised = exact;
        if (!engine.SearchEndgame)
            engine.CornerPenalty(root.Column, root.Row, penalised);
        engine.UndoMove(root.Column, root.Row, d);
        const bool exactExpected = losing || penalised >= best;
        const bool tie = !exactExpected && exact == penalised && root.Value == best;
        if (root.Value != (exactExpected ? penalised : best - 1) && !tie) {
            std::ostringstream text;
            text << "root " << root.Column << "," << root.Row << " value " << root.Value << ", exact " << exact
                 << ", best before " << best << ", depth " << d;
            return ::testing::AssertionFailure() << text.str();
        }
        best = losing ? std::min(best, root.Value) : std::max(best, root.Value);
    }
    return ::testing::AssertionSuccess();
}
