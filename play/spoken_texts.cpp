#include "play/spoken_texts.h"

#include "piece_values.h"
#include "play/history_lines.h"

namespace {

const char* playerName(bool computer)
{
    return computer ? "Computer" : "You";
}

}  // namespace

std::string cellSpokenText(int column, int row, int cell, bool legalForUser)
{
    std::string text = CellName(column, row) + ", ";
    switch (cell) {
    case ComputerPiece: return text + "the computer's piece";
    case UserPiece: return text + "your piece";
    default: return text + (legalForUser ? "empty, a legal move" : "empty");
    }
}

std::string moveSpokenText(bool byComputer, int column, int row)
{
    return std::string(playerName(byComputer)) + ": " + (column < 1 ? std::string("pass") : CellName(column, row));
}

std::string countSpokenText(bool ofComputer, int count)
{
    return std::string(playerName(ofComputer)) + ": " + std::to_string(count);
}

std::string gameEndSpokenText(int computerCount, int userCount)
{
    return "Game over. " + countSpokenText(true, computerCount) + ", " + countSpokenText(false, userCount) + ".";
}
