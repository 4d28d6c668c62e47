#pragma once
// A captured piece turning over, as the board draws it between two still
// pictures. Over the phase t of its turn (0 at the move, 1 at its end) the
// disc turns about its vertical axis: for t < 0.5 it shows the side it had
// before the move, narrowed to 1 - 2t of its width; from t = 0.5 on it shows
// its new side, widened to 2t - 1. It stays centred on its own box, and the
// shadow of a lit piece narrows with it, as the shadow of a turning disc
// does, so at the half-turn the cell shows bare. At full width both pictures
// are the still piece and its shadow pixel for pixel.

#include "field_layout.h"

#include <QImage>

struct TFlipFrame {
    bool SideBefore = false;  // the side the piece had before the move
    double Fraction = 1.0;    // of the piece's own width, 0..1
};

// What a turning piece shows at phase t; t is taken within 0..1.
TFlipFrame flipFrame(double phase);

// A width narrowed to the fraction, rounded to the nearest pixel.
int narrowedWidth(int width, double fraction);

// The box narrowed about its centre column; its height stays.
TPixelBox narrowedBox(const TPixelBox& box, double fraction);

// The piece image with the columns of its box narrowed about the box's
// centre; what lies outside the box is clear. The image keeps its size.
QImage narrowedPiece(const QImage& piece, const TPixelBox& box, double fraction);
