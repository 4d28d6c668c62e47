#pragma once
// The fonts the game's windows ask for by name. Fontconfig would put its
// default sans face in place of "MS Sans Serif", which runs much wider than
// the layouts in pixels allow; Liberation's faces keep the metrics of the
// classic ones, so the application maps the names to them first.

#include <QFont>
#include <QString>

// Called once, right after the application object is made.
void installFontSubstitutes();

// A face by name at a height in pixels.
QFont pixelFont(const QString& face, int pixels, bool bold = false);
