// The board and score views as the game flow sees them: it asks for a new
// layout, for repaints and for the face's smile. The board view and the
// score panel fill these in; until then the board is a plain area.

#include "ui/main_window.h"

void TfrmMain::UpdateFieldLayout() {}

void TfrmMain::RepaintGameField()
{
    pbGameField->repaint();
}

void TfrmMain::RepaintScore() {}

void TfrmMain::AnimateSmile() {}
