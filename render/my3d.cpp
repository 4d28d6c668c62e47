#include "my3d.h"

#include <cmath>
#include <cstdlib>

const float LightK = float(1.0 / std::sqrt(3.0));

namespace {

int lighten(int c, float factor)
{
    return c + int(std::trunc((255 - c) * double(factor)));
}
int darken(int c, float factor)
{
    return int(std::trunc((1.0 + double(factor)) * c));
}

}  // namespace

TColor ShadeRGB(int R, int G, int B, float Factor)
{
    // 1. Clamp; a factor that is not a number darkens fully.
    if (!(Factor >= -1.0f))
        Factor = -1.0f;
    else if (Factor > 1.0f)
        Factor = 1.0f;
    // 2. Lighten toward white or darken toward black.
    if (Factor >= 0.0f)
        return rgbColor(lighten(R, Factor), lighten(G, Factor), lighten(B, Factor));
    return rgbColor(darken(R, Factor), darken(G, Factor), darken(B, Factor));
}

TColor ShadeColor(TColor Color, float Factor)
{
    return ShadeRGB(redOf(Color), greenOf(Color), blueOf(Color), Factor);
}

TColor ShadeAlongDiameter(int Pos, int From, int To, TColor Color, float Base, float Amplitude)
{
    // 1. Centre and radius of the diameter.
    const int c = (From + To) / 2;
    const int r = std::abs(To - c);
    // 2. On or beyond the rim the colour stays as it is.
    const long long d = Pos - c;
    if (d * d >= static_cast<long long>(r) * r)
        return Color & 0x00FFFFFF;
    // 3. Height of the sphere above the point and its light factor.
    const float z = float(std::sqrt(double(static_cast<long long>(r) * r - d * d)));
    const float f = float(double(Amplitude) * LightK * (double(c - Pos) + z) / r + Base);
    return ShadeColor(Color, f);
}

void DrawShadedDisc(TPixelSink& Canvas, int X1, int Y1, int X2, int Y2, TColor Color, float Base, float Amplitude)
{
    // A box without height has no aspect; nothing to paint.
    if (Y2 == Y1)
        return;
    // 1. Colour channels.
    const int R = redOf(Color), G = greenOf(Color), B = blueOf(Color);
    // 2. Centre and radius, the radius from the horizontal extent.
    const int cx = (X1 + X2) / 2;
    const int cy = (Y1 + Y2) / 2;
    const long long r = std::abs(X2 - cx);
    const long long r2 = r * r;
    // 3. Vertical distances in horizontal units.
    const float a = float(double(X2 - X1) / double(Y2 - Y1));
    // 4. Column by column, top to bottom.
    for (int x = X1; x <= X2; ++x) {
        const long long dx = x - cx;
        for (int y = Y1; y <= Y2; ++y) {
            // 5. Inside the disc: shade by the cosine toward the light.
            const double dy = double(y - cy) * double(a);
            const long long d2 = static_cast<long long>(std::trunc(dy * dy)) + dx * dx;
            if (d2 >= r2)
                continue;
            const float z = float(std::sqrt(double(r2 - d2)));
            const float f = float(double(Amplitude) * LightK * (double(cx - x) - dy + z) / double(r) + Base);
            Canvas.setPixel(x, y, ShadeRGB(R, G, B, f));
        }
    }
}
