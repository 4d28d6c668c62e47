// The scalable icon file that the build writes shows the same picture as the
// PNG icons painted at each size: Qt's SVG renderer draws it back, and only
// the edges of the shapes may differ a little.
#include "tool_images.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

namespace {

// Pixels whose colour or opacity differs by more than a quarter of the scale
// in any channel.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d > 64)
                ++count;
        }
    }
    return count;
}

TEST(ProgramIcon, ScalableFileShowsThePaintedPictureAtEverySize)
{
    QSvgRenderer svg(QStringLiteral(REVERSI_SCALABLE_ICON));
    ASSERT_TRUE(svg.isValid()) << REVERSI_SCALABLE_ICON;
    EXPECT_EQ(svg.viewBoxF(), QRectF(0, 0, 16, 16));
    EXPECT_EQ(svg.defaultSize(), QSize(256, 256)) << "the file's own size, in pixels";
    for (int px : {16, 32, 48, 256}) {
        QImage drawn(px, px, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        svg.render(&p);
        p.end();
        const QImage painted = paintProgramIcon(px);
        EXPECT_LE(differingPixels(drawn, painted), px * px / 100) << px << " px";
    }
}

}  // namespace
