/*
 * Builds the changing texts of the status bar and the question asked before resizing. Each English
 * pattern is translated first and filled afterwards, so the lookup always uses the fixed pattern
 * and never a text with figures in it.
 */
#include "play/game_texts.h"

#include "play/history_lines.h"

#include <charconv>
#include <string_view>

std::string illegalMoveText(int column, int row)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "%1 - Illegal move...")),
                    {CellName(column, row)});
}

// Compares only the start of the text; compare() clips its range to the string, so a text shorter
// than the English words is simply unequal and comes back unchanged. On a match the rest is kept
// with its leading space, such as " 42%".
std::string progressText(const std::string& engineText)
{
    const std::string_view english = ComputerThinkingText;
    if (engineText.compare(0, english.size(), english) != 0)
        return engineText;
    return translatedText("Game", ComputerThinkingText) + engineText.substr(english.size());
}

std::string hintText(int column, int row)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Hint: %1")), {CellName(column, row)});
}

std::string analysingText(int percent)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Analysing... %1%")),
                    {std::to_string(percent)});
}

std::string delayText(double seconds, const std::string& decimalSeparator)
{
    // to_chars ignores the C locale, so the separator is always ours to set.
    char number[32];
    const auto end = std::to_chars(number, number + sizeof number, seconds, std::chars_format::fixed, 1).ptr;
    std::string text;
    // to_chars writes no terminating null, so the loop runs to the returned end. With a comma as
    // separator, 0.3 becomes "0,3".
    for (const char* c = number; c != end; ++c)
        text += *c == '.' ? decimalSeparator : std::string(1, *c);
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Delay: %1")), {text});
}

std::string scoreText(int computerCount, int userCount)
{
    return std::to_string(computerCount) + ":" + std::to_string(userCount);
}

std::string levelStatusText(const std::string& levelText)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Level: %1")), {levelText});
}

std::string resizeQuestion()
{
    return translatedText(
               "Game", REVERSI_TRANSLATABLE("Game", "To resize the game field it's necessary to start a new game.")) +
           "\r\n" + translatedText("Game", REVERSI_TRANSLATABLE("Game", "Break this game?"));
}
