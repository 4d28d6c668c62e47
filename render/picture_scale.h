#pragma once
// Pictures drawn on fixed coordinates (the score panel's face, the
// Preferences sample) on screens of any density: every coordinate of the
// picture's design is multiplied by the screen's device pixel ratio and
// rounded, so the picture keeps its size on the screen and is painted in the
// screen's own pixels. Lines and outlines stay one device pixel wide, as on
// the board. At a ratio of 1 every coordinate is the design's own.

#include <cmath>

struct TPictureScale {
    double Ratio = 1.0;
    int operator()(int v) const { return int(std::lround(v * Ratio)); }
};
