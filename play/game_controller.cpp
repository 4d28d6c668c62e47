// The game controller: new games, the user's moves, the computer's turn
// with its minimal thinking time, passes and the first-move command. Each
// user turn is recorded for Undo and Redo as it is played.

#include "ui/main_window.h"
#include "ui/translations.h"

#include "event_sound.h"
#include "options.h"
#include "play/game_texts.h"
#include "play/spoken_texts.h"
#include "play/turn_state.h"
#include "reversi.h"
#include "ui/message_boxes.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QThread>

#include <utility>

void TfrmMain::SetFirstMoveAllowed(bool Value)
{
    FirstMoveAllowed = Value;
    mnFirstMove->setEnabled(Value);
}

void TfrmMain::SetPassNeeded(bool Value)
{
    PassNeeded = Value;
    mnPass->setEnabled(Value);
    mnpPass->setEnabled(Value);
}

void TfrmMain::CheckTurnState() const
{
#ifndef NDEBUG
    const TTurnFlags flags{Thinking,   StopRequested,      GameOver,      FirstMoveAllowed,
                           PassNeeded, ComputerMovedFirst, HintSearching, Analysing};
    const char* fault = turnFlagsFault(flags);
    if (!fault && mnFirstMove->isEnabled() != FirstMoveAllowed)
        fault = "the first-move command is not enabled in step with its flag";
    if (!fault && (mnPass->isEnabled() != PassNeeded || mnpPass->isEnabled() != PassNeeded))
        fault = "the pass commands are not enabled in step with their flag";
    if (!fault && mnUndo->isEnabled() != m_takeBack.CanUndo())
        fault = "the undo command is not enabled in step with its stack";
    if (!fault && mnRedo->isEnabled() != (m_takeBack.CanRedo() && !Thinking && !PassNeeded))
        fault = "the redo command is not enabled in step with its stack, the computer's turn and the user's pass";
    if (!fault && mnHint->isEnabled() == Thinking)
        fault = "the hint command is not disabled exactly while the computer is thinking";
    if (!fault && (mnPasteMoves->isEnabled() == Thinking || mnOpenGame->isEnabled() == Thinking))
        fault = "the paste-moves and open-game commands are not disabled exactly while the computer is thinking";
    if (fault)
        qFatal("Game flags: %s (Thinking %d, StopRequested %d, GameOver %d, FirstMoveAllowed %d, PassNeeded %d, "
               "ComputerMovedFirst %d, HintSearching %d, Analysing %d)",
               fault, Thinking, StopRequested, GameOver, FirstMoveAllowed, PassNeeded, ComputerMovedFirst,
               HintSearching, Analysing);
#endif
}

void TfrmMain::PlayEventSound(int Event)
{
    ::PlayEventSound(*m_options, *m_mediaPlayer, m_exeFolder, Event);
}

void TfrmMain::SetStatusText(const std::string& text)
{
    m_statusPanels[0]->setText(QString::fromStdString(text));
}

void TfrmMain::NewGame()
{
    // 1. Decide about the game in progress. The two questions read their
    //    answers the opposite way round: No to the pass question and Yes to
    //    the break question abandon the game.
    if (PassNeeded) {
        if (!m_messageBoxes->Confirm(gameText(PassInsteadQuestion), PassingHelpTopic)) {
            StopRequested = true;
            GameOver = true;
        }
    } else if (!GameOver && !FirstMoveAllowed) {
        if (m_messageBoxes->Confirm(gameText(BreakGameQuestion), RulesHelpTopic)) {
            StopRequested = true;
            GameOver = true;
        }
    }
    // 2. Without an abandoned or finished game, the game goes on unchanged.
    if (!GameOver && !FirstMoveAllowed) {
        CheckTurnState();
        return;
    }
    // 3. The new game is certain; nothing of the old one can be taken back
    //    or replayed, a replay that is running ends, and a hint for the old
    //    position is not wanted.
    ++m_gameGeneration;
    m_takeBack.Clear();
    UpdateTakeBackCommands();
    StopHintSearch();
    ClearHintMark();
    PlayEventSound(SoundEvent::New);
    // 4. Sides and hints; no computer move to mark yet.
    ComputerSide = 1;
    UserSide = -1;
    HintsVisible = true;
    LastMoveColumn = LastMoveRow = 0;
    // 5. The starting position, the cursor in the centre, the board redrawn.
    m_reversi->SetInitialPosition(m_options->InitPos);
    m_gameInitPos = m_options->InitPos == 1 ? 1 : 0;
    CursorColumn = CursorRow = m_reversi->Size / 2;
    UpdateFieldLayout();
    RepaintGameField();
    // 6. A fresh history.
    ClearHistory();
    AddHistoryLine(translatedText("Game", NewGameLine));
    AddHistoryLine(fieldSizeLine(FieldSizeInPlayText()));
    m_historyCounters = THistoryCounters{};
    // 7. Counts, score and status line.
    UpdateCounts();
    ScoreScale = 8;
    ShowScore();
    ShowStatus();
    // 8. The flags of a fresh game.
    SetFirstMoveAllowed(true);
    GameOver = false;
    SetPassNeeded(false);
    ComputerMovedFirst = false;
    // 9. The status line asks for the user's move.
    SetStatusText(translatedText("Game", YourMoveText));
    CheckTurnState();
}

void TfrmMain::AskNewGame()
{
    if (m_messageBoxes->Confirm(gameText(GameAlreadyOverQuestion), NoHelpTopic))
        NewGame();
}

void TfrmMain::UserMove(int Column, int Row)
{
    // 1. No move after the end of a game or during the computer's turn.
    if (GameOver) {
        AskNewGame();
        return;
    }
    if (Thinking) {
        m_messageBoxes->ShowMessage(gameText(StillThinkingNotice));
        return;
    }
    if (DeferWhileHintSearching([this, Column, Row] { UserMove(Column, Row); }))
        return;
    // 2. Any request to move ends the chance to let the computer move first.
    SetFirstMoveAllowed(false);
    // 3. A legal move is played, recorded and answered by the computer. It
    //    begins a user turn that Undo can take back, from the position just
    //    before it; before any move that position lets the computer move
    //    first again, as a fresh game does.
    TGameSnapshot before = TakeSnapshot();
    before.FirstMoveAllowed = before.HistoryCounters.MovePairNumber == 0;
    if (m_reversi->TryPlayMove(Column, Row, UserSide)) {
        AnimateMove(before.Cells);
        ClearHintMark();
        ++m_gameGeneration;
        m_takeBack.BeginTurn(std::move(before));
        m_takeBack.Record({TTurnStepKind::UserMove, Column, Row, m_options->Level});
        UpdateTakeBackCommands();
        ShowUserMove(Column, Row, m_options->Level);
        ComputerTurn(ComputerSide);
        CheckTurnState();
        return;
    }
    // 4. An illegal one is refused with a sound and a comment.
    PlayEventSound(SoundEvent::Error);
    SetStatusText(illegalMoveText(Column, Row));
    if (PassNeeded)
        m_messageBoxes->Inform(gameText(MustPassNotice), PassingHelpTopic);
    CheckTurnState();
}

void TfrmMain::ShowUserMove(int Column, int Row, int Level)
{
    PlayEventSound(SoundEvent::HumanMove);
    RecordMove(!ComputerMovedFirst, Column, Row, Level);
    Announce(moveSpokenText(false, Column, Row));
    SetStatusText(translatedText("Game", ComputerThinkingText));
    UpdateCounts();
    ShowScore();
    ShowStatus();
    HintsVisible = false;
    RepaintGameField();
}

void TfrmMain::ComputerTurn(int Side, const TTurnStep* Replayed)
{
    // 1. The turn begins: no first move any more, busy, the clock running.
    SetFirstMoveAllowed(false);
    Thinking = true;
    UpdateTakeBackCommands();
    mnHint->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer clock;
    clock.start();
    StopRequested = false;

    // 2. The search, or the reply recorded when the turn was first played;
    //    the search lets events through, so the game may change under it.
    int column = 0;
    int row = 0;
    bool found = false;
    int level = 0;
    if (Replayed) {
        found = Replayed->Kind == TTurnStepKind::ComputerMove;
        column = Replayed->Column;
        row = Replayed->Row;
        level = Replayed->Level;
    } else {
        found = m_reversi->FindMove(column, row, m_options->Level, Side);
        level = m_options->Level;  // the level at the end of the search writes the history entry
    }

    // 3. Unless the turn was stopped: the move, or the computer's pass, or the end.
    if (!StopRequested) {
        if (!Replayed)
            m_takeBack.Record(
                {found ? TTurnStepKind::ComputerMove : TTurnStepKind::ComputerNoMove, column, row, level});
        if (found) {
            // The move enters the history before the wait and before the board shows it.
            const qint64 elapsed = clock.elapsed();
            RecordMove(ComputerMovedFirst, column, row, level);
            if (m_options->Delay > elapsed)
                WaitDelay(static_cast<int>(m_options->Delay - elapsed));
            SetStatusText(translatedText("Game", YourMoveText));
            if (!StopRequested) {
                PlayEventSound(SoundEvent::ComputerMove);
                const std::vector<int> before = BoardCells();
                ClearHintMark();
                m_reversi->TryPlayMove(column, row, Side);
                AnimateMove(before);
                CursorColumn = LastMoveColumn = column;
                CursorRow = LastMoveRow = row;
                HintsVisible = true;
                RepaintGameField();
                UpdateCounts();
                ShowScore();
                ShowStatus();
                Announce(moveSpokenText(true, column, row));
                ReportCursorCell();
                if (m_reversi->HasLegalMove(-Side))
                    SetPassNeeded(false);
                else if (m_reversi->HasLegalMove(Side))
                    SetPassNeeded(true);  // the user has to pass
                else
                    FinishGame();
            }
        } else if (m_reversi->HasLegalMove(-Side)) {
            // A pass is no move: the mark of the computer's move before the
            // user's last one goes, so it is not taken for the answer to it.
            RecordMove(ComputerMovedFirst, 0, 0, level);
            LastMoveColumn = LastMoveRow = 0;
            RepaintGameField();
            Announce(moveSpokenText(true, 0, 0));
            m_messageBoxes->ShowMessage(gameText(ComputerPassesNotice));
            // A new game or an Undo while the box was open has already set
            // up the position the user moves in.
            if (!StopRequested) {
                SetPassNeeded(false);
                HintsVisible = true;
                RepaintGameField();
                SetStatusText(translatedText("Game", YourMoveText));
            }
        } else {
            FinishGame();
        }
    }

    // 4. Every turn ends here, however it went.
    Thinking = false;
    UpdateTakeBackCommands();
    mnHint->setEnabled(true);
    QApplication::restoreOverrideCursor();
    CheckTurnState();
    ScheduleAnalysis();

    // 5. Now and then, later in the game, the face smiles.
    if (m_historyCounters.MovePairNumber > 5 && m_random->Random() > 0.9) {
        QCoreApplication::processEvents();
        AnimateSmile(pbLeftSmile);
    }
}

void TfrmMain::WaitDelay(int Milliseconds)
{
    // The wait counts down in the status line and keeps the window working;
    // a stop request ends it at once. The clock is monotonic.
    const std::string decimalSeparator = QLocale::system().decimalPoint().toStdString();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Milliseconds && !StopRequested) {
        const double secondsLeft = Milliseconds / 1000.0 - clock.elapsed() / 1000.0;
        SetStatusText(delayText(secondsLeft, decimalSeparator));
        m_statusPanels[0]->repaint();
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
}

void TfrmMain::mnFirstMoveClick()
{
    if (Thinking || DeferWhileHintSearching([this] { mnFirstMoveClick(); }))
        return;
    // The computer's first move is a user turn of its own, from the fresh game.
    ++m_gameGeneration;
    m_takeBack.BeginTurn(TakeSnapshot());
    UpdateTakeBackCommands();
    ComputerMovedFirst = true;
    ComputerTurn(ComputerSide);
    CheckTurnState();
}

void TfrmMain::mnPassClick()
{
    if (Thinking || DeferWhileHintSearching([this] { mnPassClick(); }))
        return;
    ++m_gameGeneration;
    SetPassNeeded(false);
    RecordMove(!ComputerMovedFirst, 0, 0);
    Announce(moveSpokenText(false, 0, 0));
    m_takeBack.Record({TTurnStepKind::UserPass, 0, 0, m_options->Level});
    ComputerTurn(ComputerSide);
    CheckTurnState();
}
