/*
 * Turns two piece counts into a result, and a result into translated text for the history and the
 * closing message. resultLine works out the result itself through gameResultOf, whereas
 * resultMessage is handed one together with an index, which must lie from 0 to below remarkCount
 * of that same result.
 */
#include "play/game_result.h"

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
    // The draw pattern with the computer's count first is the starting point, so only a human win
    // has to swap the counts.
    const char* pattern = REVERSI_TRANSLATABLE("Game", "Draw result (%1:%2)");
    int first = computerCount;
    int second = userCount;
    switch (gameResultOf(computerCount, userCount)) {
    case TGameResult::ComputerWon: pattern = REVERSI_TRANSLATABLE("Game", "Computer won (%1:%2)"); break;
    case TGameResult::HumanWon:
        pattern = REVERSI_TRANSLATABLE("Game", "Human won (%1:%2)");
        first = userCount;
        second = computerCount;
        break;
    case TGameResult::Draw: break;
    }
    return fillText(translatedText("Game", pattern), {std::to_string(first), std::to_string(second)});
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

// The index is ignored for a draw. For the others at() throws std::out_of_range outside the list,
// for a negative index too, as the cast makes it huge.
std::string resultMessage(TGameResult result, int remarkIndex)
{
    const std::string message = translatedText("Game", GameIsOverText);
    switch (result) {
    case TGameResult::ComputerWon:
        return message + translatedText("Game", LostPhrases.at(static_cast<std::size_t>(remarkIndex)));
    case TGameResult::HumanWon:
        return message + translatedText("Game", WonPhrases.at(static_cast<std::size_t>(remarkIndex)));
    case TGameResult::Draw: break;
    }
    return message + translatedText("Game", REVERSI_TRANSLATABLE("Game", "This game ended in a draw."));
}
