#include <gtest/gtest.h>

#include "ini_file.h"

TEST(IniInteger, ReadsDecimalAndHexadecimal) {
  EXPECT_EQ(ParseIniInteger("0x0A"), 10);
  EXPECT_EQ(ParseIniInteger("$A"), 10);
  EXPECT_FALSE(ParseIniInteger("ten"));
}
