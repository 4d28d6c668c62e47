/*
 * Presents the painted board to Qt's accessibility as a table whose cells are made on demand. Qt
 * asks the factory for a board box's interface, and the table answers from the box's Reader at
 * each call, so it keeps no copy of the game. Cells hold only their square and a pointer to the
 * table, and ask it for everything else. Squares count from 1 in the Reader and in the cells' own
 * fields, but from 0 in Qt's table calls. Events for cursor moves and news pass through one
 * function, which serves the listener first and then Qt.
 */
#include "ui/board_accessible.h"

#include "play/spoken_texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include <algorithm>
#include <utility>

namespace {

class TBoardAccessible;

// One square of the board. It has no object of its own: the table makes it,
// registers it with Qt's cache and deletes it with itself.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCellAccessible(TBoardAccessible* table, int column, int row) : m_table(table), m_column(column), m_row(row) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the table cell part lies at another address than
        // the object, and the caller gets a bare void pointer that nothing adjusts later.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Qt counts from 0, the square from 1: column D is stored as 4 and reported as 3.
    int columnIndex() const override { return m_column - 1; }
    int rowIndex() const override { return m_row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TBoardAccessible* m_table;
    int m_column;
    int m_row;
};

// The board box as a table of its cells, row by row from the top.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(TBoardBox* box) : QAccessibleWidget(box, QAccessible::Table) {}
    ~TBoardAccessible() override
    {
        // The cells point back to this table, so they must go with it. Deleting by id also removes
        // them from Qt's cache.
        for (QAccessible::Id id : std::as_const(m_cellIds))
            QAccessible::deleteAccessibleInterface(id);
    }
    TBoardAccessible(const TBoardAccessible&) = delete;
    TBoardAccessible& operator=(const TBoardAccessible&) = delete;

    QWidget* box() const { return widget(); }
    // The cast holds because the constructor accepts nothing but a TBoardBox.
    const TBoardReader& reader() const { return static_cast<TBoardBox*>(widget())->Reader; }
    // An unset Size or a negative side counts as 0, which gives a table without rows, columns or
    // children.
    int side() const { return reader().Size ? std::max(reader().Size(), 0) : 0; }
    bool onBoard(int column, int row) const
    {
        const int n = side();
        return column >= 1 && column <= n && row >= 1 && row <= n;
    }

    // Cells are made on first use and kept for their square; a square that
    // a smaller board no longer has is not handed out.
    QAccessibleInterface* cell(int column, int row) const
    {
        if (!onBoard(column, row))
            return nullptr;
        // The key uses a fixed stride instead of the current side, so a square keeps its key when
        // the board changes size. D3 is (3 - 1) * 1000 + (4 - 1) = 2003 on a board of 8 and on one
        // of 10.
        const int key = (row - 1) * MaxKeySide + (column - 1);
        auto found = m_cellIds.constFind(key);
        if (found != m_cellIds.constEnd())
            return QAccessible::accessibleInterface(*found);
        // The const_cast is needed because Qt's query methods are const while a cell hands its
        // table out as a non-const parent.
        auto* made = new TCellAccessible(const_cast<TBoardAccessible*>(this), column, row);
        // Registering gives the cell to Qt's cache; the id kept here is what finds it again and
        // what the destructor deletes.
        m_cellIds.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    QAccessibleInterface* child(int index) const override
    {
        const int n = side();
        // Children run row by row. On a board of 8, index 19 gives column 19 % 8 + 1 = 4 and row
        // 19 / 8 + 1 = 3, which is D3.
        return n > 0 && index >= 0 && index < n * n ? cell(index % n + 1, index / n + 1) : nullptr;
    }
    int childCount() const override { return side() * side(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* c = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Interfaces that are no table cells, and cells of another table, are not children of this
        // one.
        if (!c || child->parent() != this)
            return -1;
        // The inverse of child(): D3 on a board of 8 is 2 * 8 + 3 = 19.
        return c->rowIndex() * side() + c->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates, while CellRect answers in the box's. Each cell's
        // rectangle is tried in turn, so the layout is not worked out a second time here; a point
        // outside them all, as on the frame, finds no cell.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const int n = side();
        for (int row = 1; row <= n; ++row)
            for (int column = 1; column <= n; ++column)
                if (reader().CellRect(column, row).contains(at))
                    return cell(column, row);
        return nullptr;
    }
    // A cursor outside the board gives null, through the bounds check in cell().
    QAccessibleInterface* focusChild() const override { return cell(reader().CursorColumn(), reader().CursorRow()); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Both the order and the base change here: Qt's row 2, column 3 becomes cell(4, 3), which is
    // D3.
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(column + 1, row + 1); }
    // The cursor's cell doubles as the selection, so there is at most one selected cell, and whole
    // rows or columns are never selected.
    int selectedCellCount() const override { return focusChild() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QAccessibleInterface* cursor = focusChild();
        return cursor ? QList<QAccessibleInterface*>{cursor} : QList<QAccessibleInterface*>{};
    }
    // Column 0 is "A" and column 3 is "D"; a board of 24 ends at "X", still within the alphabet.
    QString columnDescription(int column) const override { return QString(QChar(u'A' + column)); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return side(); }
    int rowCount() const override { return side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    static constexpr int MaxKeySide = 1000;  // far above any board side
    mutable QHash<int, QAccessible::Id> m_cellIds;
};

bool TCellAccessible::isValid() const
{
    // A cell made for a larger board stays registered after the board shrinks. It turns invalid
    // then, and becomes valid again if its square returns.
    return m_table->isValid() && m_table->onBoard(m_column, m_row);
}

QWindow* TCellAccessible::window() const
{
    return m_table->window();
}

QAccessibleInterface* TCellAccessible::parent() const
{
    return m_table;
}

QAccessibleInterface* TCellAccessible::table() const
{
    return m_table;
}

QString TCellAccessible::text(QAccessible::Text t) const
{
    // Only the name is supplied. The validity check comes before the Reader is asked about a
    // square that the board may no longer have.
    if (t != QAccessible::Name || !isValid())
        return {};
    const TBoardReader& r = m_table->reader();
    return QString::fromStdString(
        cellSpokenText(m_column, m_row, r.Cell(m_column, m_row), r.IsUserMoveLegal(m_column, m_row)));
}

QRect TCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QWidget* box = m_table->box();
    const QRect local = m_table->reader().CellRect(m_column, m_row);
    // Only the corner needs mapping to the screen; the size stays the same.
    return QRect(box->mapToGlobal(local.topLeft()), local.size());
}

bool TCellAccessible::isSelected() const
{
    const TBoardReader& r = m_table->reader();
    return isValid() && r.CursorColumn() == m_column && r.CursorRow() == m_row;
}

QAccessible::State TCellAccessible::state() const
{
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    s.readOnly = true;
    // An invalid cell returns early, without asking for the cursor or the window.
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const bool cursor = isSelected();
    // Focus also needs the board's window to be active. While another window is in front, the
    // cursor's cell stays selected but is not focused.
    s.focused = cursor && m_table->box()->window()->isActiveWindow();
    s.selected = cursor;
    return s;
}

// Returns a reference to the one stored listener, so the same function serves for reading and for
// replacing it.
std::function<void(QAccessibleEvent*)>& eventListener()
{
    static std::function<void(QAccessibleEvent*)> listener;
    return listener;
}

// Qt itself sends some events (a new description); toQt is false for those.
void send(QAccessibleEvent& event, bool toQt = true)
{
    // The listener is called even when toQt is false, and before Qt gets the event.
    if (eventListener())
        eventListener()(&event);
    if (toQt)
        QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* boardFactory(const QString&, QObject* object)
{
    // The object's type is tested, not the class name passed in: TBoardBox has no Q_OBJECT, so Qt
    // does not know it by its own name. Null leaves other objects to Qt's other factories.
    if (auto* box = dynamic_cast<TBoardBox*>(object))
        return new TBoardAccessible(box);
    return nullptr;
}

}  // namespace

void installBoardAccessibility()
{
    // The static's initializer runs on the first call only, so the factory is not installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}

void reportBoardCursor(TBoardBox* board)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    QAccessibleInterface* cursor = table ? table->focusChild() : nullptr;
    // Without an interface, or with the cursor off the board, there is no cell to report.
    if (!cursor)
        return;
    QAccessibleEvent event(board, QAccessible::Focus);
    // The event belongs to the box; the child index directs it to the cursor's cell, 19 for D3 on
    // a board of 8.
    event.setChild(table->indexOfChild(cursor));
    send(event);
}

void announceOnBoard(TBoardBox* board, const QString& text)
{
    // A new description sends its own event; the same news twice (two
    // passes in a row) is still news, so then the event is sent here.
    const bool same = board->accessibleDescription() == text;
    // The comparison has to come before this line. Afterwards the two texts would be equal each
    // time, and Qt would get every change twice.
    board->setAccessibleDescription(text);
    QAccessibleEvent event(board, QAccessible::DescriptionChanged);
    send(event, same);
}

void setBoardEventListener(std::function<void(QAccessibleEvent*)> listener)
{
    // An empty function switches listening off, since send() tests it before the call.
    eventListener() = std::move(listener);
}
