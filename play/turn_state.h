#pragma once
// The game flags of the main window and the rules that say which
// combinations they may hold. ARCHITECTURE.md lists every legal combination
// as a moment of the game (fresh game, user to move, user must pass, game
// over, the moments of a running computer turn and the hint search between
// turns) with what each command does there; these rules are the short form
// of that table.

struct TTurnFlags {
    bool Thinking = false;
    bool StopRequested = false;
    bool GameOver = false;
    bool FirstMoveAllowed = false;
    bool PassNeeded = false;
    bool ComputerMovedFirst = false;
    bool HintSearching = false;
    bool Analysing = false;  // the move values are being worked out between turns
};

// Null when the flags are one of the legal combinations; otherwise the rule
// they break, in words.
const char* turnFlagsFault(const TTurnFlags& flags);
