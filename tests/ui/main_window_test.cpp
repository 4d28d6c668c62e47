// The main window as a whole: its first start, the restored geometry, the
// panels coming and going, the board keys, the exit question with the save
// of the settings, the greeting, the About boxes and the help topics.

#include "window_fixture.h"

#include "help_topics.h"
#include "options.h"
#include "reversi.h"
#include "ui/about_box.h"
#include "ui/help_window.h"

#include "ui/event_widgets.h"
#include "ui/splitter.h"
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <filesystem>

namespace {

using TLines = std::vector<std::string>;

// Drives the real main window with actions, keys and mouse events, then compares panel sizes,
// board, history, status text, message boxes and the saved settings. Window tests put their
// settings, date or help file in place first, then call Start, or StartShown when they need a
// visible window. Answers to questions are queued before the action that asks them, and pending
// events are processed before layout or deletion is checked. The last two tests do without the
// main window and look at the help file and the help window directly.
const std::string Logic8 = "Delay=0\nLevel=1\nFieldSize=8\n";

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

class TMainWindowTest : public TWindowTest {
protected:
    // Has to return void, because ASSERT_TRUE leaves the function with a plain return. Waiting for
    // exposure lets the layout and mouse tests work on a window that is really on the screen.
    void StartShown(const std::string& logic = Logic8)
    {
        Start(logic);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    // Counts the splitter along with the panel, since the window gives up both when the column is
    // hidden.
    int columnWidth() const { return Window->Splitter1->width() + Window->panRight->width(); }
};

TEST_F(TMainWindowTest, FirstStartIsCentredWithEveryPanelAndASquareBoard)
{
    Start(Logic8);
    EXPECT_EQ(Window->width(), 564);
    const QPoint centre = Window->geometry().center();
    // The tolerance absorbs integer rounding: the centre of an even size falls between two pixels.
    EXPECT_NEAR(centre.x(), screenRect().center().x(), 2);
    EXPECT_NEAR(centre.y(), screenRect().center().y(), 2);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    // These checks come after show(), as Qt reports a child as not visible while its window is
    // hidden.
    const QWidget* parts[] = {Window->ToolBar1,   Window->statusBar(), Window->panScore,
                              Window->panHistory, Window->panButtons,  Window->panRight};
    for (const QWidget* part : parts)
        EXPECT_TRUE(part->isVisible());
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 8x8"}));
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_TRUE(Boxes.Shown().empty());
}

// One saved placement and whether it should be accepted. View is a piece of ini text that is
// spliced between other keys, so its last line needs its own "\n". Name becomes part of the test's
// name and may hold only letters, digits and underscores.
struct TGeometryCase {
    const char* Name;
    std::string View;
    bool Restored;
};

class TSavedGeometryTest : public TMainWindowTest, public ::testing::WithParamInterface<TGeometryCase> {};

TEST_P(TSavedGeometryTest, IsRestoredOnlyWhenItFitsTheScreen)
{
    // Square=0 lets 600x500 stand as saved, without the square rule adjusting the window. The
    // case's keys land inside the same [View] section.
    MoreIni = "[View]\nSquare=0\n" + GetParam().View + "RightWidth=250\nScoreHeight=260\n";
    StartShown();
    if (GetParam().Restored) {
        EXPECT_EQ(Window->pos(), QPoint(10, 20));
        EXPECT_EQ(Window->size(), QSize(600, 500));
        EXPECT_EQ(Window->panRight->width(), 250);
        EXPECT_EQ(Window->panScore->height(), 260);
    } else {
        // A refused placement is dropped as a whole: the saved column width of 250 is ignored too,
        // and the window is centred at its default size.
        EXPECT_EQ(Window->size(), QSize(564, 430));
        EXPECT_EQ(Window->panRight->width(), 200);
        EXPECT_NEAR(Window->geometry().center().x(), screenRect().center().x(), 2);
    }
}

// The first case ends at 610 across and 520 down and is accepted. Left=0 is refused although it
// lies on the screen, and so is a placement with one key missing. The last two cases end at 200 +
// 600 = 800 and 300 + 500 = 800, so their numbers depend on the size of the test screen and must
// be chosen again if that changes.
INSTANTIATE_TEST_SUITE_P(
    Geometry, TSavedGeometryTest,
    ::testing::Values(TGeometryCase{"Fits", "Left=10\nTop=20\nWidth=600\nHeight=500\n", true},
                      TGeometryCase{"LeftEdge", "Left=0\nTop=20\nWidth=600\nHeight=500\n", false},
                      TGeometryCase{"NoTop", "Left=10\nWidth=600\nHeight=500\n", false},
                      TGeometryCase{"ReachesRightEdge", "Left=200\nTop=20\nWidth=600\nHeight=500\n", false},
                      TGeometryCase{"ReachesBottom", "Left=10\nTop=300\nWidth=600\nHeight=500\n", false}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TMainWindowTest, ScorePanelAloneFillsTheColumnWhateverHeightWasSaved)
{
    // The saved ScoreHeight of 300 must not win here: with the history off, the score panel has no
    // one to share the column with.
    MoreIni = "[View]\nHistoryPanel=0\nSquare=0\nLeft=10\nTop=20\nWidth=600\nHeight=500\nScoreHeight=300\n";
    StartShown();
    EXPECT_EQ(Window->size(), QSize(600, 500));
    EXPECT_EQ(Window->panScore->height(), Window->panRight->height());
    // A second height shows that the panel follows the column later on, not just at the start.
    Window->resize(600, 600);
    QApplication::processEvents();
    EXPECT_EQ(Window->panScore->height(), Window->panRight->height());
}

TEST_F(TMainWindowTest, RightColumnComesAndGoesWithoutChangingTheBoard)
{
    MoreIni = "[View]\nSquare=0\n";
    StartShown();
    const int column = columnWidth();
    const int width = Window->width();
    const int board = Window->panGameField->width();

    Window->mnScore->trigger();
    EXPECT_EQ(Window->width(), width);  // the history still holds the column
    Window->mnHistory->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Window->panRight->isVisible());
    // The window shrinks by exactly the column, which is why the board keeps its width.
    EXPECT_EQ(Window->width(), width - column);
    EXPECT_EQ(Window->panGameField->width(), board);

    Window->mnpHistory2->trigger();  // a pop-up item does the same as the menu
    QApplication::processEvents();
    EXPECT_TRUE(Window->panRight->isVisible());
    EXPECT_EQ(Window->width(), width);
    EXPECT_EQ(Window->panGameField->width(), board);
    // The action triggered was one pop-up's item; the main menu and the other pop-up must show the
    // same state. The score panel was switched off earlier and stays off.
    EXPECT_TRUE(Window->mnHistory->isChecked());
    EXPECT_TRUE(Window->mnpHistory1->isChecked());
    EXPECT_FALSE(Window->mnpScore3->isChecked());
}

TEST_F(TMainWindowTest, ReturningHistoryBringsTheScorePanelBackAtItsMinimum)
{
    StartShown();
    Window->mnHistory->trigger();
    QApplication::processEvents();
    EXPECT_GT(Window->panScore->height(), 300);  // alone it fills the column
    Window->mnHistory->trigger();
    QApplication::processEvents();
    // The panel was over 300 high while alone, so 200 shows that this height is not carried over
    // when the history returns.
    EXPECT_EQ(Window->panScore->height(), 200);
    EXPECT_TRUE(Window->panHistory->isVisible());
}

// The square rule shortens the window below the height the right column
// had; the history gives way.
TEST_F(TMainWindowTest, SplitterAndNarrowerWindowKeepTheBoardSquare)
{
    StartShown();
    QWidget* splitter = Window->Splitter1;
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(1, 50));
    // Positions are relative to the splitter: from x = 1 to x = -59 is a drag of 60 pixels to the
    // left, which widens the right column from 200 to 260.
    QTest::mouseMove(splitter, QPoint(-59, 50));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(-59, 50));
    QApplication::processEvents();
    EXPECT_EQ(Window->panRight->width(), 260);
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());

    Window->resize(520, Window->height());
    QApplication::processEvents();
    // The column keeps its width when the window narrows, so the board gets what is left of the
    // 520 pixels, and its height has to follow.
    EXPECT_EQ(Window->panGameField->width(), 520 - columnWidth());
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());
}

TEST_F(TMainWindowTest, Splitter2LeavesTheHistoryItsMinimumSize)
{
    StartShown();
    // The drag only moves height from one panel to the other, so this sum stays the same and gives
    // the expected score height below.
    const int column = Window->panScore->height() + Window->panHistory->height();
    QWidget* splitter = Window->Splitter2;
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(50, 1));
    // A drag of 300 pixels asks for more than the history can give, so the movement stops when the
    // history is down to 80.
    QTest::mouseMove(splitter, QPoint(50, 301));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(50, 301));
    QApplication::processEvents();
    EXPECT_EQ(Window->panHistory->height(), 80);
    EXPECT_EQ(Window->panScore->height(), column - 80);
}

TEST_F(TMainWindowTest, BoardKeysMoveTheCursorAndEnterPlaysIt)
{
    StartShown();
    // Enter before any arrow plays the new game's cursor cell (4, 4): taken, so refused.
    QTest::keyClick(Window->memHistory, Qt::Key_Return);
    EXPECT_EQ(Status(0), "D4 - Illegal move...");
    // Up from row 4 to row 3, then Enter plays D3 for the user.
    QTest::keyClick(Window->memHistory, Qt::Key_Up);
    EXPECT_EQ(Window->GetCursorRow(), 3);
    // Space plays the cursor's cell just as Enter does. The keys go to the history's text box,
    // which shows that the board receives them from there as well.
    QTest::keyClick(Window->memHistory, Qt::Key_Space);
    // Board() is indexed by row, then column, both from zero, so [2][3] is column D, row 3.
    EXPECT_EQ(Board()[2][3], 'O');
    // At an edge the cursor stays; Shift does not matter.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Window.get(), Qt::Key_Left, Qt::ShiftModifier);
    // Ten presses are more than the eight columns, so the edge is reached from wherever the cursor
    // stood.
    EXPECT_EQ(Window->GetCursorColumn(), 1);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Window.get(), Qt::Key_Down);
    EXPECT_EQ(Window->GetCursorRow(), 8);
}

// Alt puts the menu bar in keyboard mode: its arrows and Enter open the
// menus and never reach the board.
TEST_F(TMainWindowTest, MenuBarKeysStayInTheMenuBar)
{
    StartShown();
    QApplication::setActiveWindow(Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QTest::keyClick(Window.get(), Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), Window->menuBar());
    QTest::keyClick(Window->menuBar(), Qt::Key_Right);
    // Column 4 is where a new game's cursor starts, so the Right key did not reach the board.
    EXPECT_EQ(Window->GetCursorColumn(), 4);
    ASSERT_NE(Window->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(Window->menuBar()->activeAction()->text(), "&Options");
    QTest::keyClick(Window->menuBar(), Qt::Key_Return);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    // Had Enter reached the board, it would have tried the taken cell D4 and the status would read
    // "D4 - Illegal move...".
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_EQ(History().size(), 2u);
    // The pop-up is closed so that it does not stay open beyond this test. The check is needed
    // because a failed EXPECT above does not stop the test.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

TEST_F(TMainWindowTest, RightClickOnTheBoardMakesNoMove)
{
    StartShown();
    const TLines board = Board();
    QWidget* field = Window->pbGameField;
    // Starts half a cell in and steps by one cell, giving one click near the middle of each of the
    // 64 cells. With a height of 360, y runs 22, 67 and so on up to 337.
    for (int y = field->height() / 16; y < field->height(); y += field->height() / 8)
        for (int x = field->width() / 16; x < field->width(); x += field->width() / 8)
            QTest::mouseClick(field, Qt::RightButton, {}, QPoint(x, y));
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(History().size(), 2u);
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(TMainWindowTest, CtrlPageUpRaisesTheLevel)
{
    StartShown();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QTest::keyClick(Window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    // Logic8 starts at level 1, so one key press up gives 2 and one down returns to 1.
    EXPECT_EQ(Window->Options().Level, 2);
    QTest::keyClick(Window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Window->Options().Level, 1);
}

TEST_F(TMainWindowTest, ExitQuestionNoKeepsTheGameYesSavesTheLiveGeometry)
{
    StartShown();
    // A move is played first, so the "No" answer has a changed board to preserve.
    QTest::keyClick(Window.get(), Qt::Key_Up);
    QTest::keyClick(Window.get(), Qt::Key_Return);
    const TLines board = Board();
    const std::string before = Folder.Read("reversi.ini");

    // The answer is queued before close(), because the question is asked and answered inside that
    // call.
    Boxes.AnswerNext(false);
    EXPECT_FALSE(Window->close());
    EXPECT_EQ(Boxes.Texts().back(), "Do you really want to exit the Velmo Reversi?");
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Folder.Read("reversi.ini"), before);

    // Changing the size after the start makes the saved values differ from the initial ones, so
    // they must come from the live window.
    Window->resize(620, 500);
    Boxes.AnswerNext(true);
    EXPECT_TRUE(Window->close());
    EXPECT_TRUE(Window->IsStopRequested());
    const std::string saved = Folder.Read("reversi.ini");
    // Looks for a complete line. The leading "\n" keeps "Width" from matching inside "RightWidth",
    // and the check of the next character keeps 620 from matching 6200. If the match ends the
    // text, the index equals the size, where std::string yields a null character, and the result
    // is false.
    auto holds = [&saved](const std::string& key, int value) {
        const std::string line = "\n" + key + "=" + std::to_string(value);
        const auto at = saved.find(line);
        return at != std::string::npos && (saved[at + line.size()] == '\r' || saved[at + line.size()] == '\n');
    };
    // Compared with the window's own size and not with 620x500, as the square rule may have
    // adjusted it.
    EXPECT_TRUE(holds("Width", Window->width())) << saved;
    EXPECT_TRUE(holds("Height", Window->height()));
    EXPECT_TRUE(holds("RightWidth", Window->panRight->width()));
    EXPECT_TRUE(holds("ScoreHeight", Window->panScore->height()));
}

// The parameter is the day of December.
class TGreetingTest : public TMainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TGreetingTest, ComesOnChristmasDayOnly)
{
    // Set before Start, since the greeting appears during the start.
    Today = QDate(2026, 12, GetParam());
    Start(Logic8);
    // The emptiness test has to come first: front() must not be called on an empty list, which is
    // the normal case on the 24th and 26th.
    const bool greeted =
        !Boxes.Shown().empty() &&
        Boxes.Texts().front() == "Dear User!\n\rMerry Christmas!\n\r\rThank you for using the Velmo Reversi.";
    EXPECT_EQ(greeted, GetParam() == 25);
    EXPECT_EQ(Boxes.Shown().size(), GetParam() == 25 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(December, TGreetingTest, ::testing::Values(24, 25, 26));

TEST_F(TMainWindowTest, EveryAboutCommandOpensItsOwnBox)
{
    StartShown();
    Window->mnAbout->trigger();
    Window->mnAbout->trigger();
    auto boxes = Window->findChildren<TfrmAbout*>();
    ASSERT_EQ(boxes.size(), 2);
    TfrmAbout* box = boxes.front();
    EXPECT_EQ(box->lblProductName->text(), "Velmo Reversi");
    EXPECT_EQ(box->lblVersion->text(), "Version 2.4");
    EXPECT_EQ(box->pos(), QPoint(Window->x() + (Window->width() - box->width()) / 2,
                                 Window->y() + (Window->height() - box->height()) / 2));
    QTest::keyClick(box, Qt::Key_Escape);
    // A closed box is destroyed through a deferred delete, and findChildren would still list it
    // until that event is delivered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window->findChildren<TfrmAbout*>().size(), 1);
    // The first pointer in the list is dangling by now; the last one still refers to an open box.
    QTest::keyClick(boxes.back(), Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Window->findChildren<TfrmAbout*>().isEmpty());
}

TEST_F(TMainWindowTest, HelpCommandsOpenTheirTopics)
{
    // The help file is copied next to the test's settings before the window starts, so that the
    // commands can find it.
    std::filesystem::copy_file(REVERSI_HELP_FILE, Folder.File("Reversi.hlp"));
    StartShown();
    const std::pair<QAction*, const char*> cases[] = {{Window->mnHContents, "Velmo Reversi Help"},
                                                      {Window->mnHRules, "The rules of Reversi"},
                                                      {Window->mnHAdvice, "Advice on play"}};
    for (const auto& [command, title] : cases) {
        command->trigger();
        ASSERT_NE(Window->HelpWindow(), nullptr);
        EXPECT_TRUE(Window->HelpWindow()->ShownText().startsWith(title)) << title;
    }
    // The toolbar's help button is the contents item.
    EXPECT_NE(Window->ToolBar1->widgetForAction(Window->mnHContents), nullptr);
    Window->OpenHelp(3606);
    EXPECT_TRUE(Window->HelpWindow()->ShownText().startsWith("Lighting effects"));
    // An unknown topic still gives a readable page that names the number asked for.
    Window->OpenHelp(4242);
    EXPECT_TRUE(Window->HelpWindow()->ShownText().contains("has no topic 4242"));
}

TEST(HelpFile, HasATopicForEveryContextTheGameOpens)
{
    QFile file(QStringLiteral(REVERSI_HELP_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    for (int context : AllHelpTopics) {
        const auto topic = extractHelpTopic(html, context);
        // An ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(topic.has_value()) << context;
        EXPECT_TRUE(topic->contains(QStringLiteral("<h1>"))) << context;
    }
    // Every link leads to a topic.
    QRegularExpression link(QStringLiteral(R"re(href="#(\d+)")re"));
    // The captured digits are the topic number itself: href="#3606" would look up topic 3606.
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const int target = it.next().captured(1).toInt();
        EXPECT_TRUE(extractHelpTopic(html, target).has_value()) << target;
    }
}

TEST(HelpWindow, TellsOfAMissingFile)
{
    THelpWindow help;
    // The failure is told in the window's own text, so the test reads it from ShownText().
    help.ShowTopic(QStringLiteral("/nonexistent/Reversi.hlp"), 1);
    EXPECT_TRUE(help.ShownText().contains("could not be opened")) << help.ShownText().toStdString();
}

}  // namespace
