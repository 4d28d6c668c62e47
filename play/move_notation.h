#pragma once
// The move list of a game as players exchange it: the cells in the order
// they were played, each a column letter (a..x) and a row number with
// nothing between, for example "f5d6c3d3c4". Passes are not written; they
// follow from the rules.
//
// Reading accepts upper-case letters too and whitespace (spaces, tabs, line
// breaks) around and between the moves, so a list typed by hand or wrapped
// across lines reads the same. Whether each move is legal is not for this
// reader: it only knows the board's side.

#include <cstddef>
#include <string>
#include <vector>

struct TNotationMove {
    int Column = 0;  // 1..side, "a" is 1
    int Row = 0;     // 1..side from the top
    bool operator==(const TNotationMove& other) const { return Column == other.Column && Row == other.Row; }
};

// "f5", a move's cell as the list writes it.
std::string notationCell(const TNotationMove& move);
// The whole list, the moves written one after another.
std::string moveListText(const std::vector<TNotationMove>& moves);

struct TMoveListReading {
    std::vector<TNotationMove> Moves;  // every move read, when Error is empty
    std::string Error;                 // why the list was refused, naming the move and its number
};

// Reads a list for a board of this side. A list without a move, a move that
// cannot be read or one off the board is refused as a whole.
TMoveListReading readMoveList(const std::string& text, int side);

// A refusal that names one move: the pattern, marked for translation in the
// "Records" context, in the player's language with %1 the move's number and
// %2 the move as written.
std::string refusedMove(const char* pattern, std::size_t number, const std::string& written);
