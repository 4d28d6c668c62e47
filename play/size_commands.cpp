// The level and board-size commands of the main window. A level change takes
// effect at the computer's next search; a new board size needs a new game,
// so the size commands ask before they abandon a game in progress.

#include "ui/main_window.h"
#include "ui/translations.h"

#include "options.h"
#include "play/game_texts.h"
#include "play/size_level_steps.h"
#include "reversi.h"
#include "ui/message_boxes.h"
#include "ui/options_dialog.h"

// The level commands share their range with the Preferences dialog's level
// bar; the constants stand in only for a window made without the dialog.
static int levelMaximum(const TfrmOptions* dialog)
{
    return dialog ? dialog->LevelMaximum() : MaxLevel;
}

static int levelMinimum(const TfrmOptions* dialog)
{
    return dialog ? dialog->LevelMinimum() : MinLevel;
}

void TfrmMain::IncreaseLevel()
{
    if (const std::optional<int> level = levelAbove(m_options->Level, levelMaximum(m_optionsDialog))) {
        m_options->Level = *level;
        ShowStatus();
    }
}

void TfrmMain::DecreaseLevel()
{
    if (const std::optional<int> level = levelBelow(m_options->Level, levelMinimum(m_optionsDialog))) {
        m_options->Level = *level;
        ShowStatus();
    }
}

void TfrmMain::ChangeFieldSize(int NewSide)
{
    // 1. The board in play has that side already.
    if (NewSide == m_reversi->Size)
        return;
    // 2. A game in progress is abandoned only when the user agrees.
    if (!FirstMoveAllowed && !GameOver &&
        m_messageBoxes->Confirm(QString::fromStdString(resizeQuestion()), NoHelpTopic)) {
        GameOver = true;
        StopRequested = true;
    }
    // 3. The new board; the engine starts the new game on it.
    if (FirstMoveAllowed || GameOver) {
        // A running hint search stops before the engine's boards are rebuilt.
        StopHintSearch();
        m_options->FieldSize = NewSide;
        m_reversi->SetSize(NewSide);
    }
    CheckTurnState();
}

void TfrmMain::mnFieldSizeClassicClick()
{
    ChangeFieldSize(ClassicFieldSize);
}

void TfrmMain::mnFieldSizeUpClick()
{
    if (const std::optional<int> side = fieldSizeAbove(m_reversi->Size))
        ChangeFieldSize(*side);
    else
        m_messageBoxes->ShowMessage(QString::fromStdString(maximalFieldSizeMessage()));
}

void TfrmMain::mnFieldSizeDownClick()
{
    if (const std::optional<int> side = fieldSizeBelow(m_reversi->Size))
        ChangeFieldSize(*side);
    else
        m_messageBoxes->ShowMessage(QString::fromStdString(minimalFieldSizeMessage()));
}
