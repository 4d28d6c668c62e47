#pragma once
// The mark on the computer's last move: a small dot on the centre of the
// piece it placed, about a sixth of the cell across, with a one-pixel ring.
// Its colour is taken from a few bright candidates, the one that stands
// farthest from both piece colours, flat or lit, so it shows on either piece
// whatever the colour scheme; the ring has the opposite lightness, so the mark
// keeps its outline even on a piece close to the dot's colour.

#include "colors.h"
#include "field_layout.h"

// The dot's colour for these two piece colours.
TColor lastMoveMarkColor(TColor computer, TColor human);

// The ring's colour around a dot of this colour: black around a light dot,
// white around a dark one.
TColor lastMoveRingColor(TColor mark);

// The mark's box on the board (X2 and Y2 excluded) for the piece on cell
// (column, row); g is 1 with the grid on.
TPixelBox lastMoveMarkBox(const TFieldLayout& f, int column, int row, int g);
