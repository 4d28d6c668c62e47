#include "last_move_mark.h"

#include "my3d.h"

#include <algorithm>
#include <array>

namespace {

// Bright, plainly named colours, in the order that wins a tie.
constexpr std::array<TColor, 6> Candidates = {
    0x0000FF,  // red
    0x00FFFF,  // yellow
    0x00FF00,  // green
    0xFFFF00,  // cyan
    0xFF00FF,  // magenta
    0xFF0000,  // blue
};

int squaredDistance(TColor a, TColor b)
{
    const int r = redOf(a) - redOf(b), g = greenOf(a) - greenOf(b), b2 = blueOf(a) - blueOf(b);
    return r * r + g * g + b2 * b2;
}

// The lightness of a colour, 0..255, as the eye weighs its three parts.
int lightnessOf(TColor c)
{
    return (299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000;
}

}  // namespace

TColor lastMoveMarkColor(TColor computer, TColor human)
{
    // A lit piece is lighter at its centre, where the dot sits, than its
    // colour: both looks count, so switching the lighting keeps the colour.
    const float centre = 0.6f * LightK;
    const std::array<TColor, 4> pieces = {computer, human, ShadeColor(computer, centre), ShadeColor(human, centre)};
    TColor best = Candidates[0];
    int bestDistance = -1;
    for (TColor candidate : Candidates) {
        int nearest = squaredDistance(candidate, pieces[0]);
        for (TColor piece : pieces)
            nearest = std::min(nearest, squaredDistance(candidate, piece));
        if (nearest > bestDistance) {
            best = candidate;
            bestDistance = nearest;
        }
    }
    return best;
}

TColor lastMoveRingColor(TColor mark)
{
    return lightnessOf(mark) >= 128 ? BlackColor : WhiteColor;
}

TPixelBox lastMoveMarkBox(const TFieldLayout& f, int column, int row, int g)
{
    // An odd side, so the dot has a centre pixel; at least a pixel of colour
    // inside the ring on every side.
    const int side = std::max(5, (std::min(f.CellWidth, f.CellHeight) / 6) | 1);
    const TPixelPoint o = cellOrigin(f, column, row);
    const TPixelBox piece = pieceBox(f, g);
    const int x = o.X + (piece.X1 + piece.X2 - side) / 2;
    const int y = o.Y + (piece.Y1 + piece.Y2 - side) / 2;
    return {x, y, x + side, y + side};
}
