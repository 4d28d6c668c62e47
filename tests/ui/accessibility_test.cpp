// The window through Qt's accessibility interfaces, as a screen reader sees
// it: the board as a table of named cells, the keyboard cursor as the
// focused cell, the computer's moves, passes and the end of a game announced
// on the board, the score panel's counts and a name for every control of the
// main window and the Preferences dialog.

#include "window_fixture.h"

#include "play/history_lines.h"
#include "reversi.h"
#include "ui/about_box.h"
#include "ui/board_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

namespace {

// What the board told assistive technology: each event with the name or
// description of what it is about, read while the event is delivered. (Qt
// drops the events where no screen reader listens, as under the offscreen
// platform, so the board's own listener hears them.)
struct THeard {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
    QString Name;
    QString Description;
};

std::vector<THeard>* heard = nullptr;

void recordEvent(QAccessibleEvent* event)
{
    if (!heard)
        return;
    QAccessibleInterface* about = event->accessibleInterface();
    heard->push_back({event->type(), event->object(), event->child(),
                      about ? about->text(QAccessible::Name) : QString(),
                      about ? about->text(QAccessible::Description) : QString()});
}

class TAccessibilityTest : public TWindowTest {
protected:
    void SetUp() override
    {
        heard = &Heard;
        setBoardEventListener(recordEvent);
    }
    void TearDown() override
    {
        setBoardEventListener({});
        heard = nullptr;
    }

    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(Window->pbGameField); }
    std::string CellText(int column, int row)
    {
        QAccessibleInterface* cell = Board()->tableInterface()->cellAt(row - 1, column - 1);
        return cell ? cell->text(QAccessible::Name).toStdString() : "(none)";
    }
    // The events of one type about the board or one of its cells, in order.
    std::vector<THeard> HeardOnBoard(QAccessible::Event type) const
    {
        std::vector<THeard> found;
        for (const THeard& h : Heard)
            if (h.Type == type && h.Object == Window->pbGameField)
                found.push_back(h);
        return found;
    }

    std::vector<THeard> Heard;
};

struct TCellRow {
    int Column, Row;
    const char* Text;
};

TEST_F(TAccessibilityTest, TheBoardIsATableOfNamedCells)
{
    Start();
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Game field");
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(board->childCount(), 16);

    // The start position: the user (O) may play A2, B1, C4 and D3.
    SetBoard({"....", ".XO.", ".OX.", "...."});
    const TCellRow cells[] = {
        {1, 2, "A2, empty, a legal move"}, {4, 3, "D3, empty, a legal move"},  {1, 1, "A1, empty"}, {4, 4, "D4, empty"},
        {3, 2, "C2, your piece"},          {2, 2, "B2, the computer's piece"},
    };
    for (const TCellRow& c : cells)
        EXPECT_EQ(CellText(c.Column, c.Row), c.Text);

    // Each cell is the table's child at its place, row by row, and knows it.
    for (int index : {0, 6, 15}) {
        QAccessibleInterface* cell = board->child(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), index);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), index / 4);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), index % 4);
        // Where the cell is on the screen, the board finds it again.
        const QRect at = cell->rect();
        EXPECT_FALSE(at.isEmpty());
        EXPECT_EQ(board->childAt(at.center().x(), at.center().y()), cell) << index;
    }

    // A bigger board has more cells, named as far as X24.
    Window->ChangeFieldSize(24);
    EXPECT_EQ(table->rowCount(), 24);
    EXPECT_EQ(board->childCount(), 24 * 24);
    EXPECT_EQ(CellText(24, 24), "X24, empty");
    // Back at a small board, a cell it no longer has is gone.
    Window->ChangeFieldSize(4);
    EXPECT_EQ(table->cellAt(10, 10), nullptr);
    EXPECT_EQ(board->child(16), nullptr);
}

TEST_F(TAccessibilityTest, TheCursorIsTheFocusedCellAndItsMovesAreReported)
{
    Start();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    EXPECT_EQ(Board()->focusChild()->text(QAccessible::Name), "B2, the computer's piece");

    Heard.clear();
    QTest::keyClick(Window.get(), Qt::Key_Right);  // B2 to C2
    QTest::keyClick(Window.get(), Qt::Key_Down);   // C2 to C3
    QTest::keyClick(Window.get(), Qt::Key_Down);   // C3 to C4
    const std::vector<THeard> focus = HeardOnBoard(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 3u);
    EXPECT_EQ(focus[0].Name, "C2, your piece");
    EXPECT_EQ(focus[1].Name, "C3, the computer's piece");
    EXPECT_EQ(focus[2].Name, "C4, empty, a legal move");
    EXPECT_EQ(focus[2].Child, 3 * 4 + 2);
    EXPECT_TRUE(Board()->child(focus[2].Child)->tableCellInterface()->isSelected());
    EXPECT_FALSE(Board()->child(0)->tableCellInterface()->isSelected());
}

TEST_F(TAccessibilityTest, MovesPassesAndTheEndAreAnnouncedOnTheBoard)
{
    Start();
    Heard.clear();
    Window->UserMove(3, 4);  // C4, and the computer's reply
    const std::vector<THeard> news = HeardOnBoard(QAccessible::DescriptionChanged);
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].Description, "You: C4");
    const std::string reply = CellName(Window->GetLastMoveColumn(), Window->GetLastMoveRow());
    EXPECT_EQ(news[1].Description.toStdString(), "Computer: " + reply);
    // The cursor went to the reply, and the reader hears the cell it is on.
    const std::vector<THeard> focus = HeardOnBoard(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().Name.toStdString(), reply + ", the computer's piece");
    EXPECT_EQ(Status(0), "Your move.");

    // Undo takes both back and says so; the cursor is back where it was.
    Heard.clear();
    Window->mnUndo->trigger();
    const std::vector<THeard> undone = HeardOnBoard(QAccessible::DescriptionChanged);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].Description, "Move taken back.");
    const std::vector<THeard> back = HeardOnBoard(QAccessible::Focus);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Name, "B2, the computer's piece");
}

// The news of a whole game: the texts of the board's description changes.
TEST_F(TAccessibilityTest, PassesAndTheEndAreAnnouncedInTheirOrder)
{
    Start();
    // The computer's only move D4 leaves the user no move; after each of the
    // user's passes the computer moves, and after its last the game is over.
    SetBoard({".XXX", ".X..", ".O.O", ".XO."});
    Heard.clear();
    Window->mnFirstMove->trigger();
    Window->mnPass->trigger();
    Window->mnpPass->trigger();
    QStringList news;
    for (const THeard& h : HeardOnBoard(QAccessible::DescriptionChanged))
        news << h.Description;
    EXPECT_EQ(news, (QStringList{"Computer: D4", "You: pass", "Computer: A2", "You: pass", "Computer: D2",
                                 "Game over. Computer: 11, You: 0."}));
    EXPECT_EQ(Board()->text(QAccessible::Description), "Game over. Computer: 11, You: 0.");
}

TEST_F(TAccessibilityTest, TheComputersPassIsAnnouncedBeforeItsBox)
{
    Start();
    SetBoard({"..XO", "X...", "X..O", "O.X."});
    QString whileOpen;
    Boxes.WhileNextNoticeOpen([this, &whileOpen] { whileOpen = Board()->text(QAccessible::Description); });
    Window->mnFirstMove->trigger();
    EXPECT_EQ(Boxes.Texts(), QStringList{"I have to pass."});
    EXPECT_EQ(whileOpen, "Computer: pass");
}

// The kinds of control a user reaches and a screen reader must name.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Chart: return true;
    default: return false;
    }
}

// The controls of a window that are shown and have no name, by object name
// and role.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible && isControl(accessible->role()) && accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->parentWidget()->metaObject()->className() + QString("/") + widget->objectName() + "/" +
                           widget->metaObject()->className() + "/" + QString::number(accessible->role(), 16);
    }
    return unnamed;
}

TEST_F(TAccessibilityTest, EveryControlOfTheWindowAndTheDialogHasAName)
{
    Start();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    EXPECT_EQ(unnamedControls(Window.get()).join(", ").toStdString(), "");

    // The toolbar's picture buttons are named by their commands, and their
    // hints describe them.
    QAccessibleInterface* undo =
        QAccessible::queryAccessibleInterface(Window->ToolBar1->widgetForAction(FindCommand(*Window, "mnUndo")));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(QAccessible::Name), "Undo Move");
    EXPECT_EQ(undo->text(QAccessible::Description), "Take back your last move");

    // The score panel's counts say whose they are, and follow the game.
    auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(Window->lblPlayer1), "Computer: 2");
    EXPECT_EQ(name(Window->lblPlayer2), "You: 2");
    Window->UserMove(3, 4);
    EXPECT_EQ(name(Window->lblPlayer1).toStdString(), "Computer: " + Window->lblPlayer1->text().toStdString());
    EXPECT_EQ(name(Window->lblPlayer2).toStdString(), "You: " + Window->lblPlayer2->text().toStdString());

    // Each page of the Preferences dialog.
    Window->mnOptions->trigger();
    ASSERT_TRUE(Preferences);
    auto* pages = Preferences->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        EXPECT_EQ(unnamedControls(Preferences).join(", ").toStdString(), "") << pages->tabText(page).toStdString();
    }

    // The About box.
    TfrmAbout about(Window.get());
    about.show();
    EXPECT_EQ(unnamedControls(&about).join(", ").toStdString(), "");
}

// A control of the Preferences dialog is described by the first paragraph
// of its help topic; one of the main window by its hint.
TEST_F(TAccessibilityTest, ControlsAreDescribedByTheirHelpOrTheirHints)
{
    std::filesystem::copy_file(REVERSI_HELP_FILE, Folder.File("Reversi.hlp"));
    Start();
    auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).toStdString();
    };
    // Every control with a topic has a description; a few say what they are.
    const std::pair<QWidget*, const char*> controls[] = {
        {Preferences->chkLight, "Draws the pieces as shaded, lit discs with a shadow"},
        {Preferences->btnApply, ""},
        {Preferences->lstSounds, ""},
        {Preferences->edtDelay, ""},
    };
    for (const auto& [control, begins] : controls) {
        const std::string name = control->objectName().toStdString();
        EXPECT_FALSE(description(control).empty()) << name;
        EXPECT_EQ(description(control).substr(0, std::string(begins).size()), begins) << name;
    }
    EXPECT_EQ(description(Window->btnNewGame), "Press this button to start a new game");
}

}  // namespace
