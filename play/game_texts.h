#pragma once
// The words of the game flow: the questions and notices it shows, the
// comments it writes into the first panel of the status bar and the score
// and level of the last two.

#include "text_translation.h"

#include <string>

// Status panel 0 (the constants in English; the window shows them translated
// in the "Game" context, and the functions below build translated texts)
inline constexpr const char* WelcomeText = REVERSI_TRANSLATABLE("Game", "Welcome to Velmo Reversi");
inline constexpr const char* YourMoveText = REVERSI_TRANSLATABLE("Game", "Your move.");
inline constexpr const char* ComputerThinkingText = REVERSI_TRANSLATABLE("Game", "Computer is thinking...");
inline constexpr const char* HintSearchText = REVERSI_TRANSLATABLE("Game", "Looking for a good move...");
inline constexpr const char* NoHintText = REVERSI_TRANSLATABLE("Game", "No move to show.");
// "D3 - Illegal move..."
std::string illegalMoveText(int column, int row);
// The engine's "Computer is thinking... 42%", whose words are English, with
// the window's words before the figure; any other text as it is.
std::string progressText(const std::string& engineText);
// "Hint: D3", the cell named as the history names it.
std::string hintText(int column, int row);
// "Analysing... 40%", the share of the user's moves valued so far.
std::string analysingText(int percent);
// "Delay: 0.3", seconds with one digit after the user's decimal separator.
std::string delayText(double seconds, const std::string& decimalSeparator);

// Status panels 2 and 3: what they show, and what they are made wide enough for
// "40:24", the computer's count first.
std::string scoreText(int computerCount, int userCount);
// "Level: -3 (losing)", around the text the settings give the level.
std::string levelStatusText(const std::string& levelText);

// Questions and notices
inline constexpr const char* PassInsteadQuestion = REVERSI_TRANSLATABLE(
    "Game", "Game is not over yet. In this situation you have to pass your move. To do so use Game menu, "
            "toolbar button, or F6 key. Continue the game?");
inline constexpr const char* BreakGameQuestion = REVERSI_TRANSLATABLE("Game", "Game is not over yet. Break this game?");
inline constexpr const char* GameAlreadyOverQuestion =
    REVERSI_TRANSLATABLE("Game", "This game is already over. Start a new game?");
inline constexpr const char* StillThinkingNotice =
    REVERSI_TRANSLATABLE("Game", "Computer is still thinking. Press OK and wait please.");
inline constexpr const char* MustPassNotice = REVERSI_TRANSLATABLE(
    "Game", "In this situation you have no possible move so you have to pass your move. To do so use Game "
            "menu, toolbar button, or F6 key.");
inline constexpr const char* ComputerPassesNotice = REVERSI_TRANSLATABLE("Game", "I have to pass.");
// "To resize ...\r\nBreak this game?": its two lines are translated apart.
// Asked at start-up when the last run left a game in progress.
inline constexpr const char* ContinueGameQuestion = REVERSI_TRANSLATABLE("Game", "Continue the last game?");
inline constexpr const char* ResizeQuestion =
    "To resize the game field it's necessary to start a new game.\r\nBreak this game?";
std::string resizeQuestion();
