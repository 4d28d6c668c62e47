#pragma once
// Every control of a window has a name for assistive technology: one whose
// kind gives it none (a picture button, a box without a caption) is named
// after its hint, a scroll bar after its direction.

class QWidget;

// Names the controls under root, root included, that have no name yet.
// Run once the window's controls and their hints exist; later controls of
// the kinds that name themselves (buttons with a caption, toolbar buttons
// by their command's text) need nothing.
void nameControlsByHints(QWidget* root);
