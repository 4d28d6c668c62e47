#pragma once
// Reading the pictures the tests paint or grab, in the game's colours.

#include "canvas.h"

#include <QImage>
#include <QPoint>

#include <vector>

inline TColor ColorAt(const QImage& picture, int x, int y)
{
    return fromQRgb(picture.pixel(x, y));
}

// How many pixels of the box (x1, y1)-(x2, y2) are exactly this colour;
// x2 and y2 are excluded, as in every box of the game.
inline int CountPixels(const QImage& picture, TColor color, int x1, int y1, int x2, int y2)
{
    int count = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            count += ColorAt(picture, x, y) == color ? 1 : 0;
    return count;
}

// The same over the whole picture.
inline int CountPixels(const QImage& picture, TColor color)
{
    return CountPixels(picture, color, 0, 0, picture.width(), picture.height());
}

// The points where two pictures of one size differ.
inline std::vector<QPoint> DifferingPixels(const QImage& a, const QImage& b)
{
    std::vector<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points.emplace_back(x, y);
    return points;
}
