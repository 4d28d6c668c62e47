// The hint: the engine searches the position for the user, at the level the
// computer plays (but at least 2), between turns. The search lets events
// through like the computer's, so the window stays usable; a new game, a size
// change, exit or taking back stop it, and a move or a command that would
// start a computer turn stops it and runs once it has returned. The hint
// changes nothing of the game: the search works on the engine's own working
// board, and its tie-breaks come from a random source of their own.

#include "ui/main_window.h"
#include "ui/translations.h"

#include "options.h"
#include "play/game_texts.h"
#include "reversi.h"
#include "ui/random_relay.h"

#include <QAction>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace {

// The lowest level the hint searches at: below it the engine does not look
// ahead (random and greedy moves), which is no advice.
constexpr int LowestHintLevel = 2;

}  // namespace

void TfrmMain::mnHintClick()
{
    // 1. During the analysis of the moves' values: once it has stopped.
    if (Analysing && !Thinking && !GameOver) {
        m_hintAfterAnalysis = true;
        StopRequested = true;
        return;
    }
    //    Never beside a computer turn or a running hint; nothing after the end.
    if (Thinking || HintSearching || GameOver)
        return;
    // 2. A user who must pass has no move to show.
    ClearHintMark();
    if (PassNeeded) {
        SetStatusText(translatedText("Game", NoHintText));
        return;
    }
    // 3. The search, with its own tie-breaks and without the progress line.
    HintSearching = true;
    StopRequested = false;
    SetStatusText(translatedText("Game", HintSearchText));
    statusBar()->repaint();
    auto progress = std::exchange(m_reversi->OnProgress, nullptr);
    m_engineRandom->SetTarget(*m_hintRandom);
    int column = 0;
    int row = 0;
    const bool found = m_reversi->FindMove(column, row, std::max(m_options->Level, LowestHintLevel), UserSide);
    m_engineRandom->SetTarget(*m_random);
    m_reversi->OnProgress = std::move(progress);
    HintSearching = false;
    // 4. Unless it was stopped: the cell named and marked until the user moves.
    if (!StopRequested) {
        if (found) {
            HintColumn = column;
            HintRow = row;
            SetStatusText(hintText(column, row));
            RepaintGameField();
        } else {
            SetStatusText(translatedText("Game", NoHintText));
        }
    }
    CheckTurnState();
    // 5. The command that stopped it, or else the move values where they
    //    are wanted.
    if (std::function<void()> next = std::exchange(m_afterHint, nullptr))
        next();
    else
        ScheduleAnalysis();
}

void TfrmMain::StopHintSearch()
{
    if (!HintSearching && !Analysing)
        return;
    StopRequested = true;
    m_afterHint = nullptr;
    m_hintAfterAnalysis = false;
}

bool TfrmMain::DeferWhileHintSearching(std::function<void()> command)
{
    if (!HintSearching && !Analysing)
        return false;
    StopRequested = true;
    if (!m_afterHint)
        m_afterHint = std::move(command);
    return true;
}

void TfrmMain::ClearHintMark()
{
    if (HintColumn == 0)
        return;
    HintColumn = HintRow = 0;
    RepaintGameField();
}
