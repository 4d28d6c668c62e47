#pragma once
// The hint's mark on the board: a hollow diamond, bright yellow between two
// black rims, around the centre of the cell the hint names. Its shape keeps it
// apart from the round move hints and cursor ring, its rims make it stand out
// on light and dark cells alike, and its open middle leaves a move hint in
// the same cell visible; it fits inside the cursor ring's hole.

#include "canvas.h"
#include "field_layout.h"

inline constexpr TColor HintMarkColor = 0x00E0FF;  // yellow
inline constexpr TColor HintMarkRimColor = 0x000000;

// The diamond's size in a layout: the yellow band lies Outer - Width + 1 ..
// Outer pixels (counted along the axes) from the cell's centre, with a black
// rim one pixel outside and one inside.
struct THintMarkSize {
    int Outer = 0;
    int Width = 0;
};
THintMarkSize hintMarkSize(const TFieldLayout& f);

// Draws the mark on cell (column, row).
void drawHintMark(TCanvas& canvas, const TFieldLayout& f, int column, int row);
