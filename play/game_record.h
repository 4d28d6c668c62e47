#pragma once
// The game file (".rev"): a text of our own that keeps one game so that it
// can be opened and played on. The first line names the format and its
// version, key=value lines follow, then an empty line and the move list:
//
//   VelmoReversi 1
//   Size=8
//   InitialPosition=0
//   FirstMove=user
//   Level=2
//   Date=2026-12-22
//
//   f5d6c3d3c4
//
// The user's pieces are the notation's dark ones. FirstMove tells who began:
// "user" or "computer". Unknown keys are passed over, so a later version may
// add some; Size and FirstMove must be there. Whether the moves are legal is
// checked where the rules are, by the window.

#include "play/move_notation.h"

#include <cstddef>
#include <string>
#include <vector>

// Files larger than this are not games of ours: a 24 x 24 game is under 2 KiB.
inline constexpr std::size_t MaxGameFileBytes = 64 * 1024;

struct TGameRecord {
    int Size = 8;
    int InitialPosition = 0;
    bool ComputerMovedFirst = false;
    int Level = 0;
    std::string Date;  // "2026-12-22", as written; only shown
    std::vector<TNotationMove> Moves;
};

std::string gameRecordText(const TGameRecord& record);

struct TGameRecordReading {
    TGameRecord Record;
    std::string Error;  // empty when the text is a game
};

// Reads a file's text; defaultLevel stands in for a missing Level.
TGameRecordReading readGameRecord(const std::string& text, int defaultLevel);
