// The main window's Preferences command: the menu item, its toolbar button
// and a double click on the status bar all show the one dialog, modeless.

#include "ui/main_window.h"

#include "ui/options_dialog.h"

void TfrmMain::mnOptionsClick()
{
    if (!m_optionsDialog)
        return;
    // A visible dialog only comes to the front, keeping its edits.
    if (!m_optionsDialog->isVisible())
        m_optionsDialog->show();
    m_optionsDialog->raise();
    m_optionsDialog->activateWindow();
}
