// The game controller: new games, the user's moves, the computer's turn
// with its minimal thinking time, passes and the first-move command.

#include "ui/main_window.h"

#include "event_sound.h"
#include "options.h"
#include "play/game_texts.h"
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
    const TTurnFlags flags{Thinking, StopRequested, GameOver, FirstMoveAllowed, PassNeeded, ComputerMovedFirst};
    const char* fault = turnFlagsFault(flags);
    if (!fault && mnFirstMove->isEnabled() != FirstMoveAllowed)
        fault = "the first-move command is not enabled in step with its flag";
    if (!fault && (mnPass->isEnabled() != PassNeeded || mnpPass->isEnabled() != PassNeeded))
        fault = "the pass commands are not enabled in step with their flag";
    if (fault)
        qFatal("Game flags: %s (Thinking %d, StopRequested %d, GameOver %d, FirstMoveAllowed %d, PassNeeded %d, "
               "ComputerMovedFirst %d)",
               fault, Thinking, StopRequested, GameOver, FirstMoveAllowed, PassNeeded, ComputerMovedFirst);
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
        if (!m_messageBoxes->Confirm(PassInsteadQuestion, PassingHelpTopic)) {
            StopRequested = true;
            GameOver = true;
        }
    } else if (!GameOver && !FirstMoveAllowed) {
        if (m_messageBoxes->Confirm(BreakGameQuestion, RulesHelpTopic)) {
            StopRequested = true;
            GameOver = true;
        }
    }
    // 2. Without an abandoned or finished game, the game goes on unchanged.
    if (!GameOver && !FirstMoveAllowed) {
        CheckTurnState();
        return;
    }
    // 3. The new game is certain.
    PlayEventSound(SoundEvent::New);
    // 4. Sides and hints; no computer move to mark yet.
    ComputerSide = 1;
    UserSide = -1;
    HintsVisible = true;
    LastMoveColumn = LastMoveRow = 0;
    // 5. The starting position, the cursor in the centre, the board redrawn.
    m_reversi->SetInitialPosition(m_options->InitPos);
    CursorColumn = CursorRow = m_reversi->Size / 2;
    UpdateFieldLayout();
    RepaintGameField();
    // 6. A fresh history.
    ClearHistory();
    AddHistoryLine(NewGameLine);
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
    SetStatusText(YourMoveText);
    CheckTurnState();
}

void TfrmMain::AskNewGame()
{
    if (m_messageBoxes->Confirm(GameAlreadyOverQuestion, NoHelpTopic))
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
        m_messageBoxes->ShowMessage(StillThinkingNotice);
        return;
    }
    // 2. Any request to move ends the chance to let the computer move first.
    SetFirstMoveAllowed(false);
    // 3. A legal move is played, recorded and answered by the computer.
    const std::vector<int> before = BoardCells();
    if (m_reversi->TryPlayMove(Column, Row, UserSide)) {
        AnimateMove(before);
        PlayEventSound(SoundEvent::HumanMove);
        RecordMove(!ComputerMovedFirst, Column, Row);
        SetStatusText(ComputerThinkingText);
        UpdateCounts();
        ShowScore();
        ShowStatus();
        HintsVisible = false;
        RepaintGameField();
        ComputerTurn(ComputerSide);
        CheckTurnState();
        return;
    }
    // 4. An illegal one is refused with a sound and a comment.
    PlayEventSound(SoundEvent::Error);
    SetStatusText(illegalMoveText(Column, Row));
    if (PassNeeded)
        m_messageBoxes->Inform(MustPassNotice, PassingHelpTopic);
    CheckTurnState();
}

void TfrmMain::ComputerTurn(int Side)
{
    // 1. The turn begins: no first move any more, busy, the clock running.
    SetFirstMoveAllowed(false);
    Thinking = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QElapsedTimer clock;
    clock.start();
    StopRequested = false;

    // 2. The search; it lets events through, so the game may change under it.
    int column = 0;
    int row = 0;
    const bool found = m_reversi->FindMove(column, row, m_options->Level, Side);

    // 3. Unless the turn was stopped: the move, or the computer's pass, or the end.
    if (!StopRequested) {
        if (found) {
            // The move enters the history before the wait and before the board shows it.
            const qint64 elapsed = clock.elapsed();
            RecordMove(ComputerMovedFirst, column, row);
            if (m_options->Delay > elapsed)
                WaitDelay(static_cast<int>(m_options->Delay - elapsed));
            SetStatusText(YourMoveText);
            if (!StopRequested) {
                PlayEventSound(SoundEvent::ComputerMove);
                const std::vector<int> before = BoardCells();
                m_reversi->TryPlayMove(column, row, Side);
                AnimateMove(before);
                CursorColumn = LastMoveColumn = column;
                CursorRow = LastMoveRow = row;
                HintsVisible = true;
                RepaintGameField();
                UpdateCounts();
                ShowScore();
                ShowStatus();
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
            RecordMove(ComputerMovedFirst, 0, 0);
            LastMoveColumn = LastMoveRow = 0;
            RepaintGameField();
            m_messageBoxes->ShowMessage(ComputerPassesNotice);
            SetPassNeeded(false);
            HintsVisible = true;
            RepaintGameField();
            SetStatusText(YourMoveText);
        } else {
            FinishGame();
        }
    }

    // 4. Every turn ends here, however it went.
    Thinking = false;
    QApplication::restoreOverrideCursor();
    CheckTurnState();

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
    if (Thinking)
        return;
    ComputerMovedFirst = true;
    ComputerTurn(ComputerSide);
    CheckTurnState();
}

void TfrmMain::mnPassClick()
{
    if (Thinking)
        return;
    SetPassNeeded(false);
    RecordMove(!ComputerMovedFirst, 0, 0);
    ComputerTurn(ComputerSide);
    CheckTurnState();
}
