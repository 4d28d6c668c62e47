#pragma once
// The Preferences dialog's previews: the sample board of the "Game field"
// page and the two initial-position thumbnails of the "Logic" page.
//
// The sample is a fixed 151 x 151 picture of a 4 x 4 board: a one-pixel
// raised frame line on the box's edge, frame-coloured margins 14 pixels wide
// with optional letters and numbers, cells of 30 x 30 pixels from (15, 15)
// to (135, 135) and the four starting pieces on the centre cells. Every cell
// rectangle is one pixel larger than its cell, so with the grid on its
// outline is the grid line it shares with its right and lower neighbours.
// A click on the sample names the colour item under the point; the tests run
// frame, grid, pieces, cells in that order, so a click near a cell border
// picks the grid even where the border passes over a piece's rim.
//
// A click is mapped in the dialog's own pixels, at every device pixel ratio.
//
// The thumbnails are 2 x 2 boards without frame, marks or lighting, laid out
// on the box's size (in device pixels on a dense screen). Both
// pictures show only what the dialog is editing, never the settings.

#include "board_painter.h"

// What the sample shows.
struct TSampleScene {
    TBoardColors Colors;
    bool CellMarks = false;
    bool LightEffect = false;
    bool FieldGrid = false;
    int P = 0;             // 1 when the first initial position is chosen, else 0
    TColor TextColor = 0;  // the marks keep the dialog's window-text colour
};

// Side of the sample in pixels.
constexpr int SampleSide = 151;

// Paints the sample onto a canvas of SampleSide x SampleSide pixels, or on a
// screen of another device pixel ratio onto that box in device pixels, the
// design scaled to it (picture_scale.h).
void paintSample(TCanvas& canvas, const TSampleScene& scene, double ratio = 1.0);

// The colour item (0..6, see ColorItem) under the point (X, Y) of the sample.
int sampleItemAt(int X, int Y, int P);

// Paints one initial-position thumbnail: variant 1 shows the user's pieces
// on the top-left and bottom-right cells, variant 2 the reverse.
void paintInitPos(TCanvas& canvas, const TBoardColors& colors, bool fieldGrid, int variant);
