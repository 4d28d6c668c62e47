/*
 * Paints the toolbar pictures and the program icon as vector shapes in a 16 x 16 unit space whose
 * y axis points down. paintToolImage and paintProgramIcon create a transparent image, scale its
 * painter by px / 16 and hand it to a drawing function, so coordinates and pen widths alike are in
 * grid units. The painter's pen and brush are shared state: a helper leaves its own behind, so
 * whoever draws next sets what it needs, and later shapes cover earlier ones.
 */
#include "tool_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// Palette of the pictures: one dark outline colour and a few fills.
const QColor Outline(40, 40, 48);
const QColor Green(46, 140, 60);
const QColor Red(196, 48, 40);
const QColor Blue(40, 96, 200);
const QColor Board(0, 128, 64);

// Widths are in grid units, so the default 1.0 becomes two pixels in a 32-pixel picture.
QPen outlinePen(qreal w = 1.0)
{
    return QPen(Outline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void disc(QPainter& p, QPointF c, qreal r, QColor face)
{
    // The highlight sits up and to the left of the centre. The far rim is about 1.5 r away from
    // it, past the gradient's 1.4 r, so the lower right edge holds the darkest shade.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    // A grey of 30 brightens to about 52, while 235 would pass 255 and ends as plain white.
    g.setColorAt(0, face.lighter(175));
    g.setColorAt(1, face.darker(130));
    p.setPen(QPen(Outline, 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void arrow(QPainter& p, bool up, QColor fill)
{
    // The down arrow is the up arrow with each y replaced by 16 - y: 1.5 and 14.5 change places
    // and 8 stays. A change to one list needs the same change in the other.
    QPolygonF a;
    if (up)
        a << QPointF(8, 1.5) << QPointF(14, 8) << QPointF(10.5, 8) << QPointF(10.5, 14.5) << QPointF(5.5, 14.5)
          << QPointF(5.5, 8) << QPointF(2, 8);
    else
        a << QPointF(8, 14.5) << QPointF(14, 8) << QPointF(10.5, 8) << QPointF(10.5, 1.5) << QPointF(5.5, 1.5)
          << QPointF(5.5, 8) << QPointF(2, 8);
    p.setPen(outlinePen(0.9));
    p.setBrush(fill);
    p.drawPolygon(a);
}

void roundBadge(QPainter& p, QColor fill)
{
    // The farthest rim point is about 10.4 from (6, 5), so the gradient's 10 units nearly span the
    // badge and only the lower right edge reaches the plain fill.
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(160), 0.9));
    p.setBrush(g);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
}

void paintExit(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));  // door
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QPointF(7.8, 8.5), 0.7, 0.7);  // knob
    QPolygonF a;                                 // arrow out to the right
    a << QPointF(15, 8) << QPointF(11, 4.5) << QPointF(11, 6.5) << QPointF(8.5, 6.5) << QPointF(8.5, 9.5)
      << QPointF(11, 9.5) << QPointF(11, 11.5);
    // The arrow comes last because its tail starts at x 8.5, inside the door, which ends at 9.5.
    p.setBrush(Green);
    p.drawPolygon(a);
}

// A small square of board, the ground of the board pictures.
void boardTile(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(Board);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
}

// The four centre cells of a new game on a 16-unit tile: the grid's middle
// lines and a disc in each quarter, `near` from the tile's edge, dark on the
// falling diagonal.
void startingPosition(QPainter& p, const QPen& grid, qreal near, qreal radius, QColor dark, QColor light)
{
    // With near 4.8, far is 11.2 and the centres are 6.4 apart, so discs of radius 2.6 leave 1.2
    // between them, less their outlines, for the grid line.
    const qreal far = 16 - near;
    // disc sets a pen of its own, so both grid lines have to be drawn before the first piece.
    p.setPen(grid);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    disc(p, QPointF(near, near), radius, dark);
    disc(p, QPointF(far, far), radius, dark);
    disc(p, QPointF(far, near), radius, light);
    disc(p, QPointF(near, far), radius, light);
}

void paintNewGame(QPainter& p)
{
    boardTile(p);
    startingPosition(p, QPen(Board.darker(150), 0.6), 4.8, 2.6, QColor(30, 30, 30), QColor(235, 235, 235));
}

void paintFirstMove(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(QColor(210, 215, 225));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 9), 1, 1);  // screen
    p.setBrush(QColor(70, 110, 170));
    p.drawRect(QRectF(3, 3, 10, 6));
    p.setBrush(QColor(210, 215, 225));
    p.drawRect(QRectF(5.5, 10.5, 5, 1.5));  // stand
    p.drawRect(QRectF(3.5, 12.5, 9, 2));
    QPolygonF play;  // "go" triangle on the screen
    play << QPointF(6.5, 4) << QPointF(10.5, 6) << QPointF(6.5, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 90));
    p.drawPolygon(play);
}

// The blue head of a curved arrow, outlined `outline` wide.
void arrowHead(QPainter& p, const QPolygonF& head, qreal outline)
{
    p.setPen(QPen(Blue.darker(130), outline));
    p.setBrush(Blue);
    p.drawPolygon(head);
}

void paintPass(QPainter& p)
{
    // An arrow that jumps over a piece.
    disc(p, QPointF(8, 11.5), 3, QColor(235, 235, 235));
    // The curve peaks at about y 4.3, well above the piece's top at 8.5, and ends inside the arrow
    // head, which hides its round cap.
    QPainterPath arc;
    arc.moveTo(2, 11);
    arc.cubicTo(2, 2.5, 13, 2.5, 13, 8.5);
    p.setPen(QPen(Blue, 1.8, Qt::SolidLine, Qt::RoundCap));
    // drawPath also fills an open curve, so the brush left behind by disc has to be cleared.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    arrowHead(p, {QPointF(10.2, 7.6), QPointF(15.5, 7.6), QPointF(13, 11.5)}, 0.6);
}

// An arrow that turns back to the left, as a move is taken back; Redo draws
// its mirror image.
void paintTakeBack(QPainter& p, bool forward)
{
    if (forward) {
        // Together the two calls map x to 16 - x, so the arrow's tip at 1 lands at 15. They are
        // not undone here: anything drawn later with this painter would be mirrored too.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath hook;
    hook.moveTo(5.5, 6);
    hook.cubicTo(11.5, 6, 14.5, 7.5, 14.5, 10);
    hook.cubicTo(14.5, 12.5, 12, 14, 8.5, 14);
    hook.lineTo(4, 14);
    // Stroking one path twice makes a rimmed band: 1.8 of blue over 3.2 of dark leaves 0.7 on
    // either side. The head is drawn last to cover the band's start at x 5.5.
    p.setPen(QPen(Blue.darker(130), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(QPen(Blue, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(hook);
    arrowHead(p, {QPointF(1, 6), QPointF(6.8, 1.2), QPointF(6.8, 10.8)}, 0.7);
}

void paintMoveHint(QPainter& p)
{
    boardTile(p);
    disc(p, QPointF(5.5, 10.5), 3, QColor(30, 30, 30));
    p.setPen(QPen(QColor(255, 240, 120), 1.3, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 5.5), 3, 3);
}

void paintSound(QPainter& p)
{
    QPolygonF speaker;
    speaker << QPointF(1.5, 6) << QPointF(4.5, 6) << QPointF(8.5, 2) << QPointF(8.5, 14) << QPointF(4.5, 10)
            << QPointF(1.5, 10);
    p.setPen(outlinePen());
    p.setBrush(QColor(120, 130, 150));
    p.drawPolygon(speaker);
    p.setPen(QPen(Blue, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
    // runs from 60 degrees below to 60 above and bulges away from the speaker.
    p.drawArc(QRectF(7.5, 5.5, 5, 5), -60 * 16, 120 * 16);
    p.drawArc(QRectF(6.5, 3, 9, 10), -60 * 16, 120 * 16);
}

void paintPreferences(QPainter& p)
{
    // A gear of eight teeth.
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Steps are 22.5 degrees apart and each spans 11.25 to either side. Step 0 runs at radius
        // 7 from -11.25 to 11.25, step 1 at 5.2 from 11.25 to 33.75; the shared angle makes the
        // tooth's flank point at the centre.
        const qreal a = i * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 7.0 : 5.2;
        const qreal a1 = a - M_PI / teeth / 2, a2 = a + M_PI / teeth / 2;
        const QPointF p1(8 + r * std::cos(a1), 8 + r * std::sin(a1));
        const QPointF p2(8 + r * std::cos(a2), 8 + r * std::sin(a2));
        if (i == 0)
            gear.moveTo(p1);
        else
            gear.lineTo(p1);
        gear.lineTo(p2);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(8, 8), 2.2, 2.2);
    // A point in the middle circle lies within both outlines, an even count, so it stays unpainted
    // and the hub is a see-through hole.
    gear.setFillRule(Qt::OddEvenFill);
    QRadialGradient g(QPointF(6, 6), 9);
    g.setColorAt(0, QColor(200, 205, 215));
    g.setColorAt(1, QColor(110, 118, 135));
    p.setPen(outlinePen(0.8));
    p.setBrush(g);
    p.drawPath(gear);
}

void paintHelp(QPainter& p)
{
    roundBadge(p, Blue);
    QPainterPath q;  // the question mark, drawn as a hook and a dot
    q.moveTo(5.6, 6.2);
    q.cubicTo(5.6, 3.2, 10.6, 3.2, 10.6, 6.0);
    q.cubicTo(10.6, 7.8, 8, 7.8, 8, 10);
    p.setPen(QPen(Qt::white, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 12.4), 1.0, 1.0);
}

void paintHint(QPainter& p)
{
    // A lit bulb: the glass with its glow, the neck, and the screw base.
    QPainterPath glass;
    // The glass is symmetrical about x 8, so a point moved on one side needs its partner moved
    // too, as 3.2 goes with 12.8.
    glass.moveTo(5.8, 10.2);
    glass.cubicTo(5.8, 8.6, 3.2, 7.6, 3.2, 5.6);
    glass.cubicTo(3.2, 2.9, 5.4, 1.2, 8, 1.2);
    glass.cubicTo(10.6, 1.2, 12.8, 2.9, 12.8, 5.6);
    glass.cubicTo(12.8, 7.6, 10.2, 8.6, 10.2, 10.2);
    glass.closeSubpath();
    QRadialGradient glow(QPointF(6.8, 4.4), 6.5);
    glow.setColorAt(0, QColor(255, 255, 225));
    glow.setColorAt(0.45, QColor(255, 228, 80));
    glow.setColorAt(1, QColor(230, 160, 20));
    p.setPen(outlinePen(0.9));
    p.setBrush(glow);
    p.drawPath(glass);
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(5.6, 10.6, 4.8, 3), 0.8, 0.8);  // the base
    p.drawLine(QPointF(5.8, 12.1), QPointF(10.2, 12.1));     // its thread
    p.setBrush(Outline);
    p.drawRect(QRectF(7, 13.6, 2, 1));  // the contact
}

void paintAbout(QPainter& p)
{
    roundBadge(p, Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.1, 1.1);
    p.drawRoundedRect(QRectF(7, 6.8, 2, 6.2), 0.6, 0.6);
}
}  // namespace

QImage paintToolImage(int index, int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary memory, so it is cleared before anything is drawn.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 16.0, px / 16.0);
    switch (index) {
    case tiExit: paintExit(p); break;
    case tiNewGame: paintNewGame(p); break;
    case tiFirstMove: paintFirstMove(p); break;
    case tiPass: paintPass(p); break;
    case tiLevelUp: arrow(p, true, Green); break;
    case tiLevelDown: arrow(p, false, Red); break;
    case tiMoveHint: paintMoveHint(p); break;
    case tiSound: paintSound(p); break;
    case tiPreferences: paintPreferences(p); break;
    case tiHelp: paintHelp(p); break;
    case tiAbout: paintAbout(p); break;
    case tiSpare1: disc(p, QPointF(8, 8), 6.5, QColor(30, 30, 30)); break;
    case tiSpare2: disc(p, QPointF(8, 8), 6.5, QColor(235, 235, 235)); break;
    case tiUndo: paintTakeBack(p, false); break;
    case tiRedo: paintTakeBack(p, true); break;
    case tiHint: paintHint(p); break;
    // An index without a picture, such as ToolImageCount, gives a fully transparent image and no
    // error.
    default: break;
    }
    return img;
}

// Works in grid units and sets no scale itself, so the caller scales the painter first.
void drawProgramIcon(QPainter& p)
{
    QLinearGradient wood(0, 0, 16, 16);
    wood.setColorAt(0, Board.lighter(135));
    wood.setColorAt(1, Board.darker(125));
    p.setPen(QPen(Board.darker(200), 0.6));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.2, 2.2);
    // The centres are 6.8 apart and the radius is 3, so the 0.8 wide outlines of neighbouring
    // pieces just touch.
    startingPosition(p, QPen(Board.darker(160), 0.35), 4.6, 3.0, QColor(25, 25, 25), QColor(240, 240, 240));
}

QImage paintProgramIcon(int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / 16.0, px / 16.0);
    drawProgramIcon(p);
    return img;
}
