#pragma once
// The background colour of a window's panel, in the game's colour format,
// for the pictures painted over it (the board's margin, the score chart,
// the face), and the colour of the texts on it.

#include "canvas.h"

#include <QPalette>
#include <QWidget>

inline TColor windowColor(const QWidget* widget)
{
    return fromQRgb(widget->palette().color(QPalette::Window).rgb());
}

// A palette is dark where its windows are darker than the text on them.
inline bool isDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// A text that is black by design: black on a light window, the palette's
// text colour on a dark one, so it stays readable.
inline QColor designTextColor(const QPalette& palette)
{
    return isDarkPalette(palette) ? palette.color(QPalette::WindowText) : QColor(Qt::black);
}

// The palette's link colour, readable on its text background: one left
// dark on a dark background, as Qt's default blue is under a palette that
// changes only the background and the text, keeps its hue and is made light.
inline QColor readableLinkColor(const QPalette& palette)
{
    const QColor link = palette.color(QPalette::Link);
    const bool darkBase = palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
    if (!darkBase || link.lightness() >= 150)
        return link;
    return QColor::fromHsl(link.hslHue(), link.hslSaturation(), 190);
}
