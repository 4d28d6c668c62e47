#pragma once
// The words of the game flow: the questions and notices it shows, the
// comments it writes into the first panel of the status bar and the score
// and level of the last two.

#include <string>

// Status panel 0
inline constexpr const char* WelcomeText = "Welcome to Velmo Reversi";
inline constexpr const char* YourMoveText = "Your move.";
inline constexpr const char* ComputerThinkingText = "Computer is thinking...";
inline constexpr const char* HintSearchText = "Looking for a good move...";
inline constexpr const char* NoHintText = "No move to show.";
// "D3 - Illegal move..."
std::string illegalMoveText(int column, int row);
// "Hint: D3", the cell named as the history names it.
std::string hintText(int column, int row);
// "Delay: 0.3", seconds with one digit after the user's decimal separator.
std::string delayText(double seconds, const std::string& decimalSeparator);

// Status panels 2 and 3: what they show, and what they are made wide enough for
// "40:24", the computer's count first.
std::string scoreText(int computerCount, int userCount);
// "Level: -3 (losing)", around the text the settings give the level.
std::string levelStatusText(const std::string& levelText);

// Questions and notices
inline constexpr const char* PassInsteadQuestion =
    "Game is not over yet. In this situation you have to pass your move. To do so use Game menu, "
    "toolbar button, or F6 key. Continue the game?";
inline constexpr const char* BreakGameQuestion = "Game is not over yet. Break this game?";
inline constexpr const char* GameAlreadyOverQuestion = "This game is already over. Start a new game?";
inline constexpr const char* StillThinkingNotice = "Computer is still thinking. Press OK and wait please.";
inline constexpr const char* MustPassNotice =
    "In this situation you have no possible move so you have to pass your move. To do so use Game "
    "menu, toolbar button, or F6 key.";
inline constexpr const char* ComputerPassesNotice = "I have to pass.";
inline constexpr const char* ResizeQuestion =
    "To resize the game field it's necessary to start a new game.\r\nBreak this game?";
