#include "piece_images.h"

#include "box_drawing.h"
#include "canvas.h"

namespace {

// The image with the mask's black pixels opaque and its white ones clear.
QImage masked(const QImage& image, const QImage& mask)
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = (m[x] & 0xFFFFFF) == 0 ? (from[x] | 0xFF000000u) : 0u;
    }
    return out;
}

// A lit disc over its box. The few mask pixels the disc does not reach
// take the disc's darkest rim shade, so no colour of an earlier image
// shows at the piece's edge.
void shadedDisc(TCanvas& c, const TPixelBox& b, TColor color)
{
    c.setBrushColor(ShadeColor(color, -0.6f * LightK * 1.41421356f));
    c.fillRect(0, 0, c.width(), c.height());
    DrawShadedDisc(c, b.X1, b.Y1, b.X2, b.Y2, color, 0.0f, 0.6f);
}

}  // namespace

TPieceImages buildPieceImages(const TFieldLayout& f, const TPieceColors& colors, bool grid, bool light)
{
    TPieceImages result;
    const int g = grid ? 1 : 0;
    // 1. Scratch image and mask of one cell.
    QImage image = makeCanvasImage(f.CellWidth, f.CellHeight);
    QImage mask = makeCanvasImage(f.CellWidth, f.CellHeight);
    TCanvas draw(image);
    TCanvas cut(mask);

    // 2. Mask of the pieces.
    cut.setBrushColor(WhiteColor);
    cut.fillRect(0, 0, cut.width(), cut.height());
    cut.setBrushColor(BlackColor);
    cut.setPenColor(BlackColor);
    drawEllipse(cut, pieceBox(f, g));

    // 3. The computer's and the user's piece.
    const TColor pieceColors[2] = {colors.Computer, colors.Human};
    for (int i = 0; i < 2; ++i) {
        if (light) {
            shadedDisc(draw, shadedPieceBox(f, g), pieceColors[i]);
        } else {
            draw.setBrushColor(pieceColors[i]);
            draw.setPenColor(colors.ChipBorder);
            drawEllipse(draw, pieceBox(f, g));
        }
        result.Images[size_t(i)] = masked(image, mask);
    }

    // 4. The move hint.
    cut.setBrushColor(WhiteColor);
    cut.fillRect(0, 0, cut.width(), cut.height());
    cut.setBrushColor(BlackColor);
    drawEllipse(cut, hintBox(f));
    if (light) {
        shadedDisc(draw, shadedHintBox(f), colors.Human);
    } else {
        draw.setBrushColor(colors.Human);
        draw.setPenColor(colors.ChipBorder);
        drawEllipse(draw, hintBox(f));
    }
    result.Images[HintImage] = masked(image, mask);

    // 5. The cursor ring: the outer disc less the inside of the inner one.
    cut.setBrushColor(WhiteColor);
    cut.fillRect(0, 0, cut.width(), cut.height());
    cut.setBrushColor(BlackColor);
    drawEllipse(cut, cursorOuterBox(f, g));
    cut.setBrushColor(WhiteColor);
    drawEllipse(cut, cursorInnerBox(f, g));
    draw.setBrushColor(colors.Human);
    draw.setPenColor(colors.ChipBorder);
    drawEllipse(draw, cursorOuterBox(f, g));
    drawEllipse(draw, cursorInnerBox(f, g));
    result.Images[CursorImage] = masked(image, mask);
    return result;
}
