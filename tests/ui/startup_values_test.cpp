// Settings files written by hand: whatever the keys that shape the game and
// the window hold, the window opens on the screen with a board to play on, a
// new game starts, the computer can move first and the user can answer.

#include "window_fixture.h"

#include "field_layout.h"
#include "options.h"
#include "reversi.h"
#include "ui/event_widgets.h"
#include "ui/splitter.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <ostream>

namespace {

struct TStartupCase {
    const char* Name;
    std::string Logic;         // [Logic] keys before the fixture's own, so they win
    std::string View;          // [View] keys
    int Side;                  // the board the engine builds
    bool Restored;             // the saved position is used; otherwise the window is centred
    bool HistoryRoom = false;  // a saved score height leaves the history its 80 pixels
};

void PrintTo(const TStartupCase& c, std::ostream* os)
{
    *os << c.Name;
}

const std::string SavedBounds = "Left=10\nTop=20\nWidth=600\nHeight=500\n";

const TStartupCase StartupCases[] = {
    // The board side: the engine builds 4..24 whatever the setting asks,
    // also for its own "no board yet" value -2.
    {"FieldSizeLowest", "FieldSize=-2147483648\n", "", 4, false},
    {"FieldSizeMinus3", "FieldSize=-3\n", "", 4, false},
    {"FieldSizeMinus2", "FieldSize=-2\n", "", 4, false},
    {"FieldSizeMinus1", "FieldSize=-1\n", "", 4, false},
    {"FieldSize0", "FieldSize=0\n", "", 4, false},
    {"FieldSize3", "FieldSize=3\n", "", 4, false},
    {"FieldSize5", "FieldSize=5\n", "", 5, false},
    {"FieldSize24", "FieldSize=24\n", "", 24, false},
    {"FieldSize25", "FieldSize=25\n", "", 24, false},
    {"FieldSizeHighest", "FieldSize=2147483647\n", "", 24, false},
    // The level, on the classic board where a deep search costs the most.
    {"LevelLowest", "Level=-2147483648\nFieldSize=8\n", "", 8, false},
    {"LevelMinus21", "Level=-21\nFieldSize=8\n", "", 8, false},
    {"LevelMinus20", "Level=-20\nFieldSize=8\n", "", 8, false},
    {"LevelMinus4", "Level=-4\nFieldSize=8\n", "", 8, false},
    {"Level11", "Level=11\nFieldSize=8\n", "", 8, false},
    {"Level12", "Level=12\nFieldSize=8\n", "", 8, false},
    {"LevelHighest", "Level=2147483647\nFieldSize=8\n", "", 8, false},
    // The computer's thinking time.
    {"DelayLowest", "Delay=-2147483648\n", "", 4, false},
    {"DelayHighest", "Delay=2147483647\n", "", 4, false},
    // The initial position: only 1 differs.
    {"InitPosLowest", "InitPos=-2147483648\n", "", 4, false},
    {"InitPosMinus1", "InitPos=-1\n", "", 4, false},
    {"InitPos1", "InitPos=1\n", "", 4, false},
    {"InitPos2", "InitPos=2\n", "", 4, false},
    {"InitPosHighest", "InitPos=2147483647\n", "", 4, false},
    // The saved geometry: a window that would not be on the screen starts
    // centred; the panels of a restored one stay within it.
    {"PositionHighest", "", "Left=2147483647\nTop=2147483647\nWidth=1\nHeight=1\n", 4, false},
    {"SizeHighest", "", "Left=1\nTop=1\nWidth=2147483647\nHeight=2147483647\n", 4, false},
    {"PositionLowest", "", "Left=-2147483648\nTop=-2147483648\nWidth=600\nHeight=500\n", 4, false},
    {"SizeLowest", "", "Left=10\nTop=20\nWidth=-2147483648\nHeight=-2147483648\n", 4, false},
    {"TooSmallInTheCorner", "", "Left=790\nTop=590\nWidth=1\nHeight=1\n", 4, false},
    {"TooSmallAtTheTop", "", "Left=10\nTop=20\nWidth=1\nHeight=1\n", 4, true},
    {"ScoreHeight100000", "", SavedBounds + "ScoreHeight=100000\n", 4, true, true},
    {"PanelsHighest", "", SavedBounds + "RightWidth=2147483647\nScoreHeight=2147483647\n", 4, true, true},
    {"PanelsLowest", "", SavedBounds + "RightWidth=-2147483648\nScoreHeight=-2147483648\n", 4, true},
    {"ScoreHeightHighestUnsquared", "", "Square=0\n" + SavedBounds + "ScoreHeight=2147483647\n", 4, true, true},
    {"ScoreHeightHighestAlone", "", "HistoryPanel=0\n" + SavedBounds + "ScoreHeight=2147483647\n", 4, true},
};

class TStartupValuesTest : public TWindowTest, public ::testing::WithParamInterface<TStartupCase> {
protected:
    // Clicks the first cell, in scan order, where the user may move.
    void ClickAUserMove()
    {
        TReversi& reversi = Window->Reversi();
        const TFieldLayout f =
            computeFieldLayout(Window->pbGameField->width(), Window->pbGameField->height(), reversi.Size);
        for (int row = 1; row <= reversi.Size; ++row)
            for (int column = 1; column <= reversi.Size; ++column)
                if (reversi.IsLegalMove(column, row, UserPiece)) {
                    const TPixelPoint c = cellCentre(f, column, row);
                    QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(c.X, c.Y));
                    return;
                }
        ADD_FAILURE() << "the user has no move";
    }
};

TEST_P(TStartupValuesTest, OpensAPlayableBoardOnTheScreen)
{
    const TStartupCase& c = GetParam();
    MoreIni = c.View.empty() ? "" : "[View]\n" + c.View;
    Start(c.Logic + "Delay=0\nLevel=1\nFieldSize=4\n");
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));

    // 1. A board of a side the engine builds, and the window on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(Window->Reversi().Size, c.Side);
    const std::string side = std::to_string(c.Side) + "x" + std::to_string(c.Side);
    EXPECT_EQ(History(), (std::vector<std::string>{"Velmo Reversi. New game.", "Game field: " + side}));
    EXPECT_EQ(Status(1), side);
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_TRUE(screen.contains(Window->frameGeometry()))
        << "window at " << Window->frameGeometry().x() << "," << Window->frameGeometry().y() << " size "
        << Window->frameGeometry().width() << "x" << Window->frameGeometry().height();
    if (c.Restored)
        EXPECT_EQ(Window->pos(), QPoint(10, 20));
    else
        EXPECT_NEAR(Window->geometry().center().x(), screen.center().x(), 2);
    EXPECT_LE(Window->panScore->height(), Window->panRight->height());
    if (c.HistoryRoom) {
        EXPECT_GE(Window->panHistory->height(), 80);
    }
    EXPECT_EQ(Window->panGameField->x() + Window->panGameField->width() + Window->Splitter1->width(),
              Window->panRight->x());

    // 2. A new game, without a question before the first move.
    QTest::keyClick(Window.get(), Qt::Key_F4);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Window->Reversi().CountCells(ComputerPiece) + Window->Reversi().CountCells(UserPiece), 4);

    // 3. The computer moves first.
    QTest::keyClick(Window.get(), Qt::Key_F5);
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_EQ(Window->Reversi().CountCells(EmptyCell), c.Side * c.Side - 5);
    ASSERT_GE(History().size(), 5u);
    EXPECT_EQ(History()[2], "Computer moves first");

    // 4. The user answers and the computer replies: the first pair holds
    //    both moves.
    ClickAUserMove();
    EXPECT_FALSE(Window->IsThinking());
    ASSERT_GE(History().size(), 5u);
    EXPECT_EQ(History()[4].size(), 12u) << History()[4];
    EXPECT_LE(Window->Reversi().CountCells(EmptyCell), c.Side * c.Side - 6);
    EXPECT_TRUE(Boxes.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(HandWritten, TStartupValuesTest, ::testing::ValuesIn(StartupCases),
                         [](const ::testing::TestParamInfo<TStartupCase>& row) { return std::string(row.param.Name); });

}  // namespace
