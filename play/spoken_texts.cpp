/*
 * Builds the sentences for cells, moves, counts and the end of a game by filling translated
 * patterns. Moves and counts share one helper that puts the player in front, and the closing
 * sentence is put together from two finished count texts, which arrive in it already translated.
 */
#include "play/spoken_texts.h"

#include "piece_values.h"
#include "play/history_lines.h"
#include "text_translation.h"

namespace {

// "Computer: %1" or "You: %1".
std::string playerText(bool computer, const std::string& what)
{
    return fillText(computer ? translatedText("Game", REVERSI_TRANSLATABLE("Game", "Computer: %1"))
                             : translatedText("Game", REVERSI_TRANSLATABLE("Game", "You: %1")),
                    {what});
}

}  // namespace

std::string cellSpokenText(int column, int row, int cell, bool legalForUser)
{
    // The piece patterns below replace this choice, so legalForUser matters only for a cell that
    // holds neither side's piece.
    const char* pattern = legalForUser ? REVERSI_TRANSLATABLE("Game", "%1, empty, a legal move")
                                       : REVERSI_TRANSLATABLE("Game", "%1, empty");
    if (cell == ComputerPiece)
        pattern = REVERSI_TRANSLATABLE("Game", "%1, the computer's piece");
    else if (cell == UserPiece)
        pattern = REVERSI_TRANSLATABLE("Game", "%1, your piece");
    return fillText(translatedText("Game", pattern), {CellName(column, row)});
}

std::string moveSpokenText(bool byComputer, int column, int row)
{
    // A pass has no cell to name, so it returns before CellName is reached, and row is ignored.
    if (column < 1)
        return byComputer ? translatedText("Game", REVERSI_TRANSLATABLE("Game", "Computer: pass"))
                          : translatedText("Game", REVERSI_TRANSLATABLE("Game", "You: pass"));
    return playerText(byComputer, CellName(column, row));
}

std::string countSpokenText(bool ofComputer, int count)
{
    return playerText(ofComputer, std::to_string(count));
}

std::string gameEndSpokenText(int computerCount, int userCount)
{
    return fillText(translatedText("Game", REVERSI_TRANSLATABLE("Game", "Game over. %1, %2.")),
                    {countSpokenText(true, computerCount), countSpokenText(false, userCount)});
}
