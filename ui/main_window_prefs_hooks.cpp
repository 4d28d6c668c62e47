// What the Preferences dialog needs of the main window until the window's
// own versions arrive: bringing the window in line with the settings, and
// opening a help topic.

#include "ui/main_window.h"

void TfrmMain::ApplyOptions()
{
    ShowStatus();
    UpdateFieldLayout();
}

void TfrmMain::OpenHelp(int) {}
