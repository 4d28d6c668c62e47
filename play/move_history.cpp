// The move history, the piece counts and the status line, with the history
// panel's Copy and Save commands.

#include "ui/main_window.h"

#include "options.h"
#include "play/game_texts.h"
#include "reversi.h"
#include "ui/message_boxes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextCursor>

// History

void TfrmMain::ClearHistory()
{
    m_history.Clear();
    memHistory->clear();
}

void TfrmMain::AddHistoryLine(const std::string& line)
{
    m_history.AddLine(line);
    memHistory->appendPlainText(QString::fromStdString(line));
}

void TfrmMain::RecordMove(bool BeginsPair, int Column, int Row)
{
    RecordMove(BeginsPair, Column, Row, m_options->Level);
}

// A replayed move writes its entry with the level it was first written with.
void TfrmMain::RecordMove(bool BeginsPair, int Column, int Row, int Level)
{
    const TRecordedEntry recorded = recordEntry(m_historyCounters, BeginsPair, Column, Row, ComputerMovedFirst, Level);
    for (const std::string& line : recorded.NewLines)
        AddHistoryLine(line);
    m_history.AppendToLastLine(recorded.Entry);
    QTextCursor end(memHistory->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromStdString(recorded.Entry));
    memHistory->verticalScrollBar()->setValue(memHistory->verticalScrollBar()->maximum());
}

// Counts and status line

void TfrmMain::UpdateCounts()
{
    ComputerCount = m_reversi->CountCells(ComputerSide);
    UserCount = m_reversi->CountCells(UserSide);
}

void TfrmMain::ShowScore()
{
    // Taken from the board itself, not from the cached counts.
    lblPlayer1->setText(QString::number(m_reversi->CountCells(ComputerSide)));
    lblPlayer2->setText(QString::number(m_reversi->CountCells(UserSide)));
    nameCounts();
    RepaintScore();
}

// A settings file may ask for a side the engine does not build (30 gives a
// 24 x 24 board): the history and the status line name the board in play.
std::string TfrmMain::FieldSizeInPlayText() const
{
    if (m_reversi->Size < 1)
        return m_options->CurrentFieldSizeText();
    return TOptions::FieldSizeText(m_reversi->Size);
}

void TfrmMain::ShowStatus()
{
    m_statusPanels[1]->setText(QString::fromStdString(FieldSizeInPlayText()));
    m_statusPanels[2]->setText(QString::fromStdString(scoreText(ComputerCount, UserCount)));
    m_statusPanels[3]->setText(QString::fromStdString(levelStatusText(m_options->CurrentLevelText())));
    // A new position, level or side: the move values follow.
    ScheduleAnalysis();
}

QString TfrmMain::StatusText(int panel) const
{
    return m_statusPanels.at(static_cast<std::size_t>(panel))->text();
}

// History commands

void TfrmMain::mnpCopyHistoryClick()
{
    if (!memHistory->textCursor().hasSelection())
        memHistory->selectAll();
    memHistory->copy();
}

void TfrmMain::mnpSaveHistoryClick()
{
    if (!SaveDialog.Execute(this))
        return;
    // Written to a temporary file and renamed over the old one, so a file
    // that cannot be written stays as it was.
    QSaveFile file(SaveDialog.FileName);
    const QByteArray bytes = QByteArray::fromStdString(m_history.FileText());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return;
    m_messageBoxes->ShowMessage(
        tr("Cannot save the history to \"%1\": %2").arg(SaveDialog.FileName, file.errorString()));
}
