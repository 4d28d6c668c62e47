#pragma once
// The background colour of a window's panel, in the game's colour format,
// for the pictures painted over it (the board's margin, the score chart,
// the face).

#include "canvas.h"

#include <QPalette>
#include <QWidget>

inline TColor windowColor(const QWidget* widget)
{
    return fromQRgb(widget->palette().color(QPalette::Window).rgb());
}
