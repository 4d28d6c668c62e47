// The board keys and the hints switch. The window sees every key before the
// control that has the focus does (key preview), so the arrows, Enter and
// Space steer the board whichever control of the main window is focused;
// every other key goes on to that control.

#include "ui/main_window.h"

#include "options.h"
#include "reversi.h"

#include <QKeyEvent>
#include <QMenuBar>

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Only keys meant for this window: a dialog or a message box keeps its
        // own, and so does the menu bar while Alt has put it in keyboard mode.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && !qobject_cast<QMenuBar*>(widget) &&
            FormKeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    }
    case QEvent::ToolTip:
        // Hints show only while the setting is on.
        if (m_options && !m_options->ToolTips)
            return true;
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::FormKeyDown(int Key)
{
    // The shift keys are not looked at: Shift+Left moves like Left.
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: UserMove(CursorColumn, CursorRow); break;
    case Qt::Key_Left:
        if (CursorColumn > 1)
            --CursorColumn;
        break;
    case Qt::Key_Right:
        if (CursorColumn < m_reversi->Size)
            ++CursorColumn;
        break;
    case Qt::Key_Up:
        if (CursorRow > 1)
            --CursorRow;
        break;
    case Qt::Key_Down:
        if (CursorRow < m_reversi->Size)
            ++CursorRow;
        break;
    default: return false;
    }
    // Also at an edge, where the cursor cannot move, it is shown, and a
    // screen reader hears the cell it is on; after a move the computer's
    // reply has already told it where the cursor went.
    CursorShown = true;
    RepaintGameField();
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter && Key != Qt::Key_Space)
        ReportCursorCell();
    return true;
}
