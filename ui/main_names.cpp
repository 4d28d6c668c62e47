// Every command and control of the main window carries the name of its
// field as its object name, so that tests and tools find any of them with
// findChild, also those the window keeps to itself.

#include "ui/main_window.h"

#include "ui/event_widgets.h"
#include "ui/splitter.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <utility>

// Runs after createPanels, once the actions, menus, toolbar and panels exist. The table copies
// each pointer as it stands, and the loop uses it without a null check, so a field listed here
// must be set before this call. A new command or control gets its name only when a line for it is
// added.
void TfrmMain::nameControls()
{
// The # turns the field's own spelling into the text, so mnUndo is named "mnUndo" and renaming a
// field also changes the name findChild has to ask for. Converting each field to QObject* needs
// its full class definition, so a control of a new class needs that class's header included above.
#define REVERSI_NAMED(field) std::pair<QObject*, const char*>(field, #field)
    // One control a line, however long the list grows.
    // clang-format off
    const std::pair<QObject*, const char*> controls[] = {
        REVERSI_NAMED(mnNewGame),
        REVERSI_NAMED(mnFirstMove),
        REVERSI_NAMED(mnPass),
        REVERSI_NAMED(mnpPass),
        REVERSI_NAMED(mnHint),
        REVERSI_NAMED(mnPasteMoves),
        REVERSI_NAMED(mnSaveGame),
        REVERSI_NAMED(mnOpenGame),
        REVERSI_NAMED(mnLevelUp),
        REVERSI_NAMED(mnLevelDown),
        REVERSI_NAMED(mnFieldSizeClassic),
        REVERSI_NAMED(mnFieldSizeUp),
        REVERSI_NAMED(mnFieldSizeDown),
        REVERSI_NAMED(mnMoveHint),
        REVERSI_NAMED(mnSound),
        REVERSI_NAMED(mnpCopyHistory),
        REVERSI_NAMED(mnpCopyMoves),
        REVERSI_NAMED(mnpSaveHistory),
        REVERSI_NAMED(mnUndo),
        REVERSI_NAMED(mnRedo),
        REVERSI_NAMED(mnExit),
        REVERSI_NAMED(mnToolbar),
        REVERSI_NAMED(mnStatusbar),
        REVERSI_NAMED(mnScore),
        REVERSI_NAMED(mnHistory),
        REVERSI_NAMED(mnCellMarks),
        REVERSI_NAMED(mnShowLastMove),
        REVERSI_NAMED(mnAnimateMoves),
        REVERSI_NAMED(mnShowMoveValues),
        REVERSI_NAMED(mnOptions),
        REVERSI_NAMED(mnHContents),
        REVERSI_NAMED(mnHRules),
        REVERSI_NAMED(mnHAdvice),
        REVERSI_NAMED(mnAbout),
        REVERSI_NAMED(mnpScore1),
        REVERSI_NAMED(mnpHistory1),
        REVERSI_NAMED(mnpScore2),
        REVERSI_NAMED(mnpHistory2),
        REVERSI_NAMED(mnpScore3),
        REVERSI_NAMED(mnpHistory3),
        REVERSI_NAMED(mnFieldSize),
        REVERSI_NAMED(ToolBar1),
        REVERSI_NAMED(FieldPopupMenu),
        REVERSI_NAMED(ScorePopupMenu),
        REVERSI_NAMED(HistoryPopupMenu),
        REVERSI_NAMED(Splitter1),
        REVERSI_NAMED(panRight),
        REVERSI_NAMED(Splitter2),
        REVERSI_NAMED(panHistory),
        REVERSI_NAMED(Label2),
        REVERSI_NAMED(panGameField),
        REVERSI_NAMED(pbGameField),
        REVERSI_NAMED(panScore),
        REVERSI_NAMED(Label1),
        REVERSI_NAMED(pbScore),
        REVERSI_NAMED(panNumbers),
        REVERSI_NAMED(lblPlayer1),
        REVERSI_NAMED(lblColon),
        REVERSI_NAMED(lblPlayer2),
        REVERSI_NAMED(lblPlayer1Name),
        REVERSI_NAMED(lblPlayer2Name),
        REVERSI_NAMED(panButtons),
        REVERSI_NAMED(btnNewGame),
        REVERSI_NAMED(pbLeftSmile),
        REVERSI_NAMED(SpeedButton1),
        REVERSI_NAMED(memHistory),
    };
    // clang-format on
#undef REVERSI_NAMED
    // The const covers the pointers in the table, not the objects, so they can still be named.
    // setObjectName keeps its own QString, and nothing refers to the table afterwards. Since
    // findChild searches children of children too, it also reaches mnFieldSize, which belongs to
    // the Options menu and not directly to the window.
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
}
