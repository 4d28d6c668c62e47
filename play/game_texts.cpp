#include "play/game_texts.h"

#include "play/history_lines.h"

#include <charconv>

std::string illegalMoveText(int column, int row)
{
    return CellName(column, row) + " - Illegal move...";
}

std::string hintText(int column, int row)
{
    return "Hint: " + CellName(column, row);
}

std::string delayText(double seconds, const std::string& decimalSeparator)
{
    // to_chars ignores the C locale, so the separator is always ours to set.
    char number[32];
    const auto end = std::to_chars(number, number + sizeof number, seconds, std::chars_format::fixed, 1).ptr;
    std::string text = "Delay: ";
    for (const char* c = number; c != end; ++c)
        text += *c == '.' ? decimalSeparator : std::string(1, *c);
    return text;
}

std::string scoreText(int computerCount, int userCount)
{
    return std::to_string(computerCount) + ":" + std::to_string(userCount);
}

std::string levelStatusText(const std::string& levelText)
{
    return "Level: " + levelText;
}
