// Apply while the computer's turn lets events through: the dialog is
// modeless, so its buttons can be pressed during the thinking-time wait.

#include "preferences_fixture.h"

#include "options.h"
#include "reversi.h"
#include "ui/options_widgets.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using TLines = std::vector<std::string>;

void duringTheTurn(std::function<void()> what)
{
    QTimer::singleShot(0, std::move(what));
}

TEST_F(TPreferencesTest, ApplyDuringTheWaitStoresLevelAndPositionAndTheTurnGoesOn)
{
    Start("Delay=300\nLevel=1\nFieldSize=6\n");
    TfrmOptions& d = Open();
    bool applied = false;
    duringTheTurn([&] {
        ASSERT_TRUE(Window->IsThinking());
        d.LevelBar->setValue(2);
        d.rbtnInitPos1->setChecked(true);
        d.btnApply->click();
        applied = true;
    });
    Window->UserMove(3, 2);
    ASSERT_TRUE(applied);
    EXPECT_EQ(Window->Options().Level, 2);    // for the next search
    EXPECT_EQ(Window->Options().InitPos, 1);  // for the next game
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(History().back().substr(0, 8), "  1.  C2");
    EXPECT_GT(History().back().size(), 8u);  // the computer's reply was played
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_FALSE(Window->IsThinking());
}

TEST_F(TPreferencesTest, ASizeChangeConfirmedDuringTheWaitStopsTheTurn)
{
    Start("Delay=5000\nLevel=1\nFieldSize=4\n");
    TfrmOptions& d = Open();
    duringTheTurn([&] {
        d.FieldSizeBar->setValue(8);
        Boxes.AnswerNext(true);
        d.btnApply->click();
    });
    Window->UserMove(1, 2);
    EXPECT_EQ(Boxes.Texts(),
              QStringList{"To resize the game field it's necessary to start a new game.\r\nBreak this game?"});
    EXPECT_EQ(Window->Reversi().Size, 8);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 8x8"}));
    EXPECT_EQ(d.FieldSizeBar->Position(), 8);
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
}

}  // namespace
