#pragma once
// How far the window may stretch itself: the square rule makes the board
// panel as high as it is wide by the window's height, and the right column
// widens the window when it comes back, but the window's frame never reaches
// past the bottom or the right of the screen's free area (what the desktop's
// own panels leave) nor grows taller or wider than that area. A frame as
// tall as that area is how window managers tile a window beside another or
// maximise it vertically; such a height is theirs to keep.

#include <QRect>

// The height to give the window for the square board `wanted`, where `frame`
// is the window's frame on the screen (title bar and borders included),
// `height` the window's inner height and `available` the screen's free area.
// An empty area puts no limit.
int fittedWindowHeight(int wanted, const QRect& frame, int height, const QRect& available);

// The same for a width the window asks for itself.
int fittedWindowWidth(int wanted, const QRect& frame, int width, const QRect& available);

// The frame is as tall as the screen's free area. Only its height counts:
// the window hears of a new size before it hears of the frame's new place.
bool fillsFreeHeight(const QRect& frame, const QRect& available);
