#pragma once
// The move history as plain text.
//
// The history of one game is a list of lines: the new-game line, the board
// size, who moved first, the level whenever it changed, one line per move
// pair and finally the result. A move pair holds one move or pass of each
// side; the side that moved first in the game opens every pair and the other
// side's entry is appended to the same line:
//
//     Velmo Reversi. New game.
//     Game field: 8x8
//     Human moves first
//     Level: 3
//       1.  D3  C3
//       2.  F5 Pass
//
// Columns 1 to 3 hold the pair number, column 4 the point, columns 5 to 8 the
// first entry and columns 9 to 12 the second; a pass as the second entry is
// " Pass", one column wider. Only three operations change the history: clear,
// add a line, append to the last line. Everything here is plain text without
// the window, so the formats are tested on their own.

#include "text_translation.h"

#include <string>
#include <vector>

// Lines of the history
// Each line in the window's language ("Game" context); NewGameLine is the
// English source the window translates.
inline constexpr const char* NewGameLine = REVERSI_TRANSLATABLE("Game", "Velmo Reversi. New game.");
std::string fieldSizeLine(const std::string& fieldSizeText);
std::string firstMoverLine(bool computerMovedFirst);
std::string levelLine(int level);
std::string movePairLine(int movePairNumber);

// Cells and entries
// The column as a letter from "A" and the row in decimal, e.g. D3 or X24.
std::string CellName(int column, int row);
// One side's entry on a move-pair line; a column below 1 is a pass.
std::string moveEntry(bool beginsPair, int column, int row);

// The history itself
class THistoryLog {
public:
    void Clear() { m_lines.clear(); }
    void AddLine(const std::string& line) { m_lines.push_back(line); }
    void AppendToLastLine(const std::string& text);

    const std::vector<std::string>& Lines() const { return m_lines; }
    // Every line followed by CR LF, the last one too: the saved file.
    std::string FileText() const;

private:
    std::vector<std::string> m_lines;
};

// Recording a move or pass
// What one recorded entry does to the history: the lines it adds first, then
// the text it appends to the last line.
struct TRecordedEntry {
    std::vector<std::string> NewLines;
    std::string Entry;
};

// The counters that the history keeps between entries of one game.
struct THistoryCounters {
    int MovePairNumber = 0;
    int HistoryLevel = -100;  // outside every level, so the first pair writes its level
};

TRecordedEntry recordEntry(THistoryCounters& counters, bool beginsPair, int column, int row, bool computerMovedFirst,
                           int level);
