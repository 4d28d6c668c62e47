#pragma once
// The window fixture with its Preferences dialog shown: the help topics the
// dialog opens are recorded instead of shown.

#include "window_fixture.h"

#include <QApplication>

class TPreferencesTest : public TWindowTest {
protected:
    // Shows the dialog through the Preferences command, with the focus in it.
    TfrmOptions& Open()
    {
        Preferences->HelpViewer = [this](int context) { HelpTopics.push_back(context); };
        Window->mnOptionsClick();
        QApplication::setActiveWindow(Preferences.get());
        return *Preferences;
    }

    std::vector<int> HelpTopics;
};
