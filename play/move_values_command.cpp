// The values of the user's moves: with ShowMoveValues on, whenever the user is
// to move, the engine values every legal move of the user at the level the
// computer plays (but at least 2), each to the full, between turns. It runs
// like the hint's search: the window stays usable, a new game, a size change,
// exit or taking back stop it, and a move or a command that would start a
// computer turn stops it and runs once it has returned. The two share the one
// search between turns: a hint asked during the analysis stops it, is found,
// and the analysis then goes on. Each value shows as soon as it is known;
// the search makes no random draws, so the game's draws are untouched.

#include "ui/main_window.h"

#include "options.h"
#include "play/game_texts.h"
#include "reversi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Below this level the computer does not look ahead; the values are those
// of this level.
constexpr int LowestValuesLevel = 2;

}  // namespace

void TfrmMain::mnShowMoveValuesClick()
{
    m_options->ShowMoveValues = !m_options->ShowMoveValues;
    mnShowMoveValues->setChecked(m_options->ShowMoveValues);
    if (!m_options->ShowMoveValues && Analysing)
        StopRequested = true;
    RepaintGameField();
    ScheduleAnalysis();
}

std::vector<TCellValue> TfrmMain::ShownMoveValues() const
{
    if (!m_options->ShowMoveValues || !HintsVisible || Thinking || GameOver || PassNeeded || m_valuesSide != UserSide ||
        m_valuesLevel != std::max(m_options->Level, LowestValuesLevel) || m_valuesCells != BoardCells())
        return {};
    return m_moveValues;
}

void TfrmMain::ScheduleAnalysis()
{
    if (m_analysisScheduled)
        return;
    m_analysisScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_analysisScheduled = false;
        RunAnalysis();
    });
}

void TfrmMain::RunAnalysis()
{
    // 1. Only with the switch on, between turns, for a user who has a move;
    //    nothing when every value of this position is known.
    if (!m_options->ShowMoveValues || Thinking || HintSearching || Analysing || GameOver || PassNeeded ||
        !HintsVisible || m_reversi->Size <= 0)
        return;
    //    Not under a box that asks or a dialog: their answer would wait for
    //    the search. A little later instead.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(200, this, [this] { ScheduleAnalysis(); });
        return;
    }
    const int level = std::max(m_options->Level, LowestValuesLevel);
    const std::vector<int> cells = BoardCells();
    const bool samePosition = m_valuesSide == UserSide && m_valuesLevel == level && m_valuesCells == cells;
    if (samePosition && m_valuesComplete)
        return;
    if (!samePosition) {
        m_moveValues.clear();
        m_valuesCells = cells;
        m_valuesSide = UserSide;
        m_valuesLevel = level;
    }
    // 2. The search, each value shown as it comes, the share done in the
    //    status line; what the line said before comes back at the end.
    const QString before = m_statusPanels[0]->text();
    Analysing = true;
    StopRequested = false;
    m_hintAfterAnalysis = false;
    SetStatusText(analysingText(0));
    statusBar()->repaint();
    m_reversi->MoveValues(level, UserSide, [this, level](const TRootValue& v, int done, int legal) {
        const auto known = std::find_if(m_moveValues.begin(), m_moveValues.end(),
                                        [&](const TCellValue& c) { return c.Column == v.Column && c.Row == v.Row; });
        if (known != m_moveValues.end())
            known->Value = v.Value;
        else
            m_moveValues.push_back(TCellValue{v.Column, v.Row, v.Value});
        SetStatusText(analysingText(done * 100 / legal));
        // A change of level or of the switch makes these values old.
        if (std::max(m_options->Level, LowestValuesLevel) != level || !m_options->ShowMoveValues)
            StopRequested = true;
        RepaintGameField();
    });
    Analysing = false;
    // 3. Unless it was stopped, all values are known. The status line shows
    //    what it did before, unless a command that ran meanwhile wrote its own.
    m_valuesComplete = !StopRequested;
    const QString analysing = QString::fromStdString(analysingText(0)).chopped(2);  // without "0%"
    if (m_statusPanels[0]->text().startsWith(analysing))
        m_statusPanels[0]->setText(before);
    CheckTurnState();
    // 4. The command that stopped it; a hint asked meanwhile, after which the
    //    analysis goes on; or, where the level or switch changed, a new look.
    if (std::function<void()> next = std::exchange(m_afterHint, nullptr)) {
        m_hintAfterAnalysis = false;
        next();
    } else if (std::exchange(m_hintAfterAnalysis, false)) {
        mnHintClick();
    } else {
        ScheduleAnalysis();
    }
}
