#include "smile.h"

#include "saved_shot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TColor Face = 0xC8D0D4;
constexpr TColor Black = 0x000000;

// Hands out the numbers given, in order, and counts the draws.
struct ScriptedRandom {
    std::vector<double> Values;
    size_t Next = 0;
    double operator()()
    {
        EXPECT_LT(Next, Values.size()) << "more draws than scripted";
        return Next < Values.size() ? Values[Next++] : 0.0;
    }
};

TEST(ChooseSmile, DrawsInTheAnimationsOrder)
{
    // Straight mouth; hair with both side hairs; wide smile; left wink, level.
    ScriptedRandom r{{0.5, 0.9, 0.4, 0.8, 0.6, 0.7, 0.05, 0.9, 0.75}};
    TSmilePlan p = chooseSmile(std::ref(r));
    EXPECT_EQ(r.Next, 9u);
    EXPECT_FALSE(p.SmilesAtOnce);
    EXPECT_TRUE(p.Hair);
    EXPECT_TRUE(p.LeftHair);
    EXPECT_TRUE(p.RightHair);
    EXPECT_EQ(p.Frame2Mouth, TSmileMouth::WideSmile);
    EXPECT_TRUE(p.LeftEyeWinks);
    EXPECT_TRUE(p.WinkLevel);
    EXPECT_TRUE(p.Frame4Wide);

    // Smiling at once; no hair, so no side-hair draws; no second smile in
    // frame 2, so no second draw there; right wink, slanted; closing smile.
    ScriptedRandom s{{0.2, 0.2, 0.3, 0.15, 0.5, 0.7}};
    p = chooseSmile(std::ref(s));
    EXPECT_EQ(s.Next, 6u);
    EXPECT_TRUE(p.SmilesAtOnce);
    EXPECT_FALSE(p.Hair);
    EXPECT_FALSE(p.LeftHair);
    EXPECT_EQ(p.Frame2Mouth, TSmileMouth::Unchanged);
    EXPECT_FALSE(p.LeftEyeWinks);
    EXPECT_FALSE(p.WinkLevel);
    EXPECT_FALSE(p.Frame4Wide);
}

class SmileFrames : public ::testing::Test {
protected:
    SmileFrames() : image(makeCanvasImage(35, 27)), canvas(image)
    {
        canvas.setBrushColor(Face);
        canvas.fillRect(0, 0, 35, 27);
    }
    TColor at(int x, int y) const { return fromQRgb(image.pixel(x, y)); }

    QImage image;
    TCanvas canvas;
};

TEST_F(SmileFrames, FirstFrameWithoutHair)
{
    ScriptedRandom r{{0.5, 0.1, 0.1, 0.5, 0.9, 0.5}};
    const TSmilePlan p = chooseSmile(std::ref(r));
    paintSmileFrame(canvas, p, 1, Face);
    EXPECT_EQ(at(10, 15), Black);  // head, left
    EXPECT_EQ(at(29, 15), Black);  // head, right
    EXPECT_EQ(at(20, 5), Black);   // head, top
    EXPECT_EQ(at(20, 24), Black);  // head, bottom
    EXPECT_EQ(at(5, 15), Black);   // left ear
    EXPECT_EQ(at(34, 15), Black);  // right ear
    EXPECT_EQ(at(12, 15), Face);   // the ears open toward the head
    EXPECT_EQ(at(20, 14), Black);  // nose, from (20, 14)...
    EXPECT_EQ(at(20, 17), Black);
    EXPECT_EQ(at(20, 18), Face);  // ...to (20, 18) left out
    for (int x = 18; x < 22; ++x)
        EXPECT_EQ(at(x, 21), Black) << x;  // straight mouth
    EXPECT_EQ(at(22, 21), Face);
    EXPECT_EQ(at(13, 13), Black);  // left eye
    EXPECT_EQ(at(26, 13), Black);  // right eye
    EXPECT_EQ(at(20, 2), Face);    // no hair
    EXPECT_EQ(at(20, 4), Face);
    EXPECT_EQ(at(16, 3), Face);
}

TEST_F(SmileFrames, FirstFrameWithHairAndTheBoxClearedAfterwards)
{
    ScriptedRandom r{{0.5, 0.9, 0.31, 0.99, 0.9, 0.9, 0.5, 0.9, 0.9}};
    const TSmilePlan p = chooseSmile(std::ref(r));
    paintSmileFrame(canvas, p, 1, Face);
    for (int y = 2; y < 5; ++y)
        EXPECT_EQ(at(20, y), Black) << y;
    EXPECT_EQ(at(16, 3), Black);
    EXPECT_EQ(at(24, 3), Black);
    for (int frame = 2; frame <= SmileFrameCount; ++frame)
        paintSmileFrame(canvas, p, frame, Face);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 35; ++x)
            ASSERT_EQ(at(x, y), Face) << x << "," << y;
}

TEST_F(SmileFrames, WinkAndSmile)
{
    TSmilePlan p;
    paintSmileFrame(canvas, p, 1, Face);
    p.LeftEyeWinks = true;
    p.WinkLevel = true;
    paintSmileFrame(canvas, p, 3, Face);
    EXPECT_EQ(at(14, 12), Face);  // the open eye is wiped
    for (int x = 14; x <= 17; ++x)
        EXPECT_EQ(at(x, 13), Black) << x;
    EXPECT_EQ(at(26, 13), Black);  // the right eye stays open
    paintSmileFrame(canvas, p, 4, Face);
    EXPECT_EQ(at(20, 21), Black);  // the smile's lowest point
    EXPECT_EQ(at(14, 12), Black);  // the eye reopened
    EXPECT_EQ(at(20, 8), Face);    // the smile arc's top half is not drawn
}

// On a screen of device pixel ratio 2 the face is its design at twice the
// size in device pixels: its lines stay one device pixel wide, the pupils
// stay solid.
TEST(SmileAtARatio, TwiceTheSizeWithOnePixelLines)
{
    QImage image = makeCanvasImage(70, 54);
    TCanvas canvas(image);
    canvas.setBrushColor(Face);
    canvas.fillRect(0, 0, 70, 54);
    TSmilePlan plan;
    plan.Hair = true;
    paintSmileFrame(canvas, plan, 1, Face, 2.0);
    saveShotIfAsked(image, QStringLiteral("face-at-2x.png"));
    const auto at = [&image](int x, int y) { return fromQRgb(image.pixel(x, y)); };
    struct Row {
        const char* What;
        int X, Y;
        TColor Colour;
    };
    const Row rows[] = {
        {"head, left", 20, 30, Black},
        {"inside the head's left line", 21, 30, Face},
        {"head, top", 40, 10, Black},
        {"below the head's top line", 40, 11, Face},
        {"head, right", 59, 30, Black},
        {"inside the head's right line", 58, 30, Face},
        {"nose", 40, 31, Black},
        {"beside the nose", 41, 31, Face},
        {"left pupil", 30, 27, Black},
        {"right pupil", 48, 27, Black},
        {"hair, from (40, 4)", 40, 4, Black},
        {"hair, beside it", 41, 4, Face},
        {"mouth, from (36, 42)", 36, 42, Black},
        {"below the mouth", 36, 43, Face},
    };
    for (const Row& row : rows)
        EXPECT_EQ(at(row.X, row.Y), row.Colour) << row.What;
}

}  // namespace
