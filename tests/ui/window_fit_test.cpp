// The window against the screen: the square board never stretches the window
// past the screen's free area, and a size the window manager holds
// (maximised, full screen, as tall as the screen) stands while the board
// stays square in the middle of its panel.

#include "window_fixture.h"

#include "options.h"
#include "ui/event_widgets.h"
#include "ui/window_fit.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

struct HeightRow {
    const char* Name;
    int Wanted;
    QRect Frame;
    int Height;
    int Fitted;
};

// A free area of 1000 x 700 below a desktop panel 40 high; frames with a title
// bar of 20 and borders of 5, so a frame is 30 higher than its window.
const QRect FreeArea(0, 40, 1000, 700);

class TFittedHeightTest : public ::testing::TestWithParam<HeightRow> {};

TEST_P(TFittedHeightTest, KeepsTheFrameInsideTheFreeArea)
{
    const HeightRow& c = GetParam();
    EXPECT_EQ(fittedWindowHeight(c.Wanted, c.Frame, c.Height, FreeArea), c.Fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, TFittedHeightTest,
    ::testing::Values(HeightRow{"FitsAsWanted", 500, QRect(10, 100, 600, 430), 400, 500},
                      HeightRow{"StopsAtTheBottom", 800, QRect(10, 100, 600, 430), 400, 740 - 100 - 30},
                      HeightRow{"FrameAtTheTop", 900, QRect(10, 40, 600, 430), 400, 700 - 30},
                      HeightRow{"AboveTheAreaNoTallerThanIt", 900, QRect(10, 0, 600, 430), 400, 700 - 30},
                      HeightRow{"PartlyBelowComesBack", 500, QRect(10, 600, 600, 430), 400, 740 - 600 - 30}),
    [](const auto& test) { return std::string(test.param.Name); });

// Widths along the same rule: a frame of 10 around the window.
TEST(FittedWidth, KeepsTheFrameInsideTheFreeArea)
{
    EXPECT_EQ(fittedWindowWidth(600, QRect(100, 100, 510, 430), 500, FreeArea), 600);
    EXPECT_EQ(fittedWindowWidth(900, QRect(100, 100, 510, 430), 500, FreeArea), 1000 - 100 - 10);
    EXPECT_EQ(fittedWindowWidth(1200, QRect(-50, 100, 510, 430), 500, FreeArea), 1000 - 10);
}

TEST(FittedHeight, NoScreenPutsNoLimit)
{
    EXPECT_EQ(fittedWindowHeight(5000, QRect(0, 0, 600, 430), 400, QRect()), 5000);
    EXPECT_FALSE(fillsFreeHeight(QRect(0, 0, 600, 5000), QRect()));
}

TEST(FillsFreeHeight, OnlyTheFrameHeightCounts)
{
    EXPECT_TRUE(fillsFreeHeight(QRect(10, 40, 600, 700), FreeArea));
    EXPECT_TRUE(fillsFreeHeight(QRect(10, 300, 600, 700), FreeArea));  // its place not yet known
    EXPECT_FALSE(fillsFreeHeight(QRect(10, 40, 600, 699), FreeArea));
}

class TWindowFitTest : public TWindowTest {
protected:
    void StartShown()
    {
        Start("Delay=0\nLevel=1\nFieldSize=8\n");
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    QRect freeArea() const { return Window->screen()->availableGeometry(); }
    // Waits until the window has taken these states and its size has settled.
    void waitForState(Qt::WindowStates states)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Window->windowState() == states; }, 2000));
        QTest::qWait(50);
    }
    // The board is square, in the middle of its panel, with the panel's
    // colour beside it where the panel is wider.
    void expectSquareBoardCentred()
    {
        const QRect board = Window->pbGameField->geometry();
        const QRect panel = Window->panGameField->contentsRect();
        EXPECT_EQ(board.width(), board.height());
        EXPECT_EQ(board.width(), std::min(panel.width(), panel.height()));
        EXPECT_NEAR(board.center().x(), panel.center().x(), 1);
        EXPECT_NEAR(board.center().y(), panel.center().y(), 1);
        if (panel.width() > board.width() + 2) {
            const QImage shot = Window->panGameField->grab().toImage();
            const QRgb color = Window->panGameField->palette().color(QPalette::Window).rgb();
            EXPECT_EQ(shot.pixel(panel.left() + 1, panel.center().y()), color);
            EXPECT_EQ(shot.pixel(panel.right() - 1, panel.center().y()), color);
        }
    }
};

// The window manager's size for these states stands, and leaving them gives
// back the earlier size.
class THeldStateTest : public TWindowFitTest, public ::testing::WithParamInterface<Qt::WindowState> {};

TEST_P(THeldStateTest, KeepsTheWindowManagersSizeAndGivesTheOldOneBack)
{
    StartShown();
    const QSize normal = Window->size();
    ASSERT_EQ(Window->panGameField->width(), Window->panGameField->height());

    Window->setWindowState(GetParam());
    waitForState(GetParam());
    const QRect screen = GetParam() == Qt::WindowFullScreen ? Window->screen()->geometry() : freeArea();
    EXPECT_EQ(Window->frameGeometry(), screen);
    EXPECT_NE(Window->panGameField->width(), Window->panGameField->height());
    expectSquareBoardCentred();

    Window->setWindowState(Qt::WindowNoState);
    waitForState(Qt::WindowNoState);
    EXPECT_EQ(Window->size(), normal);
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());
}

INSTANTIATE_TEST_SUITE_P(States, THeldStateTest, ::testing::Values(Qt::WindowMaximized, Qt::WindowFullScreen),
                         [](const auto& test) {
                             return std::string(test.param == Qt::WindowMaximized ? "Maximized" : "FullScreen");
                         });

TEST_F(TWindowFitTest, WideWindowStopsAtTheBottomOfTheScreen)
{
    StartShown();
    Window->resize(freeArea().width() - 20, 300);
    QCoreApplication::processEvents();
    EXPECT_LE(Window->frameGeometry().bottom(), freeArea().bottom());
    EXPECT_GT(Window->height(), 300);  // the square rule still made it as tall as it could
    expectSquareBoardCentred();

    // Narrower again, the board panel is square once more.
    Window->resize(560, Window->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());
}

// Tiled beside another window or maximised only vertically, the window is as
// tall as the free area without being maximised; that height stands too.
TEST_F(TWindowFitTest, HeightOfTheWholeFreeAreaStands)
{
    StartShown();
    const int decorations = Window->frameGeometry().height() - Window->height();
    Window->setGeometry(QRect(freeArea().topLeft(), QSize(560, freeArea().height() - decorations)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->frameGeometry().height(), freeArea().height());
    expectSquareBoardCentred();
}

TEST_F(TWindowFitTest, WithoutTheSquareRuleTheBoardFillsItsPanel)
{
    MoreIni = "[View]\nSquare=0\n";
    StartShown();
    Window->resize(700, 420);
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->pbGameField->geometry(), Window->panGameField->contentsRect());
    EXPECT_NE(Window->pbGameField->width(), Window->pbGameField->height());
}

TEST_F(TWindowFitTest, RightColumnComingAndGoingLeavesAMaximisedWindowAlone)
{
    StartShown();
    Window->setWindowState(Qt::WindowMaximized);
    waitForState(Qt::WindowMaximized);
    const QSize maximised = Window->size();
    Window->mnScore->trigger();
    Window->mnHistory->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window->panRight->isVisible());
    EXPECT_EQ(Window->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(Window->size(), maximised);
    expectSquareBoardCentred();
    Window->mnHistory->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(Window->size(), maximised);
    expectSquareBoardCentred();
}

// A window manager that keeps its own height answers the square rule's
// request by putting that height back; the rule then lets it stand instead
// of asking again and again.
TEST_F(TWindowFitTest, HeightGivenBackAfterTheSquareRuleStands)
{
    StartShown();
    const QSize square = Window->size();
    const QSize held(square.width(), square.height() + 60);
    Window->resize(held);  // the window manager's height
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->size(), square);  // the rule asked for its own
    Window->resize(held);               // and the window manager put its own back
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->size(), held);
    expectSquareBoardCentred();

    // A new width is a new start: the rule squares the panel again.
    Window->resize(square.width() - 40, held.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->panGameField->width(), Window->panGameField->height());
}

TEST_F(TWindowFitTest, ReturningRightColumnWidensTheWindowNoFurtherThanTheScreen)
{
    MoreIni = "[View]\nSquare=0\n";
    StartShown();
    Window->mnScore->trigger();
    Window->mnHistory->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Window->panRight->isVisible());
    Window->setGeometry(QRect(freeArea().topLeft() + QPoint(20, 20), QSize(freeArea().width() - 100, 400)));
    QCoreApplication::processEvents();

    Window->mnHistory->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->panRight->isVisible());
    EXPECT_LE(Window->frameGeometry().right(), freeArea().right());
}

TEST_F(TWindowFitTest, SquareSettingInAMaximisedWindowSquaresOrFillsTheBoardAtOnce)
{
    StartShown();
    Window->setWindowState(Qt::WindowMaximized);
    waitForState(Qt::WindowMaximized);
    Window->Options().Square = false;
    Window->ApplyOptions();
    EXPECT_EQ(Window->pbGameField->geometry(), Window->panGameField->contentsRect());
    Window->Options().Square = true;
    Window->ApplyOptions();
    expectSquareBoardCentred();
    EXPECT_EQ(Window->windowState(), Qt::WindowMaximized);
}

}  // namespace
