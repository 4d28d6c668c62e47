#pragma once
// The values of the user's moves on the board: a small signed number in the
// middle of each cell valued, black inside a white halo, and the best ones
// in yellow inside a black halo, so they read on light and dark cells, on
// the move hints and on either colour scheme. The number's height is two
// fifths of the cell, made smaller where a number is too wide for its cell;
// where even the smallest readable height does not fit (cells of about 20
// pixels and less, as on the largest boards) the numbers give way to a mark
// of the best moves alone: a small yellow square with a black rim.

#include "canvas.h"
#include "field_layout.h"

#include <vector>

struct TCellValue {
    int Column = 0;
    int Row = 0;
    int Value = 0;
};

inline constexpr TColor MoveValueColor = 0x000000;
inline constexpr TColor MoveValueHaloColor = 0xFFFFFF;
inline constexpr TColor BestValueColor = 0x00E0FF;  // yellow
inline constexpr TColor BestValueHaloColor = 0x000000;

// The smallest number height, in pixels, still drawn.
inline constexpr int SmallestValueHeight = 9;

// The number's height for a layout, before it is fitted to its text.
int moveValueHeight(const TFieldLayout& f);

// Whether the numbers fit this layout; false: only the best moves' mark.
bool moveValuesFit(const TFieldLayout& f);

// The best moves' mark's box (X2 and Y2 included) on the board.
TPixelBox bestMoveMarkBox(const TFieldLayout& f, int column, int row);

// Draws every value, the best ones marked.
void drawMoveValues(TCanvas& canvas, const TFieldLayout& f, const std::vector<TCellValue>& values);
