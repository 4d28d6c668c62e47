#pragma once
// The end of a game: who won, the result line of the history, the sound of
// the result and the message with its remark. The result is decided by the
// pieces on the board alone; empty cells left when both sides are blocked
// count for nobody.

#include "text_translation.h"

#include <array>
#include <string>

enum class TGameResult { ComputerWon, HumanWon, Draw };

// Remarks for a lost and a won game; one is picked at random. In English; the
// functions below give them in the window's language.
inline constexpr std::array<const char*, 5> LostPhrases = {
    REVERSI_TRANSLATABLE("Game", "You have lost this game."),
    REVERSI_TRANSLATABLE("Game", "Sorry, you have lost this game."),
    REVERSI_TRANSLATABLE("Game", "You have lost this game. Try once more."),
    REVERSI_TRANSLATABLE("Game", "Unfortunately, you have lost this time."),
    REVERSI_TRANSLATABLE("Game", "Sorry, you have lost this time. Try once more."),
};

inline constexpr std::array<const char*, 7> WonPhrases = {
    REVERSI_TRANSLATABLE("Game", "Compliments! You have won."),
    REVERSI_TRANSLATABLE("Game", "Compliments! You have won this game."),
    REVERSI_TRANSLATABLE("Game", "Congratulations! You have won."),
    REVERSI_TRANSLATABLE("Game", "Well done! You have won. You are a good hand at the game!"),
    REVERSI_TRANSLATABLE("Game", "Congratulations! You have won. Well done!"),
    REVERSI_TRANSLATABLE("Game", "Well done! You have won."),
    REVERSI_TRANSLATABLE("Game", "You have won. You are a good player!"),
};

inline constexpr const char* GameIsOverText = REVERSI_TRANSLATABLE("Game", "Game is over. ");

TGameResult gameResultOf(int computerCount, int userCount);

// "Computer won (40:24)", "Human won (33:31)", "Draw result (32:32)": the
// winner's count first, the computer's for a draw.
std::string resultLine(int computerCount, int userCount);

// How many remarks the result draws from (0 for a draw, which has none).
int remarkCount(TGameResult result);

// "Game is over. " and the remark with that index, or the draw sentence.
std::string resultMessage(TGameResult result, int remarkIndex);
