/*
 * Computes, row by row, which pixels of a box belong to its inscribed ellipse and which of those
 * lie inside the outline. The spans of all rows come first, because the second pass compares each
 * row with the ones above and below. An empty box leaves the list empty.
 */
#include "ellipse_spans.h"

#include <algorithm>
#include <cmath>

void ellipseRows(int X1, int Y1, int X2, int Y2, std::vector<TEllipseRow>& rows)
{
    rows.clear();
    const int w = X2 - X1;
    const int h = Y2 - Y1;
    if (w <= 0 || h <= 0)
        return;
    rows.resize(size_t(h));
    const double a = w / 2.0;
    const double b = h / 2.0;
    // 1. The span of each row: pixel centres inside the ellipse.
    for (int j = 0; j < h; ++j) {
        const double ny = (j + 0.5 - b) / b;
        const double half = a * std::sqrt(std::max(0.0, 1.0 - ny * ny));
        // The first pixel whose centre is strictly inside. In a 4 x 4 box, row 0 has half = 1.32,
        // so left is 1 and its mirror image, right, is 2.
        const int left = std::max(0, int(std::floor(a - 0.5 - half)) + 1);
        const int right = w - 1 - left;
        rows[size_t(j)].Left = X1 + left;
        rows[size_t(j)].Right = X1 + right;
    }
    // 2. Inside the outline: pixels whose four neighbours are all in the ellipse.
    for (int j = 0; j < h; ++j) {
        TEllipseRow& row = rows[size_t(j)];
        if (j == 0 || j == h - 1 || row.Right < row.Left) {
            row.InnerLeft = row.Left;
            row.InnerRight = row.Left - 1;
            continue;
        }
        const TEllipseRow& up = rows[size_t(j - 1)];
        const TEllipseRow& down = rows[size_t(j + 1)];
        row.InnerLeft = std::max({row.Left + 1, up.Left, down.Left});
        row.InnerRight = std::min({row.Right - 1, up.Right, down.Right});
        if (up.Right < up.Left || down.Right < down.Left)
            row.InnerRight = row.InnerLeft - 1;
    }
}
