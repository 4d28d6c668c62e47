#pragma once
// Taking back and replaying moves.
//
// The game keeps one unit per user turn: a snapshot of everything the game
// shows, taken just before the user places a piece (or, when the user lets
// the computer begin, just before its first move), and the steps played from
// there in order: the user's move, the computer's reply or its pass, the
// user's passes and the computer's answers to them, up to the user's next
// placement. Undo hands back the newest unit's snapshot to show again and
// keeps the unit for Redo; Redo puts that unit back whole and hands out its
// steps, which the game plays again as they were, computer replies included,
// without a search. A new user turn drops what could be redone; a new game
// empties both stacks.
//
// A snapshot is restored as it was, not replayed, so a level changed since
// does not rewrite old history lines; each step keeps the level its history
// entry was written with, so a replay writes the same lines again.
//
// Plain data without Qt or the window, so the stacks are tested on their own.

#include "play/history_lines.h"

#include <string>
#include <vector>

// Steps of a user turn
// A computer step without a move is its pass, or the end of the game when
// the user cannot move either.
enum class TTurnStepKind { UserMove, UserPass, ComputerMove, ComputerNoMove };

struct TTurnStep {
    TTurnStepKind Kind = TTurnStepKind::UserMove;
    int Column = 0;  // 0 for a pass
    int Row = 0;
    int Level = 0;  // the level its history entry was written with
};

// Whether the step is the computer's: a reply the replay gives the computer's
// turn instead of a search.
bool isComputerStep(const TTurnStep& step);

// Everything the game shows of one position between turns.
struct TGameSnapshot {
    int Size = 0;
    std::vector<int> Cells;  // row by row from the top: Cells[(row - 1) * Size + column - 1]
    std::vector<std::string> HistoryLines;
    THistoryCounters HistoryCounters;
    bool GameOver = false;
    bool FirstMoveAllowed = false;
    bool PassNeeded = false;
    bool ComputerMovedFirst = false;
    bool HintsVisible = false;
    int CursorColumn = 0;
    int CursorRow = 0;
    int LastMoveColumn = 0;  // the computer's last move, 0 for none
    int LastMoveRow = 0;
    int ScoreScale = 0;
};

// One user turn: the position before it and what was played from there.
struct TTakeBackUnit {
    TGameSnapshot Before;
    std::vector<TTurnStep> Steps;
};

// The undo and redo stacks
class TTakeBack {
public:
    // A new game or a new board: nothing to take back or replay.
    void Clear();
    // A new user turn from this position; what could be redone is dropped.
    void BeginTurn(TGameSnapshot before);
    // A step of the newest user turn; nothing when there is none.
    void Record(const TTurnStep& step);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

    // The newest user turn moves to the redo stack; the position before it
    // is returned, to be shown again. Only while CanUndo.
    TGameSnapshot Undo();
    // The newest taken-back user turn moves back to the undo stack whole; its
    // steps are returned, to be played again. Only while CanRedo.
    std::vector<TTurnStep> Redo();

    // Every step of the game so far, oldest first: the steps of the user
    // turns that Undo could take back.
    std::vector<TTurnStep> PlayedSteps() const;

private:
    std::vector<TTakeBackUnit> m_undo;
    std::vector<TTakeBackUnit> m_redo;
};
