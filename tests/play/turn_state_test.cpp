#include "play/turn_state.h"

#include <gtest/gtest.h>

namespace {

// One moment of the game: each flag 0 clear, 1 set, 2 either.
struct TMomentRow {
    const char* Moment;
    int Thinking, StopRequested, GameOver, FirstMoveAllowed, PassNeeded, ComputerMovedFirst, HintSearching, Analysing;
};

// The turn table of ARCHITECTURE.md, row for row. Its row i (a turn whose
// user move was taken back inside it) holds only combinations of g and h, so
// it is not repeated here: every combination stays in one moment.
const TMomentRow Moments[] = {
    {"fresh game", 0, 2, 0, 1, 0, 0, 0, 0},
    {"user to move", 0, 2, 0, 0, 0, 2, 0, 0},
    {"user must pass", 0, 2, 0, 0, 1, 2, 0, 0},
    {"game over", 0, 2, 1, 0, 0, 2, 0, 0},
    {"search, wait or the computer's pass box", 1, 0, 0, 0, 0, 2, 0, 0},
    {"result box of the turn", 1, 0, 1, 0, 0, 2, 0, 0},
    {"new game set up inside the turn", 1, 2, 0, 1, 0, 0, 0, 0},
    {"exit confirmed inside the turn", 1, 1, 2, 0, 0, 2, 0, 0},
    {"hint search in a fresh game", 0, 2, 0, 1, 0, 0, 1, 0},
    {"hint search with the user to move", 0, 2, 0, 0, 0, 2, 1, 0},
    {"analysis in a fresh game", 0, 2, 0, 1, 0, 0, 0, 1},
    {"analysis with the user to move", 0, 2, 0, 0, 0, 2, 0, 1},
};

TTurnFlags flagsOf(int bits)
{
    TTurnFlags f;
    f.Thinking = bits & 1;
    f.StopRequested = bits & 2;
    f.GameOver = bits & 4;
    f.FirstMoveAllowed = bits & 8;
    f.PassNeeded = bits & 16;
    f.ComputerMovedFirst = bits & 32;
    f.HintSearching = bits & 64;
    f.Analysing = bits & 128;
    return f;
}

bool matches(int value, bool flag)
{
    return value == 2 || (value == 1) == flag;
}

bool inRow(const TMomentRow& row, const TTurnFlags& f)
{
    return matches(row.Thinking, f.Thinking) && matches(row.StopRequested, f.StopRequested) &&
           matches(row.GameOver, f.GameOver) && matches(row.FirstMoveAllowed, f.FirstMoveAllowed) &&
           matches(row.PassNeeded, f.PassNeeded) && matches(row.ComputerMovedFirst, f.ComputerMovedFirst) &&
           matches(row.HintSearching, f.HintSearching) && matches(row.Analysing, f.Analysing);
}

TEST(TurnFlags, ExactlyTheCombinationsOfTheTableAreLegal)
{
    int legal = 0;
    for (int bits = 0; bits < 256; ++bits) {
        const TTurnFlags f = flagsOf(bits);
        int rows = 0;
        for (const TMomentRow& row : Moments)
            rows += inRow(row, f) ? 1 : 0;
        EXPECT_LE(rows, 1) << "combination " << bits << " is in two moments";
        const char* fault = turnFlagsFault(f);
        EXPECT_EQ(fault == nullptr, rows == 1) << "combination " << bits << ": " << (fault ? fault : "legal");
        legal += rows;
    }
    EXPECT_EQ(legal, 36);
}

}  // namespace
