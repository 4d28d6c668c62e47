// The main window for assistive technology such as a screen reader: the
// board as a table of cells read from the game, the game's news announced on
// it, the keyboard cursor as the focused cell, and a name for every control,
// the counts of the score panel included.

#include "ui/main_window.h"

#include "options.h"
#include "play/spoken_texts.h"
#include "reversi.h"
#include "ui/accessible_names.h"
#include "ui/board_accessible.h"

#include <QLabel>
#include <QPlainTextEdit>

TBoardBox* TfrmMain::boardBox() const
{
    return static_cast<TBoardBox*>(pbGameField);
}

void TfrmMain::describeControls()
{
    installBoardAccessibility();
    TBoardReader& reader = boardBox()->Reader;
    reader.Size = [this] { return m_reversi ? m_reversi->Size : 0; };
    reader.Cell = [this](int c, int r) { return m_reversi->GetCell(c, r); };
    reader.IsUserMoveLegal = [this](int c, int r) { return m_reversi->IsLegalMove(c, r, UserSide); };
    reader.CellRect = [this](int c, int r) {
        TFieldLayout f = Field;
        f.N = m_reversi->Size;
        const TPixelPoint o = cellOrigin(f, c, r);
        return QRect(o.X, o.Y, f.CellWidth, f.CellHeight);
    };
    reader.CursorColumn = [this] { return CursorColumn; };
    reader.CursorRow = [this] { return CursorRow; };
    pbGameField->setAccessibleName(tr("Game field"));

    // The history is named by its title; the chart and the face by what they are.
    Label2->setBuddy(memHistory);
    pbScore->setAccessibleName(tr("Score chart"));
    pbLeftSmile->setAccessibleName(tr("Face"));
    nameControlsByHints(this);
}

void TfrmMain::Announce(const std::string& text)
{
    announceOnBoard(boardBox(), QString::fromStdString(text));
}

void TfrmMain::ReportCursorCell()
{
    reportBoardCursor(boardBox());
}

void TfrmMain::nameCounts()
{
    lblPlayer1->setAccessibleName(QString::fromStdString(countSpokenText(true, m_reversi->CountCells(ComputerSide))));
    lblPlayer2->setAccessibleName(QString::fromStdString(countSpokenText(false, m_reversi->CountCells(UserSide))));
}
