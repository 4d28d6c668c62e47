#include "smile.h"

#include "picture_scale.h"

namespace {

// The face's drawing calls on its 35 x 27 design, scaled to the screen.
struct TFace {
    TCanvas& C;
    TPictureScale S;
    void line(int x1, int y1, int x2, int y2) const
    {
        C.moveTo(S(x1), S(y1));
        C.lineTo(S(x2), S(y2));
    }
    void ellipse(int x1, int y1, int x2, int y2) const { C.ellipse(S(x1), S(y1), S(x2), S(y2)); }
    void fillRect(int x1, int y1, int x2, int y2) const { C.fillRect(S(x1), S(y1), S(x2), S(y2)); }
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) const
    {
        C.arc(S(x1), S(y1), S(x2), S(y2), S(x3), S(y3), S(x4), S(y4));
    }
};

void smileArc(const TFace& c)
{
    c.arc(13, 8, 27, 22, 10, 22, 30, 21);
}
void wideSmileArc(const TFace& c)
{
    c.arc(13, 8, 27, 22, 10, 20, 30, 17);
}

void eyes(const TFace& c)
{
    // The pupils are all outline at the design's size; on a denser screen
    // they are filled in black so that they stay solid.
    const TColor background = c.C.brushColor();
    c.ellipse(13, 12, 18, 15);
    c.ellipse(22, 12, 27, 15);
    c.C.setBrushColor(BlackColor);
    c.ellipse(14, 12, 16, 15);
    c.ellipse(23, 12, 25, 15);
    c.C.setBrushColor(background);
}

void frame1(const TFace& c, const TSmilePlan& p)
{
    // 1. Head and ears.
    c.ellipse(10, 5, 30, 25);
    c.arc(5, 10, 15, 20, 10, 10, 10, 20);
    c.arc(25, 10, 35, 20, 29, 20, 29, 10);
    // 2. Eyes and nose.
    eyes(c);
    c.line(20, 14, 20, 18);
    // 3. Mouth.
    if (p.SmilesAtOnce)
        smileArc(c);
    else
        c.line(18, 21, 22, 21);
    // 4. Hair.
    if (p.Hair) {
        c.line(20, 2, 20, 5);
        if (p.LeftHair)
            c.line(16, 3, 17, 6);
        if (p.RightHair)
            c.line(24, 3, 23, 6);
    }
}

void frame3(const TFace& c, const TSmilePlan& p)
{
    if (p.LeftEyeWinks) {
        c.fillRect(13, 12, 18, 15);
        c.line(17, 13, 13, p.WinkLevel ? 13 : 12);
    } else {
        c.fillRect(22, 12, 27, 15);
        c.line(22, 13, 26, p.WinkLevel ? 13 : 12);
    }
}

}  // namespace

TSmilePlan chooseSmile(const std::function<double()>& random)
{
    TSmilePlan p;
    // Frame 1: mouth, then hair.
    p.SmilesAtOnce = random() <= 0.2;
    p.Hair = random() > 0.2;
    if (p.Hair) {
        p.LeftHair = random() > 0.3;
        p.RightHair = random() > 0.3;
    }
    // Frame 2: perhaps a smile, perhaps a wide one.
    if (random() > 0.3)
        p.Frame2Mouth = random() > 0.5 ? TSmileMouth::WideSmile : TSmileMouth::Smile;
    // Frame 3: which eye winks, and how.
    p.LeftEyeWinks = random() <= 0.1;
    p.WinkLevel = random() > 0.5;
    // Frame 4: the closing smile.
    p.Frame4Wide = !(random() <= 0.7);
    return p;
}

void paintSmileFrame(TCanvas& canvas, const TSmilePlan& plan, int frame, TColor background, double ratio)
{
    const TFace face{canvas, {ratio}};
    canvas.setPenColor(BlackColor);
    canvas.setBrushColor(background);
    switch (frame) {
    case 1: frame1(face, plan); break;
    case 2:
        if (plan.Frame2Mouth == TSmileMouth::WideSmile)
            wideSmileArc(face);
        else if (plan.Frame2Mouth == TSmileMouth::Smile)
            smileArc(face);
        break;
    case 3: frame3(face, plan); break;
    case 4:
        if (plan.Frame4Wide)
            wideSmileArc(face);
        else
            smileArc(face);
        eyes(face);
        break;
    default: canvas.fillRect(0, 0, canvas.width(), canvas.height()); break;
    }
}
