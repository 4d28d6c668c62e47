// The square rule's height kept inside the screen.

#include "ui/window_fit.h"

#include <algorithm>

int FittedWindowHeight(int wanted, const QRect& frame, int height, const QRect& available)
{
    if (available.isEmpty())
        return wanted;
    const int decorations = std::max(0, frame.height() - height);
    const int room = std::min(available.y() + available.height() - frame.y(), available.height());
    return std::min(wanted, room - decorations);
}

bool FillsFreeHeight(const QRect& frame, const QRect& available)
{
    return !available.isEmpty() && frame.height() >= available.height();
}
