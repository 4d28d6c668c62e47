#include "play/game_result.h"

#include <cstdio>

TGameResult gameResultOf(int computerCount, int userCount)
{
    if (userCount < computerCount)
        return TGameResult::ComputerWon;
    if (userCount > computerCount)
        return TGameResult::HumanWon;
    return TGameResult::Draw;
}

std::string resultLine(int computerCount, int userCount)
{
    const char* winner = "Draw result";
    int first = computerCount;
    int second = userCount;
    switch (gameResultOf(computerCount, userCount)) {
    case TGameResult::ComputerWon: winner = "Computer won"; break;
    case TGameResult::HumanWon:
        winner = "Human won";
        first = userCount;
        second = computerCount;
        break;
    case TGameResult::Draw: break;
    }
    char counts[32];
    std::snprintf(counts, sizeof counts, " (%d:%d)", first, second);
    return winner + std::string(counts);
}

int remarkCount(TGameResult result)
{
    switch (result) {
    case TGameResult::ComputerWon: return static_cast<int>(LostPhrases.size());
    case TGameResult::HumanWon: return static_cast<int>(WonPhrases.size());
    case TGameResult::Draw: break;
    }
    return 0;
}

std::string resultMessage(TGameResult result, int remarkIndex)
{
    std::string message = GameIsOverText;
    switch (result) {
    case TGameResult::ComputerWon: return message + LostPhrases.at(static_cast<std::size_t>(remarkIndex));
    case TGameResult::HumanWon: return message + WonPhrases.at(static_cast<std::size_t>(remarkIndex));
    case TGameResult::Draw: break;
    }
    return message + "This game ended in a draw.";
}
