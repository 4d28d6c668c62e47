#pragma once
// The pictures of the toolbar and menus, the New Game button and the
// program's icon, drawn in code so they stay crisp at every size: each is
// designed on a 16 x 16 grid and painted straight at the size asked for.

#include <QImage>

class QPainter;

// Indexes of the toolbar and menu pictures.
enum TToolImage {
    tiExit,
    tiNewGame,
    tiFirstMove,
    tiPass,
    tiLevelUp,
    tiLevelDown,
    tiMoveHint,
    tiSound,
    tiPreferences,
    tiHelp,
    tiAbout,
    tiSpare1,
    tiSpare2,
    tiUndo,
    tiRedo,
    tiHint,
    ToolImageCount
};

// Picture `index` (a TToolImage) as a square image of `px` pixels with an alpha channel.
QImage paintToolImage(int index, int px);

// The program's icon: a corner of a lit board with two pieces of each colour.
QImage paintProgramIcon(int px);

// The same icon drawn with `p` on the 16 x 16 grid, for painters other than
// an image's, such as the scalable icon file's.
void drawProgramIcon(QPainter& p);
