#include "smile.h"

namespace {

void line(TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

void smileArc(TCanvas& c)
{
    c.arc(13, 8, 27, 22, 10, 22, 30, 21);
}
void wideSmileArc(TCanvas& c)
{
    c.arc(13, 8, 27, 22, 10, 20, 30, 17);
}

void eyes(TCanvas& c)
{
    c.ellipse(13, 12, 18, 15);
    c.ellipse(14, 12, 16, 15);
    c.ellipse(22, 12, 27, 15);
    c.ellipse(23, 12, 25, 15);
}

void frame1(TCanvas& c, const TSmilePlan& p)
{
    // 1. Head and ears.
    c.ellipse(10, 5, 30, 25);
    c.arc(5, 10, 15, 20, 10, 10, 10, 20);
    c.arc(25, 10, 35, 20, 29, 20, 29, 10);
    // 2. Eyes and nose.
    eyes(c);
    line(c, 20, 14, 20, 18);
    // 3. Mouth.
    if (p.SmilesAtOnce)
        smileArc(c);
    else
        line(c, 18, 21, 22, 21);
    // 4. Hair.
    if (p.Hair) {
        line(c, 20, 2, 20, 5);
        if (p.LeftHair)
            line(c, 16, 3, 17, 6);
        if (p.RightHair)
            line(c, 24, 3, 23, 6);
    }
}

void frame3(TCanvas& c, const TSmilePlan& p)
{
    if (p.LeftEyeWinks) {
        c.fillRect(13, 12, 18, 15);
        line(c, 17, 13, 13, p.WinkLevel ? 13 : 12);
    } else {
        c.fillRect(22, 12, 27, 15);
        line(c, 22, 13, 26, p.WinkLevel ? 13 : 12);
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

void paintSmileFrame(TCanvas& canvas, const TSmilePlan& plan, int frame, TColor background)
{
    canvas.setPenColor(BlackColor);
    canvas.setBrushColor(background);
    switch (frame) {
    case 1: frame1(canvas, plan); break;
    case 2:
        if (plan.Frame2Mouth == TSmileMouth::WideSmile)
            wideSmileArc(canvas);
        else if (plan.Frame2Mouth == TSmileMouth::Smile)
            smileArc(canvas);
        break;
    case 3: frame3(canvas, plan); break;
    case 4:
        if (plan.Frame4Wide)
            wideSmileArc(canvas);
        else
            smileArc(canvas);
        eyes(canvas);
        break;
    default: canvas.fillRect(0, 0, canvas.width(), canvas.height()); break;
    }
}
