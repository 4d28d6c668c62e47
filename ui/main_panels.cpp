// The main window's panels: the board on the left, the right column with the
// score panel over the history, the splitters between them; showing and
// hiding them by the settings, and the square board.

#include "ui/main_window.h"

#include "options.h"
#include "ui/board_accessible.h"
#include "ui/board_layout.h"
#include "ui/event_widgets.h"
#include "ui/splitter.h"
#include "ui/window_fit.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int DesignWidth = 564, DesignHeight = 430;
constexpr int RightWidth = 200, RightMaxWidth = 280;
constexpr int ScoreHeight = 225, ScoreMinimum = 200;
constexpr int SplitterWidth = 2;

QFrame* panel(QWidget* parent, int border)
{
    auto* frame = new QFrame(parent);
    frame->setContentsMargins(border, border, border, border);
    return frame;
}

// A panel's pop-up menu on a right click anywhere in it.
void popupOn(QWidget* widget, QMenu* menu)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [widget, menu](const QPoint& at) { menu->popup(widget->mapToGlobal(at)); });
}

}  // namespace

void TfrmMain::createPanels()
{
    resize(DesignWidth, DesignHeight);
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    // The board fills what the right column leaves; while it is kept square
    // it stays square in the middle of its panel whatever size the panel has.
    panGameField = panel(central, 5);
    panGameField->setMinimumSize(240, 240);
    auto* fieldLayout = new TBoardLayout(panGameField, [this] { return m_options && m_options->Square; });
    pbGameField = new TBoardBox(panGameField);
    pbGameField->OnPaint = [this](QPainter& p) { pbGameFieldPaint(p); };
    pbGameField->ClicksInDevicePixels = true;
    pbGameField->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        pbGameFieldMouseDown(b, m, x, y);
    };
    pbGameField->OnResize = [this] {
        if (m_options)
            UpdateFieldLayout();
    };
    fieldLayout->addWidget(pbGameField);
    popupOn(panGameField, FieldPopupMenu);

    // The right column keeps its width while it is hidden, so it comes back as it went.
    panRight = new QWidget(central);
    panRight->setFixedWidth(RightWidth);
    auto* rightLayout = new QVBoxLayout(panRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);

    createScorePanel(panRight);
    panScore->setFixedHeight(ScoreHeight);
    popupOn(panScore, ScorePopupMenu);

    panHistory = panel(panRight, 5);
    panHistory->setMinimumWidth(150);
    // The history takes what the score panel leaves and gives way to the
    // square board: its height has no minimum, so it never holds the window up.
    panHistory->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    panHistory->setToolTip(tr("History panel"));
    popupOn(panHistory, HistoryPopupMenu);
    auto* historyLayout = new QVBoxLayout(panHistory);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->setSpacing(2);
    Label2 = new QLabel(tr("Game move history"), panHistory);
    historyLayout->addWidget(Label2);
    memHistory = new QPlainTextEdit(panHistory);
    memHistory->setReadOnly(true);
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(15);
    courier.setStyleHint(QFont::TypeWriter);
    memHistory->setFont(courier);
    memHistory->setLineWrapMode(QPlainTextEdit::NoWrap);
    memHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memHistory->setFocusPolicy(Qt::ClickFocus);
    popupOn(memHistory, HistoryPopupMenu);
    historyLayout->addWidget(memHistory);

    // Splitter1 between the board and the column; Splitter2 between the score
    // panel and the history. Both are 2 pixels thick and resize live.
    Splitter1 = new TSplitter(Qt::Horizontal, panRight, TSplitter::PanelAfter, panGameField, ScoreMinimum,
                              RightMaxWidth, central);
    Splitter1->OnMoved = [this] { Splitter1Moved(); };
    Splitter2 = new TSplitter(Qt::Vertical, panScore, TSplitter::PanelBefore, panHistory, ScoreMinimum, QWIDGETSIZE_MAX,
                              panRight);

    columns->addWidget(panGameField, 1);
    columns->addWidget(Splitter1);
    columns->addWidget(panRight);
    rightLayout->addWidget(panScore);
    rightLayout->addWidget(Splitter2);
    rightLayout->addWidget(panHistory, 1);
    setCentralWidget(central);
}

void TfrmMain::layOutPanels()
{
    // Sizes are read before the window is first shown too (the square board,
    // the right column's width), so the layouts are brought up to date first.
    for (QLayout* l : {panRight->layout(), panGameField->layout(), centralWidget()->layout(), layout()})
        l->invalidate();
    layout()->activate();
    centralWidget()->layout()->activate();
    panRight->layout()->activate();
    panGameField->layout()->activate();
}

void TfrmMain::ApplyOptions()
{
    // 1. The status line.
    ShowStatus();
    // 2. Hints follow ToolTips (the event filter asks the setting).
    // 3. Flat toolbar buttons, with borders only under the mouse.
    for (QAction* action : ToolBar1->actions())
        if (auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(action)))
            button->setAutoRaise(m_options->FlatButtons);
    // 4. The panels.
    UpdatePanels();
    // 5. The checks of the cell marks, the last-move mark and the animation.
    mnCellMarks->setChecked(m_options->CellMarks);
    mnShowLastMove->setChecked(m_options->ShowLastMove);
    mnAnimateMoves->setChecked(m_options->AnimateMoves);
    mnShowMoveValues->setChecked(m_options->ShowMoveValues);
    // 6. New cell metrics and piece images.
    UpdateFieldLayout();
}

void TfrmMain::UpdatePanels()
{
    const TOptions& o = *m_options;
    layOutPanels();
    const int column = Splitter1->width() + panRight->width();
    // 1. The right column comes and goes with the window's width, so the
    //    board keeps its size; where the screen has no room for the wider
    //    window, or the window manager holds the size, the board gives or
    //    takes the room instead.
    const bool wanted = o.ScorePanel || o.HistoryPanel;
    if (wanted == panRight->isHidden()) {
        const int target = width() + (wanted ? column : -column);
        Splitter1->setVisible(wanted);
        panRight->setVisible(wanted);
        layOutPanels();  // the window's minimum width follows the column at once
        if (!sizeHeldByWindowManager())
            resize(fittedWindowWidth(target, frameGeometry(), width(), freeScreenArea()), height());
    }
    // 2. Toolbar and status bar.
    mnToolbar->setChecked(o.ToolBar);
    ToolBar1->setVisible(o.ToolBar);
    mnStatusbar->setChecked(o.StatusBar);
    statusBar()->setVisible(o.StatusBar);
    // 3. The history's check marks.
    for (QAction* history : {mnHistory, mnpHistory1, mnpHistory2, mnpHistory3})
        history->setChecked(o.HistoryPanel);
    // 4. A returning history brings the score panel back at its minimum height.
    if (o.HistoryPanel && panHistory->isHidden()) {
        panScore->hide();
        Splitter2->SetPanelSize(1);
    }
    // 5. The history; without it the score panel fills the column.
    panHistory->setVisible(o.HistoryPanel);
    if (!o.HistoryPanel) {
        panScore->setMinimumHeight(ScoreMinimum);
        panScore->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // 6. The splitter between them shows only with both.
    Splitter2->setVisible(o.ScorePanel && o.HistoryPanel);
    // 7. The score panel and its check marks.
    panScore->setVisible(o.ScorePanel);
    for (QAction* score : {mnScore, mnpScore1, mnpScore2, mnpScore3})
        score->setChecked(o.ScorePanel);
    // 8. The New Game button at the bottom of the score panel.
    panButtons->setVisible(o.ButtonPanel);
    // 9. The square board.
    SquareGameField();
}

void TfrmMain::SquareGameField()
{
    layOutPanels();  // the board is laid square in its panel, or fills it
    if (!m_options->Square)
        return;
    if (sizeHeldByWindowManager()) {
        m_sizeWasHeld = true;
        return;
    }
    // Back from maximised, full screen or tiled, the window manager gives
    // back the window's earlier size, which was square already. The window
    // hears of its new size before its new place, so a height worked out now
    // could reach past the screen.
    if (std::exchange(m_sizeWasHeld, false))
        return;
    const int wanted = panGameField->width() + height() - panGameField->height();
    const int h = fittedWindowHeight(wanted, frameGeometry(), height(), freeScreenArea());
    if (h == height())
        return;
    // A window manager that keeps its own height puts the window back where
    // it was; asking again would only start the same exchange once more.
    if (size() == m_squaredFrom && h == m_squaredHeight)
        return;
    m_squaredFrom = size();
    m_squaredHeight = h;
    resize(width(), h);
}

bool TfrmMain::sizeHeldByWindowManager() const
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return true;
    // Tiled beside another window or maximised only vertically, unless the
    // square rule itself made the window that tall.
    return height() != m_squaredHeight && fillsFreeHeight(frameGeometry(), freeScreenArea());
}

QRect TfrmMain::freeScreenArea() const
{
    const QScreen* s = screen();
    return s ? s->availableGeometry() : QRect();
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Back from maximised or full screen the window may have its normal size
    // before it hears of the change; the square rule runs again then.
    if (event->type() == QEvent::WindowStateChange && m_options)
        FormResize();
    // A new palette, the application's or the window's: the score panel's
    // texts follow whether it is dark.
    if (event->type() == QEvent::PaletteChange && Label1)
        applyDesignTextColors();
}

void TfrmMain::FormResize()
{
    if (!m_options)
        return;  // still being built
    SquareGameField();
    UpdateFieldLayout();
}

void TfrmMain::Splitter1Moved()
{
    SquareGameField();
}

void TfrmMain::mnToolbarClick()
{
    m_options->ToolBar = !m_options->ToolBar;
    UpdatePanels();
}

void TfrmMain::mnStatusbarClick()
{
    m_options->StatusBar = !m_options->StatusBar;
    UpdatePanels();
}

void TfrmMain::mnScoreClick()
{
    m_options->ScorePanel = !m_options->ScorePanel;
    UpdatePanels();
}

void TfrmMain::mnHistoryClick()
{
    m_options->HistoryPanel = !m_options->HistoryPanel;
    UpdatePanels();
}

void TfrmMain::mnCellMarksClick()
{
    m_options->CellMarks = !m_options->CellMarks;
    mnCellMarks->setChecked(m_options->CellMarks);
    RepaintGameField();
}

void TfrmMain::mnShowLastMoveClick()
{
    m_options->ShowLastMove = !m_options->ShowLastMove;
    mnShowLastMove->setChecked(m_options->ShowLastMove);
    RepaintGameField();
}

// The board reads the switch when a move captures pieces.
void TfrmMain::mnAnimateMovesClick()
{
    m_options->AnimateMoves = !m_options->AnimateMoves;
    mnAnimateMoves->setChecked(m_options->AnimateMoves);
}

void TfrmMain::ChangeMoveHint()
{
    m_options->SetMoveHint(!m_options->MoveHint);
}

void TfrmMain::ChangeSound()
{
    m_options->SetSound(!m_options->SoundOn);
}
