#pragma once
// Rows of the ellipse inscribed in a box, as the canvas rasterises it.
//
// A pixel belongs to the ellipse when its centre lies inside the ellipse
// that touches the four sides of the box (X1, Y1)-(X2, Y2), X2 and Y2
// excluded. Every row is symmetric about the box's centre, and so is the
// row order, so a circle comes out round and the same box always yields the
// same pixels: a piece, its mask and its outline line up exactly.
// The outline is the ring of ellipse pixels with a left, right, upper or
// lower neighbour outside the ellipse; it is one pixel wide and closed.

#include <vector>

struct TEllipseRow {
    int Left = 0;         // first pixel of the row
    int Right = -1;       // last pixel of the row; Right < Left for an empty row
    int InnerLeft = 0;    // first pixel inside the outline
    int InnerRight = -1;  // last pixel inside the outline
};

// One row per pixel row from Y1 to Y2 - 1, in box coordinates made absolute.
void ellipseRows(int X1, int Y1, int X2, int Y2, std::vector<TEllipseRow>& rows);
