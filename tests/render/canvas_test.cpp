#include "canvas.h"
#include "pixel_count.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : image(makeCanvasImage(40, 30)), canvas(image)
    {
        canvas.setBrushColor(White);
        canvas.fillRect(0, 0, 40, 30);
    }
    int count(TColor c) const { return CountPixels(image, c); }
    TColor at(int x, int y) const { return ColorAt(image, x, y); }

    QImage image;
    TCanvas canvas;
};

TEST_F(CanvasTest, FillCoversTheBoxWithoutItsRightAndBottomEdge)
{
    canvas.setBrushColor(Red);
    canvas.fillRect(2, 3, 7, 5);
    EXPECT_EQ(count(Red), 5 * 2);
    EXPECT_EQ(at(2, 3), Red);
    EXPECT_EQ(at(6, 4), Red);
    EXPECT_EQ(at(7, 4), White);
    EXPECT_EQ(at(6, 5), White);
}

TEST_F(CanvasTest, RectangleOutlineLiesInsideItsBox)
{
    canvas.setBrushColor(Red);
    canvas.setPenColor(Blue);
    canvas.rectangle(2, 2, 8, 6);
    EXPECT_EQ(count(Blue), 2 * 6 + 2 * 2);
    EXPECT_EQ(count(Red), 4 * 2);
    EXPECT_EQ(at(7, 5), Blue);
    EXPECT_EQ(at(8, 5), White);
    EXPECT_EQ(at(3, 3), Red);
    // A clear brush leaves the inside alone.
    canvas.setBrushClear();
    canvas.rectangle(20, 2, 30, 12);
    EXPECT_EQ(at(25, 7), White);
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint)
{
    canvas.setPenColor(Red);
    canvas.moveTo(3, 4);
    canvas.lineTo(9, 4);
    canvas.lineTo(9, 1);
    EXPECT_EQ(count(Red), 6 + 3);
    EXPECT_EQ(at(3, 4), Red);
    EXPECT_EQ(at(9, 4), Red);  // start of the second line
    EXPECT_EQ(at(9, 1), White);
    canvas.setPenColor(Blue);
    canvas.moveTo(20, 20);
    canvas.lineTo(24, 24);
    EXPECT_EQ(count(Blue), 4);
    EXPECT_EQ(at(23, 23), Blue);
    EXPECT_EQ(at(24, 24), White);
}

TEST_F(CanvasTest, EllipseTouchesTheFourSidesOfItsBoxAndStaysInside)
{
    canvas.setBrushColor(Red);
    canvas.setPenColor(Blue);
    canvas.ellipse(4, 2, 25, 19);  // 21 x 17
    // Outline on the middle of each side, inside the box.
    EXPECT_EQ(at(4, 10), Blue);
    EXPECT_EQ(at(24, 10), Blue);
    EXPECT_EQ(at(14, 2), Blue);
    EXPECT_EQ(at(14, 18), Blue);
    EXPECT_EQ(at(3, 10), White);
    EXPECT_EQ(at(25, 10), White);
    EXPECT_EQ(at(14, 1), White);
    EXPECT_EQ(at(14, 19), White);
    EXPECT_EQ(at(4, 2), White);  // corners stay out
    EXPECT_EQ(at(14, 10), Red);
    // Mirror symmetric about the box's centre lines.
    for (int y = 2; y < 19; ++y)
        for (int x = 4; x < 25; ++x) {
            EXPECT_EQ(at(x, y), at(28 - x, y)) << x << "," << y;
            EXPECT_EQ(at(x, y), at(x, 20 - y)) << x << "," << y;
        }
}

TEST_F(CanvasTest, EllipseOutlineIsClosedAndOnePixelWide)
{
    canvas.setBrushColor(Red);
    canvas.setPenColor(Blue);
    canvas.ellipse(0, 0, 30, 30);
    // Every inside pixel has its four neighbours inside the ellipse; every
    // outline pixel touches a pixel outside it.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const TColor c = at(x, y);
            const auto outside = [&](int i, int j) { return i < 0 || j < 0 || j >= 30 || at(i, j) == White; };
            const bool touches = outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
            if (c == Red) {
                EXPECT_FALSE(touches) << x << "," << y;
            }
            if (c == Blue) {
                EXPECT_TRUE(touches) << x << "," << y;
            }
        }
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseBetweenTheRays)
{
    canvas.setPenColor(Red);
    // From the top to the bottom counter-clockwise: the left half.
    canvas.arc(0, 0, 20, 20, 10, 0, 10, 30);
    EXPECT_EQ(at(0, 10), Red);
    EXPECT_EQ(at(19, 10), White);
    EXPECT_EQ(at(10, 10), White);
    int left = 0, right = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (at(x, y) == Red)
                (x < 10 ? left : right)++;
    EXPECT_GT(left, 20);
    // The rays start at the box's centre (10, 10), the corner between four
    // pixels, so the arc ends flush with the middle.
    EXPECT_EQ(right, 0);
    // Equal rays draw the whole outline.
    canvas.setPenColor(Blue);
    canvas.arc(20, 0, 40, 20, 30, 0, 30, 0);
    EXPECT_EQ(at(20, 10), Blue);
    EXPECT_EQ(at(39, 10), Blue);
}

TEST_F(CanvasTest, TextBackgroundFollowsTheBrush)
{
    canvas.setFont(QStringLiteral("Arial"), 14, TFontHeight::Cell);
    canvas.setFontColor(Red);
    const TTextExtent e = canvas.textExtent(QStringLiteral("W"));
    EXPECT_GT(e.Width, 4);
    EXPECT_LE(e.Height, 14);
    canvas.setBrushClear();
    canvas.textOut(2, 2, QStringLiteral("W"));
    EXPECT_EQ(count(Blue), 0);
    EXPECT_GT(count(White), 40 * 30 - e.Width * e.Height);
    canvas.setBrushColor(Blue);
    canvas.textOut(20, 2, QStringLiteral("W"));
    EXPECT_EQ(at(20, 2), Blue);
    EXPECT_EQ(at(20 + e.Width - 1, 2 + e.Height - 1), Blue);
}

TEST(CanvasFont, CellHeightIncludesTheLeadingCharacterHeightDoesNot)
{
    QImage image = makeCanvasImage(4, 4);
    TCanvas canvas(image);
    for (int h : {9, 16, 25, 40}) {
        canvas.setFont(QStringLiteral("Arial"), h, TFontHeight::Cell);
        const int cell = canvas.textExtent(QStringLiteral("A")).Height;
        EXPECT_LE(cell, h) << h;
        EXPECT_GE(cell, h - 2) << h;
        canvas.setFont(QStringLiteral("Arial"), h, TFontHeight::Character);
        EXPECT_GT(canvas.textExtent(QStringLiteral("A")).Height, cell) << h;
    }
}

TEST(CanvasImage, MaskedDrawCopiesOnlyOpaquePixels)
{
    QImage target = makeCanvasImage(6, 6);
    target.fill(Qt::white);
    QImage piece(4, 4, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    piece.setPixel(1, 1, qRgb(255, 0, 0));
    piece.setPixel(3, 3, qRgb(0, 0, 255));
    TCanvas canvas(target);
    canvas.drawMasked(3, 3, piece);  // partly off the image
    EXPECT_EQ(canvas.pixel(4, 4), Red);
    EXPECT_EQ(canvas.pixel(3, 3), White);
    EXPECT_EQ(canvas.pixel(5, 5), White);

    QImage copy = makeCanvasImage(8, 8);
    copy.fill(Qt::black);
    QPainter onCopy(&copy);
    canvas.copyTo(onCopy, 2, 2);
    onCopy.end();
    EXPECT_EQ(fromQRgb(copy.pixel(6, 6)), Red);
    EXPECT_EQ(fromQRgb(copy.pixel(7, 7)), White);
    EXPECT_EQ(fromQRgb(copy.pixel(1, 1)), 0u);
}

TEST(CanvasImage, CopyAtARatioPutsEachPixelOnOneDevicePixel)
{
    // A picture of a 6 x 4.67 box at ratio 1.5, in stripes one pixel wide,
    // onto a window's surface of that ratio: every pixel lands on its own
    // device pixel, none doubled or blended.
    QImage picture = makeCanvasImage(9, 7);
    TCanvas canvas(picture);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            canvas.setPixel(x, y, (x + 2 * y) % 3 == 0 ? Red : (x + y) % 2 == 0 ? Blue : White);
    QImage screen(9, 7, QImage::Format_RGB32);
    screen.setDevicePixelRatio(1.5);
    screen.fill(Qt::black);
    QPainter onScreen(&screen);
    canvas.copyAtRatio(onScreen, 1.5);
    onScreen.end();
    screen.setDevicePixelRatio(1.0);
    EXPECT_TRUE(screen == picture);

    // The tag lasts only for the copy: text painted afterwards is as large
    // as on a fresh canvas.
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    QImage fresh = makeCanvasImage(9, 7);
    TCanvas other(fresh);
    for (TCanvas* c : {&canvas, &other}) {
        c->setBrushColor(White);
        c->fillRect(0, 0, 9, 7);
        c->setFont(QStringLiteral("Arial"), 7, TFontHeight::Cell);
        c->setFontColor(Red);
        c->textOut(0, 0, QStringLiteral("W"));
    }
    EXPECT_TRUE(picture == fresh);
}

}  // namespace
