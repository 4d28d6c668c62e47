/*
 * Pins down the shading arithmetic and the disc painter that uses it, from single colours to whole
 * shapes. Each table row goes through both shading functions, which must agree. The disc tests
 * paint into a sink that keeps every write in memory, so they need no image. Expected colours are
 * exact, so a change of rounding fails here.
 */
#include "my3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

struct ShadeRow {
    TColor In;
    float Factor;
    TColor Out;
};

TColor rgb(int r, int g, int b)
{
    return rgbColor(r, g, b);
}

// A positive factor moves each channel that share of the way to 255, a negative one towards 0, and
// the fraction is dropped: 128 at 0.5 gives 191.5, kept as 191, and 255 at -0.15 gives 216.75,
// kept as 216.
const ShadeRow ShadeRows[] = {
    {0xAB123456, 0.0f, 0x00123456},  // top byte cleared
    {rgb(12, 200, 77), 1.0f, rgb(255, 255, 255)},
    {rgb(12, 200, 77), -1.0f, rgb(0, 0, 0)},
    {rgb(12, 200, 77), 2.0f, rgb(255, 255, 255)},  // clamped to 1
    {rgb(12, 200, 77), -3.0f, rgb(0, 0, 0)},       // clamped to -1
    {rgb(12, 200, 77), std::numeric_limits<float>::quiet_NaN(), rgb(0, 0, 0)},
    {rgb(128, 128, 128), 0.5f, rgb(191, 191, 191)},
    {rgb(128, 128, 128), -0.5f, rgb(64, 64, 64)},
    {rgb(255, 0, 0), -0.15f, rgb(216, 0, 0)},
    {rgb(255, 0, 0), -0.075f, rgb(235, 0, 0)},
    {rgb(255, 255, 255), -0.15f, rgb(216, 216, 216)},
    {rgb(192, 192, 192), -0.3f, rgb(134, 134, 134)},
    {rgb(192, 192, 192), 0.5f, rgb(223, 223, 223)},
};

class ShadeColorTable : public ::testing::TestWithParam<ShadeRow> {};

TEST_P(ShadeColorTable, GivesTheTableColour)
{
    const ShadeRow& row = GetParam();
    EXPECT_EQ(ShadeColor(row.In, row.Factor), row.Out);
    EXPECT_EQ(ShadeRGB(redOf(row.In), greenOf(row.In), blueOf(row.In), row.Factor), row.Out);
}

INSTANTIATE_TEST_SUITE_P(Colors, ShadeColorTable, ::testing::ValuesIn(ShadeRows));

TEST(LightK, IsOneOverRootThreeAsFloat)
{
    EXPECT_EQ(LightK, 0.57735026f);
}

TEST(ShadeAlongDiameter, CentreIsLitAndEndsAreUnchanged)
{
    // Pure red tells the two directions apart: lightening can only raise green and blue, darkening
    // can only lower red. At the centre 255 * 0.6 * 0.577 = 88.3, hence 88.
    const TColor red = rgb(255, 0, 0);
    EXPECT_EQ(ShadeAlongDiameter(50, 20, 80, red, 0.0f, 0.6f), rgb(255, 88, 88));
    EXPECT_EQ(ShadeAlongDiameter(50, 20, 80, red, 0.0f, 0.6f), ShadeColor(red, 0.6f * LightK));
    for (int pos : {20, 80, 10, 95})
        EXPECT_EQ(ShadeAlongDiameter(pos, 20, 80, red, 0.0f, 0.6f), red) << pos;
    // The left side faces the light, the right side turns away from it.
    EXPECT_GT(greenOf(ShadeAlongDiameter(35, 20, 80, red, 0.0f, 0.6f)), 88);
    EXPECT_LT(redOf(ShadeAlongDiameter(75, 20, 80, red, 0.0f, 0.6f)), 255);
}

// Records every pixel written.
struct RecordingSink final : TPixelSink {
    std::map<std::pair<int, int>, TColor> Pixels;
    int Writes = 0;
    void setPixel(int x, int y, TColor c) override
    {
        Pixels[{x, y}] = c;
        ++Writes;
    }
};

TEST(DrawShadedDisc, PaintsTheRedDiscOfTwentyPixels)
{
    RecordingSink sink;
    DrawShadedDisc(sink, 0, 0, 20, 20, rgb(255, 0, 0), 0.0f, 0.6f);
    // Equal counts of writes and of distinct points mean that no pixel is written twice.
    EXPECT_EQ(sink.Writes, 305);
    EXPECT_EQ(sink.Pixels.size(), 305u);
    // The lookup inserts a missing point as 0, so the size is checked first and the empty points
    // below use count.
    const auto at = [&sink](int x, int y) { return sink.Pixels[{x, y}]; };
    EXPECT_EQ(at(10, 10), rgb(255, 88, 88));
    EXPECT_EQ(at(4, 4), rgb(255, 152, 152));
    EXPECT_EQ(at(16, 16), rgb(195, 0, 0));
    EXPECT_EQ(at(1, 10), rgb(255, 118, 118));
    for (auto p : {std::pair{0, 10}, {20, 10}, {10, 0}, {10, 20}})
        EXPECT_EQ(sink.Pixels.count(p), 0u) << p.first << "," << p.second;
}

TEST(DrawShadedDisc, DegenerateBoxesPaintNothing)
{
    RecordingSink sink;
    DrawShadedDisc(sink, 5, 5, 5, 9, rgb(255, 0, 0), 0.0f, 0.6f);    // radius 0
    DrawShadedDisc(sink, 0, 5, 20, 5, rgb(255, 0, 0), 0.0f, 0.6f);   // no height
    DrawShadedDisc(sink, 20, 0, 0, 20, rgb(255, 0, 0), 0.0f, 0.6f);  // X2 < X1
    EXPECT_EQ(sink.Writes, 0);
}

TEST(DrawShadedDisc, WideBoxGivesAnEllipse)
{
    RecordingSink sink;
    // The centre is (10, 5) with radii 10 and 5. Point (3, 1) gives 0.49 + 0.64 = 1.13, outside;
    // (10, 0) gives exactly 1, and the edge itself is not painted.
    DrawShadedDisc(sink, 0, 0, 20, 10, rgb(0, 0, 255), 0.0f, 0.6f);
    EXPECT_EQ(sink.Pixels.count({1, 5}), 1u);
    EXPECT_EQ(sink.Pixels.count({10, 1}), 1u);
    EXPECT_EQ(sink.Pixels.count({10, 0}), 0u);
    EXPECT_EQ(sink.Pixels.count({3, 1}), 0u);
}

}  // namespace
