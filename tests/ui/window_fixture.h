#pragma once
// One window per test: the real TfrmMain on a temporary INI file, with the
// scripted message boxes, a random source whose draws the test decides and
// a sound file of its own for every event, so the player's file tells which
// sound played last.

#include "scripted_message_boxes.h"
#include "scripted_random.h"
#include "temporary_folder.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

// Queued draws first, then always Fallback: with 0 every tie keeps the first
// move in scan order and every remark is the first of its list.
class TSteadyRandom : public TScriptedRandom {
public:
    double Fallback = 0.0;
    double Random() override
    {
        const bool queued = !Exhausted();
        const double value = TScriptedRandom::Random();
        return queued ? value : Fallback;
    }
};

// A command of the window found by its object name; a missing one fails
// the test.
QAction* FindCommand(TfrmMain& window, const char* name);

class TWindowTest : public ::testing::Test {
protected:
    // Starts the window with these [Logic] keys and the sections of MoreIni;
    // sound is on for every event.
    void Start(const std::string& logic = "Delay=0\nLevel=1\nFieldSize=4\n");
    // Starts the window, and its Preferences dialog, on an INI file of this text.
    void StartWithIni(const std::string& iniText);

    // Lays out the board in play: one text per row from the top, X the
    // computer's piece, O the user's, . an empty cell.
    void SetBoard(const std::vector<std::string>& rows);
    std::vector<std::string> Board();

    std::string SoundFile(int event) const;
    std::string LastSound() const;
    std::vector<std::string> History() const { return Window->HistoryLines(); }
    std::string Status(int panel) const { return Window->StatusText(panel).toStdString(); }

    std::string MoreIni;      // further INI sections for Start
    QDate Today{2026, 6, 1};  // the date the window sees: no greeting unless a test asks

    TemporaryFolder Folder;
    TScriptedMessageBoxes Boxes;
    TSteadyRandom Random;
    TSteadyRandom HintRandom;           // the hint search's tie-breaks
    int ColourDepth = 32;               // the screen's bits per pixel
    std::unique_ptr<TfrmMain> Window;   // after what it uses, so it goes first
    QPointer<TfrmOptions> Preferences;  // owned by the window; empty once the window has gone
};
