/*
 * Works out the next level or board side from the current value alone, with an empty result at the
 * limit, and words the messages for a board that can grow or shrink no further.
 */
#include "play/size_level_steps.h"

#include "text_translation.h"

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
    // An odd side needs only one step to become even: 7 gives 8, while 8 gives 10. Because the
    // maximum is even, the step cannot pass it: 23 gives 24.
    return size % 2 == 0 ? size + 2 : size + 1;
}

std::optional<int> fieldSizeBelow(int size)
{
    if (size <= MinFieldSize)
        return std::nullopt;
    return size % 2 == 0 ? size - 2 : size - 1;
}

// The pattern's %1 is the size, e.g. "24x24".
static std::string sizeLimitMessage(int side, const char* pattern)
{
    const std::string number = std::to_string(side);
    return fillText(translatedText("Game", pattern), {number + "x" + number});
}

std::string maximalFieldSizeMessage()
{
    return sizeLimitMessage(
        MaxFieldSize,
        REVERSI_TRANSLATABLE("Game", "%1 is the maximal game field size. It cannot be increased any more."));
}

std::string minimalFieldSizeMessage()
{
    return sizeLimitMessage(
        MinFieldSize,
        REVERSI_TRANSLATABLE("Game", "%1 is the minimal game field size. It cannot be decreased any more."));
}
