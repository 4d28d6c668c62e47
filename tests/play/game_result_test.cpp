/*
 * Checks that the two piece counts decide the result and its wording, then the closing message
 * picked by result and remark index, and last the status texts for refused moves and delays.
 */
#include "play/game_result.h"
#include "play/game_texts.h"

#include <gtest/gtest.h>

namespace {

struct TResultRow {
    int Computer, User;
    TGameResult Result;
    const char* Line;
};

TEST(GameResult, LinesPutTheWinnerFirst)
{
    const TResultRow rows[] = {
        {40, 24, TGameResult::ComputerWon, "Computer won (40:24)"},
        {31, 33, TGameResult::HumanWon, "Human won (33:31)"},
        {32, 32, TGameResult::Draw, "Draw result (32:32)"},
        {3, 0, TGameResult::ComputerWon, "Computer won (3:0)"},
        {5, 6, TGameResult::HumanWon, "Human won (6:5)"},  // empty cells left count for nobody
    };
    for (const TResultRow& row : rows) {
        EXPECT_EQ(gameResultOf(row.Computer, row.User), row.Result);
        // The counts go in as computer, user, so 31 and 33 come out swapped, as 33:31.
        EXPECT_EQ(resultLine(row.Computer, row.User), row.Line);
    }
}

TEST(GameResult, MessagesCarryTheRemark)
{
    // Remark indexes start at 0, so 4 below is the last of five and 6 the last of seven.
    EXPECT_EQ(remarkCount(TGameResult::ComputerWon), 5);
    EXPECT_EQ(remarkCount(TGameResult::HumanWon), 7);
    EXPECT_EQ(resultMessage(TGameResult::ComputerWon, 4),
              "Game is over. Sorry, you have lost this time. Try once more.");
    EXPECT_EQ(resultMessage(TGameResult::HumanWon, 0), "Game is over. Compliments! You have won.");
    EXPECT_EQ(resultMessage(TGameResult::HumanWon, 6), "Game is over. You have won. You are a good player!");
    EXPECT_EQ(resultMessage(TGameResult::Draw, 0), "Game is over. This game ended in a draw.");
}

TEST(GameTexts, StatusComments)
{
    EXPECT_EQ(illegalMoveText(3, 4), "C4 - Illegal move...");
    EXPECT_EQ(illegalMoveText(24, 24), "X24 - Illegal move...");
    EXPECT_EQ(delayText(0.3, "."), "Delay: 0.3");
    EXPECT_EQ(delayText(0.26, "."), "Delay: 0.3");
    // Rounding to one decimal carries into the whole part, and the separator passed in replaces
    // the point.
    EXPECT_EQ(delayText(4.95, ","), "Delay: 5,0");
    EXPECT_EQ(delayText(0.04, "."), "Delay: 0.0");
}

}  // namespace
