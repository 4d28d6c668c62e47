#pragma once
// My3d: the lit, three-dimensional look of the pieces and the score bars.
//
// Colours are 0x00BBGGRR values (red in the lowest byte). A shading factor
// from -1 to 1 darkens a colour toward black or lightens it toward white.
// A lit disc is a sphere seen from the front, lit from the upper left and
// from the viewer along (-1, -1, +1) / sqrt(3): the factor of a surface
// point is Base + Amplitude x (cosine between its normal and the light).
// The pieces pass Base 0 and Amplitude 0.6. Nothing here keeps state;
// DrawShadedDisc writes only through a "set one pixel" sink, so it can paint
// on any surface.

#include "colors.h"

constexpr TColor BlackColor = 0x000000;
constexpr TColor WhiteColor = 0xFFFFFF;

// The light's cosine scale 1 / sqrt(3), held as a 32-bit float.
extern const float LightK;

// Anything DrawShadedDisc can paint on.
class TPixelSink {
public:
    virtual void setPixel(int x, int y, TColor color) = 0;

protected:
    ~TPixelSink() = default;
};

// Colour bytes
inline int redOf(TColor c)
{
    return int(c & 0xFF);
}
inline int greenOf(TColor c)
{
    return int((c >> 8) & 0xFF);
}
inline int blueOf(TColor c)
{
    return int((c >> 16) & 0xFF);
}
inline TColor rgbColor(int r, int g, int b)
{
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

// Shading
TColor ShadeRGB(int R, int G, int B, float Factor);
TColor ShadeColor(TColor Color, float Factor);
TColor ShadeAlongDiameter(int Pos, int From, int To, TColor Color, float Base, float Amplitude);

// Paints the disc inscribed in the box X1..X2, Y1..Y2 (both ends included)
// pixel by pixel; pixels outside the disc are left alone.
void DrawShadedDisc(TPixelSink& Canvas, int X1, int Y1, int X2, int Y2, TColor Color, float Base, float Amplitude);
