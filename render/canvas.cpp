/*
 * Paints shapes, text and images onto a 32-bit image that belongs to the caller. Each shape takes
 * a fresh view of the pixels and writes through span and plot, which clip to the image; ellipse
 * and arc first have ellipseRows refill the row buffer they share. Text goes through a QPainter
 * that is opened on first use and stays open until the canvas dies or copyAtRatio ends it.
 * Colours, font and pen position carry over from call to call, so they must be set before the
 * drawing that depends on them.
 */
#include "canvas.h"

#include "ellipse_spans.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Angle of a point seen from a centre, counter-clockwise on the screen
// (y grows downward), in 0..2 pi.
double screenAngle(double dx, double dy)
{
    // The minus sign turns the downward y axis up: a point straight above the centre gives pi/2,
    // and one straight below gives -pi/2, which is lifted to 3 pi/2.
    double t = std::atan2(-dy, dx);
    if (t < 0)
        t += 2 * Pi;
    return t;
}

// Counter-clockwise way from one angle to another, both in 0..2 pi: from 3 pi/2 to pi/2 the
// difference is -pi, so the turn is pi. Equal angles give 0.
double turn(double from, double to)
{
    double d = to - from;
    if (d < 0)
        d += 2 * Pi;
    return d;
}

}  // namespace

QImage makeCanvasImage(int w, int h)
{
    // A QImage with a zero side is null and has no pixels to paint on, hence the minimum of 1.
    QImage image(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

TCanvas::TCanvas(QImage& image) : m_image(image)
{
    m_font.setPixelSize(12);
}

TCanvas::~TCanvas()
{
    // The painter must let go of the image while it still exists, and the image is not owned here.
    if (m_painter)
        m_painter->end();
}

QPainter& TCanvas::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *m_painter;
}

TCanvas::Pixels TCanvas::pixels()
{
    // The stride is counted in pixels, not bytes, because Bits is a QRgb pointer. bits() may
    // detach an image that shares its data, so the pointer is fetched for each operation and not
    // kept.
    return {reinterpret_cast<QRgb*>(m_image.bits()), m_image.bytesPerLine() / qsizetype(sizeof(QRgb)), m_image.width(),
            m_image.height()};
}

void TCanvas::Pixels::plot(int x, int y, TColor c) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return;
    Bits[y * Stride + x] = toQRgb(c);
}

void TCanvas::Pixels::span(int y, int x1, int x2, TColor c) const
{
    if (y < 0 || y >= Height)
        return;
    // Clipping -3..4 to a width of 3 leaves 0..2. A span wholly off one side ends up with x2 below
    // x1 and draws nothing.
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width - 1);
    if (x2 < x1)
        return;
    QRgb* line = Bits + y * Stride;
    std::fill(line + x1, line + x2 + 1, toQRgb(c));
}

void TCanvas::setPixel(int x, int y, TColor color)
{
    pixels().plot(x, y, color);
}

TColor TCanvas::pixel(int x, int y) const
{
    return fromQRgb(m_image.pixel(x, y));
}

void TCanvas::fillRect(int X1, int Y1, int X2, int Y2)
{
    if (!m_brushSolid)
        return;
    const Pixels p = pixels();
    for (int y = Y1; y < Y2; ++y)
        p.span(y, X1, X2 - 1, m_brush);
}

void TCanvas::rectangle(int X1, int Y1, int X2, int Y2)
{
    // Without this test an empty box with Y2 equal to Y1 would still paint rows Y1 and Y1 - 1.
    if (X2 <= X1 || Y2 <= Y1)
        return;
    const Pixels p = pixels();
    // 1. The outline: top and bottom rows, left and right columns.
    p.span(Y1, X1, X2 - 1, m_pen);
    p.span(Y2 - 1, X1, X2 - 1, m_pen);
    for (int y = Y1 + 1; y < Y2 - 1; ++y) {
        p.plot(X1, y, m_pen);
        p.plot(X2 - 1, y, m_pen);
    }
    // 2. The inside.
    if (m_brushSolid)
        for (int y = Y1 + 1; y < Y2 - 1; ++y)
            p.span(y, X1 + 1, X2 - 2, m_brush);
}

void TCanvas::ellipse(int X1, int Y1, int X2, int Y2)
{
    const Pixels p = pixels();
    ellipseRows(X1, Y1, X2, Y2, m_rows);
    int y = Y1;
    for (const TEllipseRow& row : m_rows) {
        // A row with no inside, such as the top and bottom ones, is all outline. An empty row also
        // comes here, and span drops it.
        if (row.InnerLeft > row.InnerRight) {
            p.span(y, row.Left, row.Right, m_pen);
        } else {
            p.span(y, row.Left, row.InnerLeft - 1, m_pen);
            p.span(y, row.InnerRight + 1, row.Right, m_pen);
            if (m_brushSolid)
                p.span(y, row.InnerLeft, row.InnerRight, m_brush);
        }
        ++y;
    }
}

void TCanvas::arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    // The rays start at the box's centre, in the coordinates the box and the
    // two points are given in; a pixel is seen from there at its own centre,
    // half a pixel right of and below its coordinates.
    const double cx = (X1 + X2) / 2.0;
    const double cy = (Y1 + Y2) / 2.0;
    const double from = screenAngle(X3 - cx, Y3 - cy);
    const double sweep = turn(from, screenAngle(X4 - cx, Y4 - cy));
    // Two points on the same ray leave a sweep of zero, which is taken as the full outline.
    const bool whole = sweep == 0.0;
    ellipseRows(X1, Y1, X2, Y2, m_rows);
    const Pixels p = pixels();
    int y = Y1;
    for (const TEllipseRow& row : m_rows) {
        for (int x = row.Left; x <= row.Right; ++x) {
            if (x >= row.InnerLeft && x <= row.InnerRight)
                continue;
            // In the box (0, 0)-(10, 10) with points (10, 5) and (5, 0), from is 0 and sweep is
            // pi/2, so only the upper right quarter is plotted.
            if (whole || turn(from, screenAngle(x + 0.5 - cx, y + 0.5 - cy)) <= sweep)
                p.plot(x, y, m_pen);
        }
        ++y;
    }
}

void TCanvas::lineTo(int x, int y)
{
    // Bresenham from the pen position; the end point is left out.
    const Pixels p = pixels();
    int x0 = m_penX, y0 = m_penY;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    // dy is kept negative, so err balances the two axes, and passing both tests in one round makes
    // a diagonal step. From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0) and (2, 1).
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        p.plot(x0, y0, m_pen);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    // The next lineTo starts at this end point and plots it, so a chain of lines has no gap at its
    // corners.
    moveTo(x, y);
}

void TCanvas::setFont(const QString& face, int height, TFontHeight kind)
{
    QFont font(face);
    int size = std::max(1, height);
    font.setPixelSize(size);
    if (kind == TFontHeight::Cell) {
        // The cell height includes the internal leading: take the largest
        // character height whose cell still fits.
        const auto cellOf = [&font](int pixels) {
            font.setPixelSize(pixels);
            return QFontMetrics(font).height();
        };
        const int cell = cellOf(size);
        // Scaling gives a close first guess, which the two loops then correct a pixel at a time.
        // For a height of 20 whose cell measures 24, the guess is 20 * 20 / 24 = 16.
        if (cell > height)
            size = std::max(1, size * height / cell);
        while (size > 1 && cellOf(size) > height)
            --size;
        while (cellOf(size + 1) <= height)
            ++size;
        // The last probe left the font at a size that was too large, so the chosen size is set
        // again.
        font.setPixelSize(size);
    }
    m_font = font;
}

TTextExtent TCanvas::textExtent(const QString& text)
{
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TCanvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(m_font);
    // A solid brush paints the text's whole box first, so text laid over a picture or over other
    // text needs setBrushClear.
    if (m_brushSolid)
        fillRect(x, y, x + metrics.horizontalAdvance(text), y + metrics.height());
    QPainter& p = painter();
    // Font and pen are set on every call, since the painter may be a new one after copyAtRatio.
    p.setFont(m_font);
    p.setPen(QColor(toQRgb(m_fontColor)));
    // drawText expects the baseline, so the ascent is added to make y the top of the text.
    p.drawText(x, y + metrics.ascent(), text);
}

void TCanvas::drawMasked(int x, int y, const QImage& image)
{
    // The bounds are in the image's own coordinates: an image 5 wide at x = 8 on a canvas 10 wide
    // copies columns 0 and 1.
    const int x1 = std::max(0, -x);
    const int x2 = std::min(image.width(), m_image.width() - x);
    const int y1 = std::max(0, -y);
    const int y2 = std::min(image.height(), m_image.height() - y);
    const Pixels p = pixels();
    for (int j = y1; j < y2; ++j) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(j));
        QRgb* to = p.Bits + (y + j) * p.Stride + x;
        for (int i = x1; i < x2; ++i)
            to[i] = (from[i] & 0xFF000000u) != 0 ? (from[i] | 0xFF000000u) : to[i];
    }
}

void TCanvas::copyTo(QPainter& target, int x, int y) const
{
    target.drawImage(x, y, m_image);
}

void TCanvas::copyAtRatio(QPainter& target, qreal devicePixelRatio)
{
    // A painter of our own on a tagged image would scale what it draws, so it
    // ends first and the tag lasts only for the copy.
    m_painter.reset();
    m_image.setDevicePixelRatio(devicePixelRatio);
    target.drawImage(QPointF(0, 0), m_image);
    m_image.setDevicePixelRatio(1.0);
}
