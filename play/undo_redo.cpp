// Undo and Redo: the user's last turn taken back to the position before it,
// and a taken-back turn played again as it was.
//
// Undo shows the recorded position again as it was, without a sound and
// without replaying anything; inside a computer turn it first stops the turn,
// as a new game does, so the turn plays nothing when it resumes. Redo plays
// the recorded steps through the game's own flow: the user's move as a click
// plays it, each computer reply through ComputerTurn with the recorded move
// in place of a search, so the thinking time, the sounds, the face and the
// end of the game come as they came in play. A replay ends where the game
// changes under it: a new game, a new board, an Undo or the exit inside one
// of its computer turns, or a move, pass or Redo that the end of one of its
// turns let through.

#include "ui/main_window.h"
#include "ui/translations.h"

#include "options.h"
#include "play/game_texts.h"
#include "play/spoken_texts.h"
#include "reversi.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <cstddef>

TGameSnapshot TfrmMain::TakeSnapshot() const
{
    TGameSnapshot snapshot;
    snapshot.Size = m_reversi->Size;
    snapshot.Cells = BoardCells();
    snapshot.HistoryLines = m_history.Lines();
    snapshot.HistoryCounters = m_historyCounters;
    snapshot.GameOver = GameOver;
    snapshot.FirstMoveAllowed = FirstMoveAllowed;
    snapshot.PassNeeded = PassNeeded;
    snapshot.ComputerMovedFirst = ComputerMovedFirst;
    snapshot.HintsVisible = HintsVisible;
    snapshot.CursorColumn = CursorColumn;
    snapshot.CursorRow = CursorRow;
    snapshot.LastMoveColumn = LastMoveColumn;
    snapshot.LastMoveRow = LastMoveRow;
    snapshot.ScoreScale = ScoreScale;
    return snapshot;
}

void TfrmMain::RestoreSnapshot(const TGameSnapshot& Snapshot)
{
    // 1. The board, still: pieces that were turning stand as they are. A new
    //    board empties the stacks, so the sizes agree.
    m_flipAnimation.stop();
    if (Snapshot.Size == m_reversi->Size) {
        std::size_t cell = 0;
        for (int row = 1; row <= Snapshot.Size; ++row)
            for (int column = 1; column <= Snapshot.Size; ++column)
                m_reversi->Field[column][row] = Snapshot.Cells[cell++];
    }
    // 2. The history with its panel and its counters.
    ClearHistory();
    for (const std::string& line : Snapshot.HistoryLines)
        AddHistoryLine(line);
    memHistory->verticalScrollBar()->setValue(memHistory->verticalScrollBar()->maximum());
    m_historyCounters = Snapshot.HistoryCounters;
    // 3. The flags, the hints, the cursor and the computer's last move.
    GameOver = Snapshot.GameOver;
    SetFirstMoveAllowed(Snapshot.FirstMoveAllowed);
    SetPassNeeded(Snapshot.PassNeeded);
    ComputerMovedFirst = Snapshot.ComputerMovedFirst;
    HintsVisible = Snapshot.HintsVisible;
    CursorColumn = Snapshot.CursorColumn;
    CursorRow = Snapshot.CursorRow;
    LastMoveColumn = Snapshot.LastMoveColumn;
    LastMoveRow = Snapshot.LastMoveRow;
    // 4. Counts, score and status panels; the user is to move.
    UpdateCounts();
    ScoreScale = Snapshot.ScoreScale;
    ShowScore();
    ShowStatus();
    SetStatusText(translatedText("Game", YourMoveText));
    RepaintGameField();
}

void TfrmMain::UpdateTakeBackCommands()
{
    mnUndo->setEnabled(m_takeBack.CanUndo());
    // A user who must pass stands in the middle of the turn being replayed
    // (a turn that ends there is the newest): the replay plays the pass next.
    mnRedo->setEnabled(m_takeBack.CanRedo() && !Thinking && !PassNeeded);
    // A game that replaces this one waits for the computer's turn to end.
    mnPasteMoves->setEnabled(!Thinking);
    mnOpenGame->setEnabled(!Thinking);
}

void TfrmMain::mnUndoClick()
{
    // 1. Nothing to take back.
    if (!m_takeBack.CanUndo())
        return;
    // 2. A computer turn that is running ends without playing; a hint search
    //    that is running ends without showing its move.
    if (Thinking)
        StopRequested = true;
    StopHintSearch();
    // 3. The position before the user's last turn, as it was shown; a replay
    //    that is running ends.
    ++m_gameGeneration;
    ClearHintMark();
    RestoreSnapshot(m_takeBack.Undo());
    UpdateTakeBackCommands();
    // 4. A screen reader hears of it, and of the cell the cursor is back on.
    Announce(translatedText("Game", TakenBackSpokenText));
    ReportCursorCell();
    CheckTurnState();
}

void TfrmMain::mnRedoClick()
{
    // 1. Nothing to replay, the computer is to move, or a replay is on its
    //    way through the user's pass.
    if (Thinking || PassNeeded || !m_takeBack.CanRedo())
        return;
    // During a hint search: right after it has returned. The hint's mark was
    //    for the position before the replay.
    if (DeferWhileHintSearching([this] { mnRedoClick(); }))
        return;
    ClearHintMark();
    // 2. The turn goes back on the undo stack whole.
    const std::vector<TTurnStep> steps = m_takeBack.Redo();
    UpdateTakeBackCommands();
    // 3. Each action of the user, then the computer's recorded reply to it,
    //    until the steps run out or the game changes under the replay.
    const unsigned generation = ++m_gameGeneration;
    // A turn without steps is the computer's first move, taken back before
    // it had chosen it: the computer begins again and searches.
    if (steps.empty()) {
        ComputerMovedFirst = true;
        ComputerTurn(ComputerSide);
    }
    std::size_t next = 0;
    while (next < steps.size()) {
        const TTurnStep& step = steps[next];
        switch (step.Kind) {
        case TTurnStepKind::UserMove: {
            SetFirstMoveAllowed(false);
            const std::vector<int> before = BoardCells();
            if (!m_reversi->TryPlayMove(step.Column, step.Row, UserSide)) {
                CheckTurnState();
                return;
            }
            AnimateMove(before);
            ShowUserMove(step.Column, step.Row, step.Level);
            ++next;
            break;
        }
        case TTurnStepKind::UserPass:
            SetPassNeeded(false);
            RecordMove(!ComputerMovedFirst, 0, 0, step.Level);
            ++next;
            break;
        case TTurnStepKind::ComputerMove:
        case TTurnStepKind::ComputerNoMove:
            // The computer began the game.
            ComputerMovedFirst = true;
            break;
        }
        // A turn taken back before the computer had replied searches for its reply.
        const TTurnStep* reply = next < steps.size() && isComputerStep(steps[next]) ? &steps[next++] : nullptr;
        ComputerTurn(ComputerSide, reply);
        if (generation != m_gameGeneration || StopRequested)
            break;
    }
    CheckTurnState();
}
