#pragma once
// TCanvas: the drawing surface of the board, the score bars and the face.
//
// It paints on a 32-bit QImage with the rules every picture of the game is
// laid out in:
// - a box (X1, Y1)-(X2, Y2) given to fillRect, rectangle, ellipse or arc
//   covers columns X1..X2-1 and rows Y1..Y2-1;
// - rectangle and ellipse draw a one-pixel outline in the pen colour inside
//   their box and fill the rest with the brush; fillRect has no outline;
// - a line from A to B leaves out its end point B;
// - an arc is part of the ellipse's outline, from where the ray from the
//   box's centre toward a first point meets it, counter-clockwise on the
//   screen to where the ray toward a second point meets it;
// - the brush is solid unless set clear, which only matters for text and
//   shapes; setting a brush colour makes it solid again;
// - a font is a face and a height in pixels, either the character height or
//   the character cell height including the internal leading.
// Rectangles, fills, lines and pixels are written straight into the image,
// exact to the pixel. Ellipses and arcs use the canvas' own rasterisation
// (ellipse_spans.h): the same box always gives the same symmetric pixels,
// though a pixel on the rim may differ from what GDI would draw. Text goes
// through QPainter, antialiased.

#include "my3d.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
struct TEllipseRow;

enum class TFontHeight { Character, Cell };

struct TTextExtent {
    int Width = 0;
    int Height = 0;
};

// A fresh opaque image for a canvas, of w x h pixels (at least 1 x 1).
QImage makeCanvasImage(int w, int h);
inline QRgb toQRgb(TColor c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}
inline TColor fromQRgb(QRgb p)
{
    return rgbColor(qRed(p), qGreen(p), qBlue(p));
}

class TCanvas final : public TPixelSink {
public:
    // image must be 32 bits a pixel (RGB32 or ARGB32 premultiplied) and
    // outlive the canvas.
    explicit TCanvas(QImage& image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Pen, brush and font
    void setPenColor(TColor c) { m_pen = c; }
    TColor penColor() const { return m_pen; }
    void setBrushColor(TColor c)
    {
        m_brush = c;
        m_brushSolid = true;
    }
    void setBrushClear() { m_brushSolid = false; }
    TColor brushColor() const { return m_brush; }
    void setFont(const QString& face, int height, TFontHeight kind);
    void setFontColor(TColor c) { m_fontColor = c; }

    // Shapes
    void fillRect(int X1, int Y1, int X2, int Y2);
    void rectangle(int X1, int Y1, int X2, int Y2);
    void ellipse(int X1, int Y1, int X2, int Y2);
    void arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void moveTo(int x, int y)
    {
        m_penX = x;
        m_penY = y;
    }
    void lineTo(int x, int y);
    void setPixel(int x, int y, TColor color) override;
    TColor pixel(int x, int y) const;

    // Text
    TTextExtent textExtent(const QString& text);
    void textOut(int x, int y, const QString& text);

    // Images: copies the pixels of image whose alpha is not zero, its
    // top-left corner at (x, y).
    void drawMasked(int x, int y, const QImage& image);
    // Copies the whole picture onto another surface (a window's painter) at
    // (x, y) in one operation.
    void copyTo(QPainter& target, int x = 0, int y = 0) const;
    // Copies the picture, painted in the device pixels of a screen with that
    // device pixel ratio, onto a window's painter at its origin: the image is
    // tagged with the ratio for the copy, so each of its pixels lands on one
    // pixel of the screen. The canvas may go on painting afterwards.
    void copyAtRatio(QPainter& target, qreal devicePixelRatio);

private:
    // The image's pixels, for one drawing operation.
    struct Pixels {
        QRgb* Bits;
        qsizetype Stride;  // pixels per row
        int Width;
        int Height;
        void span(int y, int x1, int x2, TColor c) const;  // x1..x2 included, clipped
        void plot(int x, int y, TColor c) const;
    };

    QPainter& painter();
    Pixels pixels();

    QImage& m_image;
    std::unique_ptr<QPainter> m_painter;
    std::vector<TEllipseRow> m_rows;
    QFont m_font;
    TColor m_pen = 0;
    TColor m_brush = 0xFFFFFF;
    bool m_brushSolid = true;
    TColor m_fontColor = 0;
    int m_penX = 0;
    int m_penY = 0;
};
