#pragma once
// The board as assistive technology sees it. The board is one painted box;
// for a screen reader it is a table with a cell for every square, named by
// the square and what it holds ("D3, empty, a legal move", "E4, your
// piece"), and the keyboard cursor's square is the focused cell. The box's
// description carries the game's latest news ("Computer: C4"), and every
// change of it is sent as an event, so a screen reader speaks it.

#include "ui/event_widgets.h"

#include <QRect>
#include <QString>

#include <functional>

class QAccessibleEvent;

// What the table reads from the game, all counted from 1.
struct TBoardReader {
    std::function<int()> Size;          // the board's side; below 1: no board yet
    std::function<int(int, int)> Cell;  // a cell's piece value
    std::function<bool(int, int)> IsUserMoveLegal;
    std::function<QRect(int, int)> CellRect;  // a cell in the box's coordinates
    std::function<int()> CursorColumn;
    std::function<int()> CursorRow;
};

// The board's paint box, with what its table reads.
class TBoardBox : public TPaintBox {
public:
    explicit TBoardBox(QWidget* parent) : TPaintBox(parent) {}
    TBoardReader Reader;
};

// Makes the table the interface of every board box; once per program is
// enough, further calls do nothing.
void installBoardAccessibility();

// The cursor's cell has become the focused cell: tells assistive technology.
void reportBoardCursor(TBoardBox* board);

// The board's news for a screen reader: the description changes and says so.
void announceOnBoard(TBoardBox* board, const QString& text);

// Each event the board sends goes to Qt's accessibility, which hands it to a
// listening screen reader and drops it while none listens; a listener set
// here hears every one of them, listening or not (a log, or a test).
void setBoardEventListener(std::function<void(QAccessibleEvent*)> listener);
