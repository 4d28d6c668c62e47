#include "play/size_level_steps.h"

std::optional<int> levelAbove(int level, int maxLevel)
{
    if (level < maxLevel)
        return level + 1;
    return std::nullopt;
}

std::optional<int> levelBelow(int level, int minLevel)
{
    if (level > minLevel)
        return level - 1;
    return std::nullopt;
}

std::optional<int> fieldSizeAbove(int size)
{
    if (size >= MaxFieldSize)
        return std::nullopt;
    return size % 2 == 0 ? size + 2 : size + 1;
}

std::optional<int> fieldSizeBelow(int size)
{
    if (size <= MinFieldSize)
        return std::nullopt;
    return size % 2 == 0 ? size - 2 : size - 1;
}

static std::string sizeLimitMessage(int side, const char* rest)
{
    const std::string number = std::to_string(side);
    return number + "x" + number + rest;
}

std::string maximalFieldSizeMessage()
{
    return sizeLimitMessage(MaxFieldSize, " is the maximal game field size. It cannot be increased any more.");
}

std::string minimalFieldSizeMessage()
{
    return sizeLimitMessage(MinFieldSize, " is the minimal game field size. It cannot be decreased any more.");
}
