#pragma once
// What the game tells assistive technology such as a screen reader: each
// board cell by its name and what it holds, the score panel's counts, and
// the moves, passes and the end of a game as they happen, in the window's
// language ("Game" context).

#include "text_translation.h"

#include <string>

// "D3, empty, a legal move" (legal for the user), "D3, empty",
// "E4, your piece", "D5, the computer's piece".
std::string cellSpokenText(int column, int row, int cell, bool legalForUser);

// A move as it is announced: "Computer: C4", "You: D3"; a column below 1 is
// a pass ("Computer: pass", "You: pass").
std::string moveSpokenText(bool byComputer, int column, int row);

// A count of the score panel: "Computer: 11", "You: 9".
std::string countSpokenText(bool ofComputer, int count);

// A take-back: the board is back before the user's last move.
inline constexpr const char* TakenBackSpokenText = REVERSI_TRANSLATABLE("Game", "Move taken back.");

// The end of a game: "Game over. Computer: 40, You: 24."
std::string gameEndSpokenText(int computerCount, int userCount);
