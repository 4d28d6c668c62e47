/*
 * Works out which side of a turning piece shows and how wide, and squeezes its image to that
 * width. The fraction from flipFrame is meant for narrowedBox and narrowedPiece, which share one
 * rounding, so boxes and images narrow alike.
 */
#include "flip_picture.h"

#include <algorithm>
#include <cmath>

TFlipFrame flipFrame(double phase)
{
    const double t = std::clamp(phase, 0.0, 1.0);
    if (t < 0.5)
        return {true, 1.0 - 2.0 * t};
    return {false, 2.0 * t - 1.0};
}

int narrowedWidth(int width, double fraction)
{
    return static_cast<int>(std::lround(width * std::clamp(fraction, 0.0, 1.0)));
}

TPixelBox narrowedBox(const TPixelBox& box, double fraction)
{
    const int width = box.X2 - box.X1;
    const int narrow = narrowedWidth(width, fraction);
    // When the spare width is odd, the extra pixel goes to the right: 42 narrowed to 21 leaves 10
    // on the left and 11 on the right.
    const int left = box.X1 + (width - narrow) / 2;
    return {left, box.Y1, left + narrow, box.Y2};
}

QImage narrowedPiece(const QImage& piece, const TPixelBox& box, double fraction)
{
    QImage out(piece.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const TPixelBox to = narrowedBox(box, fraction);
    const int width = box.X2 - box.X1;
    const int narrow = to.X2 - to.X1;
    const int x1 = std::max(0, to.X1), x2 = std::min(out.width(), to.X2);
    // Each column of the narrow disc takes the column under its centre in the
    // full one, so at full width every column is its own.
    for (int y = 0; y < out.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = x1; x < x2; ++x) {
            // Narrowing 10 columns to 5 reads columns 1, 3, 5, 7 and 9. At zero width the loop has
            // no columns, so narrow is not zero here.
            const int source = box.X1 + ((x - to.X1) * 2 + 1) * width / (2 * narrow);
            if (source >= 0 && source < piece.width())
                line[x] = from[source];
        }
    }
    return out;
}
