#include "score_painter.h"

#include <algorithm>
#include <cmath>

TScoreChart computeScoreChart(int width, int height, int computerCount, int userCount, int scoreScale)
{
    TScoreChart chart;
    // 1. The scale follows the highest count.
    chart.ScoreScale = std::max({scoreScale, computerCount, userCount});
    // 2. Bar width, gap, cap depth and the pieces-to-pixels divisor.
    const int b = (3 * width) / 10;
    const int s = (width - 2 * b) / 4;
    const int e = b / 4;
    const int q = std::max(chart.ScoreScale, (height - e) / 4);
    const auto top = [&](int count) { return (height - e) - ((height - e) * count) / q; };
    // 3. One bar per side that has pieces.
    chart.Computer = {computerCount > 0, s, top(computerCount), s + b, height};
    chart.User = {userCount > 0, width / 2 + s, top(userCount), width / 2 + s + b, height};
    return chart;
}

TCylinderShape cylinderShape(int x1, int yTop, int x2, int yBottom)
{
    // 1. Cap half-depth.
    const int c = (x2 - x1 + 1) / 8;
    // 2. Even a single piece shows a short cylinder.
    if (2 * c > yBottom - yTop - 2)
        yTop = yBottom - 2 * c - 2;
    return {c, yTop};
}

int paintScore(TCanvas& canvas, const TScoreScene& scene)
{
    const int w = canvas.width(), h = canvas.height();
    // 1. Background.
    canvas.setBrushColor(scene.Background);
    canvas.fillRect(0, 0, w, h);
    // 2. The bars.
    const TScoreChart chart = computeScoreChart(w, h, scene.ComputerCount, scene.UserCount, scene.ScoreScale);
    const TScoreBar* bars[2] = {&chart.Computer, &chart.User};
    const TColor fills[2] = {scene.Computer, scene.Human};
    for (int i = 0; i < 2; ++i)
        if (bars[i]->Shown)
            DrawScoreBar(canvas, bars[i]->X1, bars[i]->YTop, bars[i]->X2, bars[i]->YBottom, fills[i], scene.ChipBorder,
                         scene.LightEffect);
    return chart.ScoreScale;  // the window copies the picture to the screen
}

void DrawScoreBar(TCanvas& canvas, int x1, int yTop, int x2, int yBottom, TColor fill, TColor border, bool lightEffect)
{
    // 1. Cap depth and the minimum height.
    const TCylinderShape shape = cylinderShape(x1, yTop, x2, yBottom);
    const int c = shape.CapHalfDepth;
    yTop = shape.YTop;
    if (lightEffect) {
        // 2.1 The top face in the shade of the cylinder's middle.
        const int cx = (x1 + x2) / 2;
        const TColor top = ShadeAlongDiameter(cx, x1, x2, fill, 0.0f, 0.6f);
        canvas.setBrushColor(top);
        canvas.setPenColor(top);
        canvas.ellipse(x1, yTop, x2, yTop + 2 * c);
        // 2.2 The body column by column, each from the top face's lower arc
        // to the lower arc of the bottom, shaded across the diameter.
        for (int x = x1; x < x2; ++x) {
            const double t = double(x - cx) * c / double(cx - x1 + 1);
            const int h = int(std::nearbyint(std::sqrt(double(c) * c - t * t)));
            canvas.setPenColor(ShadeAlongDiameter(x, x1 - 1, x2 + 1, fill, 0.0f, 0.6f));
            canvas.moveTo(x, yTop + c - 1 + h);
            canvas.lineTo(x, yBottom - c + h);
        }
        return;
    }
    // 3.1 Flat: the bottom cap.
    canvas.setBrushColor(fill);
    canvas.setPenColor(border);
    canvas.ellipse(x1, yBottom - 2 * c, x2, yBottom);
    // 3.2 The body without outline.
    canvas.fillRect(x1, yTop + c, x2, yBottom - c);
    // 3.3 The two side lines.
    canvas.moveTo(x1, yTop + c);
    canvas.lineTo(x1, yBottom - c);
    canvas.moveTo(x2, yTop + c);
    canvas.lineTo(x2, yBottom - c);
    // 3.4 The top face over the body's upper end.
    canvas.ellipse(x1, yTop, x2, yTop + 2 * c);
}
