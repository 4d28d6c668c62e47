#include <gtest/gtest.h>

#include "options.h"
#include "temporary_folder.h"

TEST(Options, LabelsForSizesAndLevels) {
  EXPECT_EQ(TOptions::FieldSizeText(8), "8x8");
  EXPECT_EQ(TOptions::FieldSizeText(24), "24x24");
  EXPECT_EQ(TOptions::LevelText(-3), "-3 (losing)");
  EXPECT_EQ(TOptions::LevelText(0), "0 (not thinking)");
  EXPECT_EQ(TOptions::LevelText(11), "11");
}
