/*
 * Checks the steps that make the board or the level one size larger or smaller, where an empty
 * optional means that the limit is reached.
 */
#include "play/size_level_steps.h"

#include <gtest/gtest.h>

namespace {

struct TStepRow {
    int From;
    std::optional<int> Up, Down;
};

TEST(FieldSizeSteps, NextEvenSideWithinFourToTwentyFour)
{
    // An odd side steps to the nearest even one, so 5 goes up to 6 and down to 4, while an even
    // side moves by two.
    const TStepRow rows[] = {
        {4, 6, std::nullopt}, {5, 6, 4},    {6, 8, 4},    {7, 8, 6},
        {8, 10, 6},           {22, 24, 20}, {23, 24, 22}, {24, std::nullopt, 22},
    };
    for (const TStepRow& row : rows) {
        EXPECT_EQ(fieldSizeAbove(row.From), row.Up) << row.From;
        EXPECT_EQ(fieldSizeBelow(row.From), row.Down) << row.From;
    }
}

TEST(FieldSizeSteps, LimitMessages)
{
    EXPECT_EQ(maximalFieldSizeMessage(), "24x24 is the maximal game field size. It cannot be increased any more.");
    EXPECT_EQ(minimalFieldSizeMessage(), "4x4 is the minimal game field size. It cannot be decreased any more.");
}

TEST(LevelSteps, StayWithinTheRange)
{
    EXPECT_EQ(levelAbove(10, MaxLevel), 11);
    EXPECT_EQ(levelAbove(MaxLevel, MaxLevel), std::nullopt);
    EXPECT_EQ(levelBelow(-2, MinLevel), -3);
    EXPECT_EQ(levelBelow(MinLevel, MinLevel), std::nullopt);
    // A level read from a hand-edited file beyond the range only steps back towards it.
    EXPECT_EQ(levelAbove(15, MaxLevel), std::nullopt);
    // A step down from beyond the range is still a single step, 15 to 14, not a jump to the
    // maximum.
    EXPECT_EQ(levelBelow(15, MinLevel), 14);
}

}  // namespace
