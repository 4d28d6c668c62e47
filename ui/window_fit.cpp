// The window's own sizes kept inside the screen.

#include "ui/window_fit.h"

#include <algorithm>

namespace {

// Along one axis: the frame starts at `frameStart` and is `frameSize` long
// around an inner size `inner`; the free area starts at `areaStart` and is
// `areaSize` long.
int fitted(int wanted, int frameStart, int frameSize, int inner, int areaStart, int areaSize)
{
    const int decorations = std::max(0, frameSize - inner);
    const int room = std::min(areaStart + areaSize - frameStart, areaSize);
    return std::min(wanted, room - decorations);
}

}  // namespace

int fittedWindowHeight(int wanted, const QRect& frame, int height, const QRect& available)
{
    if (available.isEmpty())
        return wanted;
    return fitted(wanted, frame.y(), frame.height(), height, available.y(), available.height());
}

int fittedWindowWidth(int wanted, const QRect& frame, int width, const QRect& available)
{
    if (available.isEmpty())
        return wanted;
    return fitted(wanted, frame.x(), frame.width(), width, available.x(), available.width());
}

bool fillsFreeHeight(const QRect& frame, const QRect& available)
{
    return !available.isEmpty() && frame.height() >= available.height();
}
