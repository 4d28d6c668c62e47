#include "reversi.h"

#include <gtest/gtest.h>

TEST(Board, StartsWithoutBoard)
{
    TRandom random(1);
    TReversi engine(random);
    EXPECT_EQ(engine.Size, -2);
}
