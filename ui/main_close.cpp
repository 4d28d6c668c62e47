// Closing the main window: the exit question, then the game kept for the
// next start and the save of the settings with the window's live geometry.

#include "ui/main_window.h"

#include "options.h"
#include "ui/message_boxes.h"

#include <QCloseEvent>
#include <QFrame>

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfrmMain::FormCloseQuery()
{
    // A Yes stops a running computer turn or hint search; the window itself
    // lives on until the event loop has ended and the turn has unwound.
    if (!m_messageBoxes->Confirm(tr("Do you really want to exit the Velmo Reversi?"), NoHelpTopic))
        return false;
    StopHintSearch();
    StopRequested = true;
    CheckTurnState();
    return true;
}

void TfrmMain::FormClose()
{
    // 1. The live geometry: the settings' own geometry fields keep what was loaded.
    TWindowGeometry live;
    live.Left = x();
    live.Top = y();
    live.Width = width();
    live.Height = height();
    live.RightWidth = panRight->width();
    live.ScoreHeight = panScore->height();
    // The game in progress is kept for the next start; the settings' own
    // sections are not touched by it.
    SaveResumeGame();
    // 2. Every setting to the INI file. A refused write is told, and the
    //    program still closes: there is nothing else the user could do.
    std::string error;
    if (!m_options->SaveToIni(live, error))
        m_messageBoxes->ShowMessage(QString::fromStdString(error));
}
