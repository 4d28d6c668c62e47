// Game records: the moves of the game so far copied as a move list, a list
// pasted from the clipboard, a game saved to and opened from a file, and the
// game in progress kept over a restart.
//
// A list or a file replaces the game only once every move of it has been
// checked with the rules from the start position; a refused one changes
// nothing. The replay then plays the moves into a new game as the game flow
// would have, but without sounds, waits or boxes: the history lines, the
// counts, the flags, the last-move mark and the take-back stacks come out as
// if the game had been played, so Undo takes back its turns. Once it is done
// the user is to move, must pass, the game is over, or the computer's turn
// starts as after any user move.

#include "ui/main_window.h"

#include "options.h"
#include "play/game_result.h"
#include "play/game_texts.h"
#include "reversi.h"
#include "text_translation.h"
#include "ui/message_boxes.h"
#include "ui/translations.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <utility>

namespace {

// Who plays which side of a replay: the user's pieces are the notation's
// dark ones whoever began.
constexpr int ReplayUserSide = -1;

}  // namespace

std::vector<TNotationMove> TfrmMain::PlayedMoves() const
{
    std::vector<TNotationMove> moves;
    for (const TTurnStep& step : m_takeBack.PlayedSteps())
        if (step.Kind == TTurnStepKind::UserMove || step.Kind == TTurnStepKind::ComputerMove)
            moves.push_back({step.Column, step.Row});
    return moves;
}

TGameRecord TfrmMain::CurrentRecord() const
{
    TGameRecord record;
    record.Size = m_reversi->Size;
    record.InitialPosition = m_gameInitPos;
    record.ComputerMovedFirst = ComputerMovedFirst;
    record.Level = m_options->Level;
    record.Date = m_today.toString(Qt::ISODate).toStdString();
    record.Moves = PlayedMoves();
    return record;
}

std::string TfrmMain::CheckRecordMoves(const TGameRecord& record) const
{
    // The rules on a board of its own: the game in play stays as it is.
    TReversi board(*m_random);
    board.SetSize(record.Size);
    board.SetInitialPosition(record.InitialPosition);
    int side = record.ComputerMovedFirst ? -ReplayUserSide : ReplayUserSide;
    for (std::size_t i = 0; i < record.Moves.size(); ++i) {
        const TNotationMove& move = record.Moves[i];
        if (!board.HasLegalMove(side))
            side = -side;  // a pass, which the list does not write
        if (!board.HasLegalMove(side))
            return refusedMove(REVERSI_TRANSLATABLE("Records", "Move %1, \"%2\", comes after the end of the game."),
                               i + 1, notationCell(move));
        if (!board.TryPlayMove(move.Column, move.Row, side))
            return refusedMove(REVERSI_TRANSLATABLE("Records", "Move %1, \"%2\", is not a legal move there."), i + 1,
                               notationCell(move));
        side = -side;
    }
    return {};
}

bool TfrmMain::ReplaceGame(const TGameRecord& record)
{
    // 1. The question a new game asks about a game in progress; the two read
    //    their answers the opposite way round.
    if (!GameOver && !FirstMoveAllowed) {
        const bool abandon = PassNeeded ? !m_messageBoxes->Confirm(gameText(PassInsteadQuestion), PassingHelpTopic)
                                        : m_messageBoxes->Confirm(gameText(BreakGameQuestion), RulesHelpTopic);
        if (!abandon) {
            CheckTurnState();
            return false;
        }
    }
    // 2. A new game on the record's board, at once: the old one is over.
    SetPassNeeded(false);
    GameOver = true;
    if (record.Size != m_reversi->Size) {
        m_options->FieldSize = record.Size;
        m_reversi->SetSize(record.Size);  // starts the new game
    } else {
        NewGame();
    }
    if (record.InitialPosition != m_gameInitPos) {
        m_gameInitPos = record.InitialPosition;
        m_reversi->SetInitialPosition(record.InitialPosition);
    }
    ReplayRecord(record);
    return true;
}

void TfrmMain::ReplayRecord(const TGameRecord& record)
{
    // 1. Who began; the computer's first move is a user turn of its own,
    //    from the fresh game.
    int side = UserSide;
    if (record.ComputerMovedFirst) {
        m_takeBack.BeginTurn(TakeSnapshot());
        ComputerMovedFirst = true;
        side = ComputerSide;
    }
    SetFirstMoveAllowed(record.Moves.empty() && !record.ComputerMovedFirst);
    const auto pass = [this, &record](int passing) {
        if (passing == UserSide) {
            m_takeBack.Record({TTurnStepKind::UserPass, 0, 0, record.Level});
            RecordMove(!ComputerMovedFirst, 0, 0, record.Level);
        } else {
            m_takeBack.Record({TTurnStepKind::ComputerNoMove, 0, 0, record.Level});
            RecordMove(ComputerMovedFirst, 0, 0, record.Level);
            LastMoveColumn = LastMoveRow = 0;
        }
    };
    // 2. Each move as the game flow plays it, a pass first where the side to
    //    move had none.
    for (const TNotationMove& move : record.Moves) {
        if (!m_reversi->HasLegalMove(side)) {
            pass(side);
            side = -side;
        }
        if (side == UserSide) {
            TGameSnapshot before = TakeSnapshot();
            before.FirstMoveAllowed = before.HistoryCounters.MovePairNumber == 0;
            m_reversi->TryPlayMove(move.Column, move.Row, side);
            m_takeBack.BeginTurn(std::move(before));
            m_takeBack.Record({TTurnStepKind::UserMove, move.Column, move.Row, record.Level});
            RecordMove(!ComputerMovedFirst, move.Column, move.Row, record.Level);
        } else {
            m_reversi->TryPlayMove(move.Column, move.Row, side);
            m_takeBack.Record({TTurnStepKind::ComputerMove, move.Column, move.Row, record.Level});
            RecordMove(ComputerMovedFirst, move.Column, move.Row, record.Level);
            // The cursor follows the computer's moves, as in play.
            CursorColumn = LastMoveColumn = move.Column;
            CursorRow = LastMoveRow = move.Row;
        }
        side = -side;
    }
    // 3. What the board shows now.
    ++m_gameGeneration;
    UpdateTakeBackCommands();
    UpdateCounts();
    ShowScore();
    ShowStatus();
    HintsVisible = true;
    SetStatusText(translatedText("Game", YourMoveText));
    RepaintGameField();
    // 4. Where the game stands: over, the computer to move (its turn starts,
    //    or it passes as in play), the user to pass, or the user to move.
    const bool userCanMove = m_reversi->HasLegalMove(UserSide);
    const bool computerCanMove = m_reversi->HasLegalMove(ComputerSide);
    if (!userCanMove && !computerCanMove) {
        // A user's move that ended the game is answered by no move, as in play.
        if (side == ComputerSide)
            m_takeBack.Record({TTurnStepKind::ComputerNoMove, 0, 0, record.Level});
        GameOver = true;
        HintsVisible = side == UserSide;  // hidden from the user's move on, as in play
        SetStatusText(translatedText("Game", GameIsOverText));
        AddHistoryLine(resultLine(ComputerCount, UserCount));
    } else if (side == ComputerSide) {
        GameOver = false;
        ComputerTurn(ComputerSide);
    } else {
        GameOver = false;
        if (!userCanMove)
            SetPassNeeded(true);
    }
    UpdateTakeBackCommands();
    CheckTurnState();
}

// Commands

void TfrmMain::mnpCopyMovesClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(moveListText(PlayedMoves())));
}

void TfrmMain::mnPasteMovesClick()
{
    if (Thinking || DeferWhileHintSearching([this] { mnPasteMovesClick(); }))
        return;
    // 1. The list must read and play from the start of the board in play.
    TGameRecord record;
    record.Size = m_reversi->Size;
    record.InitialPosition = m_options->InitPos == 1 ? 1 : 0;
    record.Level = m_options->Level;
    const TMoveListReading reading = readMoveList(QGuiApplication::clipboard()->text().toStdString(), record.Size);
    std::string error = reading.Error;
    if (error.empty()) {
        record.Moves = reading.Moves;
        error = CheckRecordMoves(record);
    }
    if (!error.empty()) {
        m_messageBoxes->ShowMessage(
            tr("The moves on the clipboard are not a game: %1").arg(QString::fromStdString(error)));
        return;
    }
    // 2. It replaces the game.
    ReplaceGame(record);
}

void TfrmMain::mnSaveGameClick()
{
    if (!GameSaveDialog.Execute(this))
        return;
    QString error;
    if (!WriteGameFile(GameSaveDialog.FileName, error))
        m_messageBoxes->ShowMessage(tr("Cannot save the game to \"%1\": %2").arg(GameSaveDialog.FileName, error));
}

void TfrmMain::mnOpenGameClick()
{
    if (Thinking || DeferWhileHintSearching([this] { mnOpenGameClick(); }))
        return;
    if (!GameOpenDialog.Execute(this))
        return;
    OpenGameFile(GameOpenDialog.FileName);
}

// Files

bool TfrmMain::WriteGameFile(const QString& fileName, QString& error) const
{
    // Written to a temporary file and renamed over the old one, so a file
    // that cannot be written stays as it was.
    QSaveFile file(fileName);
    const QByteArray bytes = QByteArray::fromStdString(gameRecordText(CurrentRecord()));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error = file.errorString();
    return false;
}

std::string TfrmMain::ReadGameFile(const QString& fileName, TGameRecord& record) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toStdString();
    // One byte more than a game may have tells a file that is too large.
    const QByteArray bytes = file.read(static_cast<qint64>(MaxGameFileBytes) + 1);
    TGameRecordReading reading = readGameRecord(bytes.toStdString(), m_options->Level);
    if (reading.Error.empty())
        reading.Error = CheckRecordMoves(reading.Record);
    record = std::move(reading.Record);
    return reading.Error;
}

bool TfrmMain::OpenGameFile(const QString& fileName)
{
    TGameRecord record;
    const std::string error = ReadGameFile(fileName, record);
    if (!error.empty()) {
        m_messageBoxes->ShowMessage(tr("Cannot open the game \"%1\": %2").arg(fileName, QString::fromStdString(error)));
        return false;
    }
    return ReplaceGame(record);
}

// Resume

QString TfrmMain::ResumeFileName() const
{
    // Beside the settings, named after them: "reversi.ini" keeps its game in "reversi.rev".
    const QFileInfo ini(QString::fromStdString(m_options->IniFileName));
    return ini.path() + QLatin1Char('/') + ini.completeBaseName() + QStringLiteral(".rev");
}

void TfrmMain::SaveResumeGame()
{
    // Only a game in progress is kept; a finished or fresh one leaves no file.
    const QString fileName = ResumeFileName();
    if (GameOver || PlayedMoves().empty()) {
        QFile::remove(fileName);
        return;
    }
    QString error;
    if (!WriteGameFile(fileName, error))
        m_messageBoxes->ShowMessage(tr("Cannot keep the game for the next start in \"%1\": %2").arg(fileName, error));
}

void TfrmMain::OfferResume()
{
    // Asked once: a No starts afresh and forgets the kept game.
    const QString fileName = ResumeFileName();
    if (!QFileInfo::exists(fileName))
        return;
    if (m_messageBoxes->Confirm(gameText(ContinueGameQuestion), RecordsHelpTopic))
        OpenGameFile(fileName);
    else
        QFile::remove(fileName);
}
