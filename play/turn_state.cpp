#include "play/turn_state.h"

const char* turnFlagsFault(const TTurnFlags& flags)
{
    // Nobody has asked to move yet: the game cannot have ended, nobody can
    // have to pass and the computer cannot have moved first.
    if (flags.FirstMoveAllowed && flags.GameOver)
        return "a first move is allowed in a game that is over";
    if (flags.FirstMoveAllowed && flags.PassNeeded)
        return "a first move is allowed while the user must pass";
    if (flags.FirstMoveAllowed && flags.ComputerMovedFirst)
        return "a first move is allowed after the computer moved first";
    // Once the game is over nobody has to pass.
    if (flags.GameOver && flags.PassNeeded)
        return "the user must pass in a game that is over";
    // A computer turn starts only where the user need not pass, and it sets
    // the pass flag only on its way out.
    if (flags.Thinking && flags.PassNeeded)
        return "the user must pass while the computer is thinking";
    // The hint searches only between turns, for a user who has a move in a
    // game that goes on.
    if (flags.HintSearching && flags.Thinking)
        return "a hint search runs during the computer's turn";
    if (flags.HintSearching && flags.GameOver)
        return "a hint search runs in a game that is over";
    if (flags.HintSearching && flags.PassNeeded)
        return "a hint search runs while the user must pass";
    // The analysis of the moves' values shares the hint's place between
    // turns, and the same rules.
    if (flags.Analysing && flags.HintSearching)
        return "the analysis runs beside a hint search";
    if (flags.Analysing && flags.Thinking)
        return "the analysis runs during the computer's turn";
    if (flags.Analysing && flags.GameOver)
        return "the analysis runs in a game that is over";
    if (flags.Analysing && flags.PassNeeded)
        return "the analysis runs while the user must pass";
    return nullptr;
}
