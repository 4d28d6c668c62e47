#pragma once
// The four cell-sized images the board is composed from: the computer's
// piece, the user's piece, the move hint and the keyboard cursor ring. Each
// carries its mask as alpha (opaque 255, transparent 0), so drawing it with
// TCanvas::drawMasked covers only the piece. They are shaded once per
// layout; a repaint only copies them.

#include "field_layout.h"
#include "my3d.h"

#include <QImage>

#include <array>

enum TPieceImage { ComputerPieceImage = 0, UserPieceImage = 1, HintImage = 2, CursorImage = 3 };

struct TPieceColors {
    TColor Computer = 0;
    TColor Human = 0;
    TColor ChipBorder = 0;
};

struct TPieceImages {
    std::array<QImage, 4> Images;
    bool isEmpty() const { return Images[0].isNull(); }
    const QImage& operator[](int i) const { return Images[size_t(i)]; }
};

// Renders the four images for the layout's cell size; grid and light are the
// FieldGrid and LightEffect settings.
TPieceImages buildPieceImages(const TFieldLayout& f, const TPieceColors& colors, bool grid, bool light);
