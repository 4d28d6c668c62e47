#pragma once
// Canvas calls for the boxes of the board layout.

#include "canvas.h"
#include "field_layout.h"

inline void drawEllipse(TCanvas& canvas, const TPixelBox& box)
{
    canvas.ellipse(box.X1, box.Y1, box.X2, box.Y2);
}
