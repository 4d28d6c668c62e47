#pragma once
// The little face of the score panel. It lives for four frames: the face
// appears with a straight mouth or a smile and perhaps a few hairs; it may
// break into a smile; one eye winks; it smiles and opens the eye again;
// then it is wiped away. Which of these happen is drawn at random once, in
// a fixed order, by chooseSmile; paintSmileFrame paints one frame of the
// chosen face, so the window only paints, shows and pauses.

#include "canvas.h"

#include <functional>

enum class TSmileMouth { Unchanged, Smile, WideSmile };

struct TSmilePlan {
    bool SmilesAtOnce = false;  // frame 1: smile arc instead of a straight mouth
    bool Hair = false;          // frame 1: the middle hair...
    bool LeftHair = false;      // ...and, with it, the side hairs
    bool RightHair = false;
    TSmileMouth Frame2Mouth = TSmileMouth::Unchanged;
    bool LeftEyeWinks = false;  // frame 3, else the right eye
    bool WinkLevel = false;     // the closed eye's line is level, else slanted
    bool Frame4Wide = false;    // frame 4: the wide smile, else the smile
};

// Draws the face's random numbers (uniform in [0, 1)) in the animation's order.
TSmilePlan chooseSmile(const std::function<double()>& random);

// Frames 1 to 4 draw over what is there; frame 5 erases the face. The face
// is designed on a 35 x 27 box; on a screen of another device pixel ratio
// the canvas is that box in device pixels and the face is scaled to it
// (picture_scale.h).
constexpr int SmileFrameCount = 5;
void paintSmileFrame(TCanvas& canvas, const TSmilePlan& plan, int frame, TColor background, double ratio = 1.0);
