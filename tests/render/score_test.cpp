/*
 * Follows the score display from geometry to pixels: where the two bars stand and how high they
 * reach, how they are painted flat and lit, and where the numbers, names and button go. The
 * painting tests fill in the scene first, then call paint, and only then read the image. Their
 * pixel positions rest on the bar coordinates checked in the chart tests, so a change of geometry
 * breaks both groups.
 */
#include "pixel_count.h"
#include "score_layout.h"
#include "score_painter.h"

#include <gtest/gtest.h>

namespace {

// Red is the lowest byte, so Computer is pure red and Human pure blue. Both have no green, which
// lets the lit test read lightening from that channel.
constexpr TColor Background = 0xC8D0D4;
constexpr TColor Computer = 0x0000FF;
constexpr TColor Human = 0xFF0000;
constexpr TColor Border = 0x000000;

TEST(ScoreChart, StartOfAGameIn178By58)
{
    // Each bar is centred in its own half of 89 pixels: 18 + 71 = 89, and the user's bar is the
    // computer's moved right by 89.
    const TScoreChart chart = computeScoreChart(178, 58, 2, 2, 8);
    EXPECT_EQ(chart.ScoreScale, 8);
    EXPECT_TRUE(chart.Computer.Shown);
    EXPECT_EQ(chart.Computer.X1, 18);
    EXPECT_EQ(chart.Computer.X2, 71);
    EXPECT_EQ(chart.Computer.YTop, 37);
    EXPECT_EQ(chart.Computer.YBottom, 58);
    EXPECT_EQ(chart.User.X1, 107);
    EXPECT_EQ(chart.User.X2, 160);
    EXPECT_EQ(chart.User.YTop, 37);
    EXPECT_EQ(cylinderShape(18, 37, 71, 58).CapHalfDepth, 6);
}

TEST(ScoreChart, TheLeaderReachesTheTopAndTheScaleOnlyGrows)
{
    const TScoreChart chart = computeScoreChart(178, 58, 20, 44, 44);
    EXPECT_EQ(chart.Computer.YTop, 25);
    EXPECT_EQ(chart.User.YTop, 0);
    // The new scale is the largest of the two counts and the old scale, so it never falls when a
    // count does.
    EXPECT_EQ(computeScoreChart(178, 58, 30, 12, 8).ScoreScale, 30);
    EXPECT_EQ(computeScoreChart(178, 58, 3, 50, 8).ScoreScale, 50);
    EXPECT_EQ(computeScoreChart(178, 58, 3, 5, 40).ScoreScale, 40);
}

TEST(ScoreChart, ASinglePieceStillShowsACylinder)
{
    // One piece on a scale of 64 leaves a bar just 13 high, and the shape lifts its top by a pixel
    // to 44. The taller bar from 37 keeps its top.
    const TScoreChart chart = computeScoreChart(178, 58, 1, 0, 64);
    EXPECT_EQ(chart.Computer.YTop, 45);
    EXPECT_EQ(cylinderShape(chart.Computer.X1, 45, chart.Computer.X2, 58).YTop, 44);
    EXPECT_FALSE(chart.User.Shown);
    EXPECT_EQ(cylinderShape(18, 37, 71, 58).YTop, 37);
}

class ScorePaint : public ::testing::Test {
protected:
    ScorePaint() : image(makeCanvasImage(178, 58))
    {
        scene.Background = Background;
        scene.Computer = Computer;
        scene.Human = Human;
        scene.ChipBorder = Border;
    }
    // Returns the scale the painter used. The canvas is gone before the caller reads any pixel.
    int paint()
    {
        TCanvas canvas(image);
        return paintScore(canvas, scene);
    }
    TColor at(int x, int y) const { return ColorAt(image, x, y); }
    int countColumn(int x, TColor c) const { return CountPixels(image, c, x, 0, x + 1, image.height()); }

    QImage image;
    TScoreScene scene;
};

TEST_F(ScorePaint, FlatBarsAreFilledAndOutlined)
{
    scene.ComputerCount = 2;
    scene.UserCount = 2;
    EXPECT_EQ(paint(), 8);
    EXPECT_EQ(at(0, 0), Background);
    EXPECT_EQ(at(44, 20), Background);  // above the bars (yTop 37)
    EXPECT_EQ(at(44, 50), Computer);    // the body below the top face
    EXPECT_EQ(at(133, 50), Human);
    // The top face is twice the half depth of 6, so it starts at 37 and its last row is 37 + 12 -
    // 1 = 48.
    EXPECT_EQ(at(44, 48), Border);  // the top face's lower rim over the body
    EXPECT_EQ(at(18, 47), Border);  // left side line
    EXPECT_EQ(at(71, 47), Border);  // right side line, x2 itself
    EXPECT_EQ(at(44, 37), Border);  // the top face's rim
    EXPECT_EQ(at(72, 47), Background);
    EXPECT_EQ(at(44, 57), Border);  // the bottom cap's rim
}

TEST_F(ScorePaint, LitBarsAreShadedWithoutOutline)
{
    scene.LightEffect = true;
    scene.ComputerCount = 20;
    scene.UserCount = 44;
    scene.ScoreScale = 44;
    paint();
    // Painted flat, a bar has rim pixels in this column; lit, it must have none.
    EXPECT_EQ(countColumn(44, Border), 0);
    EXPECT_EQ(at(44, 30), ShadeAlongDiameter(44, 17, 72, Computer, 0.0f, 0.6f));
    // Lit from the left: the left part of the body is lighter than the right.
    EXPECT_GT(greenOf(at(25, 40)), greenOf(at(65, 40)));
    EXPECT_EQ(at(133, 1), ShadeAlongDiameter(133, 107, 160, Human, 0.0f, 0.6f));  // top face
    EXPECT_NE(at(133, 20), Background);
}

TEST_F(ScorePaint, ASideWithoutPiecesHasNoBar)
{
    scene.ComputerCount = 0;
    scene.UserCount = 5;
    paint();
    // The left half is 178 / 2 = 89 columns, and 58 background pixels are a full column.
    for (int x = 0; x < 89; ++x)
        EXPECT_EQ(countColumn(x, Background), 58) << x;
    EXPECT_EQ(at(133, 50), Human);
}

TEST(ScoreLayout, NumbersAndButtonIn178)
{
    // The colon is centred by its width: (178 - 12) / 2 = 83. The names fill the two halves
    // without a gap, and the button leaves 16 on each side: 178 - 32 = 146.
    const TNumbersLayout n = layoutNumbers(178, 12);
    EXPECT_EQ(n.Player1Left, 8);
    EXPECT_EQ(n.Player1Width, 71);
    EXPECT_EQ(n.Player2Left, 97);
    EXPECT_EQ(n.Player2Width, 71);
    EXPECT_EQ(n.ColonLeft, 83);
    EXPECT_EQ(n.Player1NameLeft, 0);
    EXPECT_EQ(n.Player1NameWidth, 89);
    EXPECT_EQ(n.Player2NameLeft, 89);
    EXPECT_EQ(n.Player2NameWidth, 89);
    EXPECT_EQ(newGameButtonWidth(178, 16), 146);
}

}  // namespace
