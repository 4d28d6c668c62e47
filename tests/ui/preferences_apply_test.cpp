// The Preferences dialog between the settings and the game: what a showing
// fills in, what OK and Apply hand over, and the new games they may start.

#include "preferences_fixture.h"

#include "options.h"
#include "reversi.h"
#include "ui/options_widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

using TLines = std::vector<std::string>;

// An empty ini file leaves each setting at its default, so the texts and states below are the
// defaults as the dialog presents them.
TEST_F(TPreferencesTest, OpensWithTheDefaults)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), "Preferences");
    EXPECT_EQ(d.size(), QSize(464, 302));
    EXPECT_EQ(d.PageControl1->currentWidget(), d.FieldTabSheet);
    EXPECT_EQ(d.edtDelay->text(), "0.3");
    EXPECT_EQ(d.lblLevel->text(), "Complexity level: 3");
    EXPECT_EQ(d.lblSize->text(), "Game field size: 8x8 (classic)");
    EXPECT_TRUE(d.rbtnInitPos2->isChecked());
    for (int event = 0; event < SoundEventCount; ++event) {
        const QTreeWidgetItem* row = d.lstSounds->topLevelItem(event);
        EXPECT_EQ(row->text(0), SoundEvents[std::size_t(event)].DialogName);
        EXPECT_EQ(row->text(1), SoundEvents[std::size_t(event)].DefaultFile);
        // The first six events are on by default and the rest off.
        EXPECT_EQ(row->checkState(0), event < 6 ? Qt::Checked : Qt::Unchecked) << event;
    }
    EXPECT_EQ(d.WorkingColors(), ColorScheme16Bit);
    EXPECT_EQ(d.SwatchColor(), ColorScheme16Bit[0]);
    EXPECT_FALSE(d.btnStop->isEnabled());
    EXPECT_TRUE(Boxes.Shown().empty());
}

// A delay in milliseconds as the ini file holds it, the seconds shown for it with one decimal, and
// the milliseconds in the options after OK.
struct TStoredDelayRow {
    int Stored;
    const char* Shown;
    int Applied;
};

class TStoredDelayTest : public TPreferencesTest, public ::testing::WithParamInterface<TStoredDelayRow> {};

// Values outside 0 to 5000 are held to the nearer end: 7000 shows as 5.0 and is stored as 5000. An
// untouched field must not round the setting: 1234 shows as 1.2 but stays 1234, not 1200.
TEST_P(TStoredDelayTest, IsHeldToTheRangeAndStoredByOK)
{
    Start("Delay=" + std::to_string(GetParam().Stored) + "\n");
    TfrmOptions& d = Open();
    EXPECT_EQ(d.edtDelay->text(), GetParam().Shown);
    d.btnOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Window->Options().Delay, GetParam().Applied);
}

INSTANTIATE_TEST_SUITE_P(Delays, TStoredDelayTest,
                         ::testing::Values(TStoredDelayRow{7000, "5.0", 5000}, TStoredDelayRow{-50, "0.0", 0},
                                           TStoredDelayRow{1234, "1.2", 1234}));

TEST_F(TPreferencesTest, ASizeBarAtSevenStartsASevenBoardRightAfterANewGame)
{
    Start("FieldSize=8\n");
    TfrmOptions& d = Open();
    // setValue acts as a user's change and refreshes the label, unlike SetPosition.
    d.FieldSizeBar->setValue(7);  // dragged: odd sides are allowed
    EXPECT_EQ(d.lblSize->text(), "Game field size: 7x7");
    d.btnApply->click();
    // No move has been made, so there is no game to lose and no question to ask.
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Window->Reversi().Size, 7);
    EXPECT_EQ(Window->Options().FieldSize, 7);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 7x7"}));
    EXPECT_TRUE(d.isVisible());
}

TEST_F(TPreferencesTest, ASizeChangeDuringAGameAsksFirst)
{
    Start("FieldSize=8\n");
    // One move is enough to make the size change ask before it breaks the game.
    Window->UserMove(3, 4);
    TfrmOptions& d = Open();
    d.FieldSizeBar->setValue(7);

    // The answer has to be queued before the click, because the question is asked and answered
    // within it.
    Boxes.AnswerNext(false);
    d.btnApply->click();
    EXPECT_EQ(Boxes.Texts(),
              QStringList{"To resize the game field it's necessary to start a new game.\r\nBreak this game?"});
    EXPECT_EQ(Window->Reversi().Size, 8);
    EXPECT_EQ(Window->Options().FieldSize, 8);
    // A refusal also puts the bar and its label back to the size in use, so the dialog does not go
    // on showing a 7 that was not taken.
    EXPECT_EQ(d.FieldSizeBar->Position(), 8);
    EXPECT_EQ(d.lblSize->text(), "Game field size: 8x8 (classic)");
    EXPECT_GT(History().size(), 2u);  // the game goes on

    // The bar went back to 8 after the refusal, so the change is made anew.
    d.FieldSizeBar->setValue(7);
    Boxes.AnswerNext(true);
    d.btnApply->click();
    EXPECT_EQ(Window->Reversi().Size, 7);
    // Just the two opening lines are left: the old game's moves are gone.
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(TPreferencesTest, AFourBoardShowsAsSixAndApplyMakesItSix)
{
    Start();  // FieldSize=4, from the menu commands
    TfrmOptions& d = Open();
    // The bar starts at 6, so a smaller stored size shows as 6. OK then hands over the bar's
    // position, and the board grows although the user changed nothing.
    EXPECT_EQ(d.FieldSizeBar->Position(), 6);
    EXPECT_EQ(d.lblSize->text(), "Game field size: 6x6");
    d.btnOK->click();
    EXPECT_EQ(Window->Reversi().Size, 6);
    EXPECT_EQ(Window->Options().FieldSize, 6);
}

TEST_F(TPreferencesTest, BarsSetByTheProgramLeaveTheirLabels)
{
    Start("FieldSize=8\nLevel=3\n");
    TfrmOptions& d = Open();
    // SetPosition holds the value to the bar's range, 30 to 24 and -9 to -3, and leaves the label
    // alone. The labels below therefore still show the values from the opening.
    d.FieldSizeBar->SetPosition(30);
    d.LevelBar->SetPosition(-9);
    EXPECT_EQ(d.FieldSizeBar->Position(), 24);
    EXPECT_EQ(d.LevelBar->Position(), -3);
    EXPECT_EQ(d.lblSize->text(), "Game field size: 8x8 (classic)");
    EXPECT_EQ(d.lblLevel->text(), "Complexity level: 3");
    // The user's keys move them by their steps and refresh the labels.
    QTest::keyClick(d.LevelBar, Qt::Key_Right);
    // One step up from -3, where SetPosition had left the bar.
    EXPECT_EQ(d.lblLevel->text(), "Complexity level: -2 (losing)");
    // A page step is two sizes, from 24 down to 22.
    QTest::keyClick(d.FieldSizeBar, Qt::Key_PageDown);
    EXPECT_EQ(d.lblSize->text(), "Game field size: 22x22");
}

TEST_F(TPreferencesTest, InitialPositionAloneBeforeAndAfterTheFirstMove)
{
    Start("FieldSize=6\n");
    TfrmOptions& d = Open();
    // The first button stands for InitPos 1 and the second for 0. With no move made yet, Apply
    // starts the new game at once, which the user's piece at (3,3) shows.
    d.rbtnInitPos1->setChecked(true);
    d.btnApply->click();
    EXPECT_EQ(Window->Options().InitPos, 1);
    EXPECT_EQ(Window->Reversi().GetCell(3, 3), UserPiece);
    EXPECT_EQ(History().size(), 2u);

    Window->UserMove(3, 5);
    const TLines during = History();
    // Makes sure a game is under way; without a move the next Apply would start a new game and the
    // comparison would mean nothing.
    ASSERT_GT(during.size(), 2u);
    d.rbtnInitPos2->setChecked(true);
    d.btnApply->click();
    EXPECT_EQ(Window->Options().InitPos, 0);
    EXPECT_EQ(History(), during);  // waits for the next new game
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(TPreferencesTest, SizeAndPositionTogetherStartTwoGames)
{
    Start("FieldSize=8\n");
    int sizeGames = 0;
    // The window's own handler is kept and called from the counting one, so the window still
    // reacts to the new size as usual.
    const auto sizeChanged = Window->Reversi().OnSizeChanged;
    Window->Reversi().OnSizeChanged = [&] {
        ++sizeGames;
        sizeChanged();
    };
    TfrmOptions& d = Open();
    d.FieldSizeBar->setValue(6);
    d.rbtnInitPos1->setChecked(true);
    d.btnApply->click();
    // The size is reported once: the second game, started for the position, keeps the size the
    // first one set.
    EXPECT_EQ(sizeGames, 1);
    // The second game has both the new size and the new position.
    EXPECT_EQ(Window->Reversi().Size, 6);
    EXPECT_EQ(Window->Reversi().GetCell(3, 3), UserPiece);
    EXPECT_EQ(Window->Reversi().GetCell(4, 4), UserPiece);
    EXPECT_EQ(Window->Reversi().GetCell(4, 3), ComputerPiece);
    EXPECT_EQ(History(), (TLines{"Velmo Reversi. New game.", "Game field: 6x6"}));
}

// Both buttons hand over all the settings, so unchanged ones must not count as a change of size,
// position or level that restarts the game.
TEST_F(TPreferencesTest, ApplyWithNothingChangedKeepsTheGameGoing)
{
    Start("FieldSize=6\nLevel=2\n");
    Window->UserMove(3, 5);
    const TLines during = History();
    const std::vector<std::string> board = Board();
    TfrmOptions& d = Open();
    d.btnApply->click();
    d.btnOK->click();
    EXPECT_EQ(History(), during);
    EXPECT_EQ(Board(), board);
    EXPECT_TRUE(Boxes.Shown().empty());
    EXPECT_EQ(Window->Options().Level, 2);
    EXPECT_EQ(Status(3), "Level: 2");
}

TEST_F(TPreferencesTest, EveryControlReachesItsSetting)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    // Each box is turned to the opposite of what it showed, so a setting that Apply failed to hand
    // over would differ from its box below.
    for (QCheckBox* box : {d.chkToolBar, d.chkToolTips, d.chkFlatButtons, d.chkStatusBar, d.chkScorePanel,
                           d.chkHistoryPanel, d.chkButtonPanel, d.chkSound, d.chkCellMarks, d.chkLight, d.chkGrid,
                           d.chkSquare, d.chkMoveHint, d.chkShowLastMove, d.chkAnimateMoves})
        box->setChecked(!box->isChecked());
    d.LevelBar->setValue(7);
    // Event 6 is off by default and event 0 is on, so both switches really change. Column 1 of a
    // row holds the sound file.
    d.lstSounds->topLevelItem(6)->setCheckState(0, Qt::Checked);
    d.lstSounds->topLevelItem(6)->setText(1, "/tmp/new.wav");
    d.lstSounds->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    d.btnApply->click();

    const TOptions& o = Window->Options();
    EXPECT_EQ(o.Level, 7);
    EXPECT_EQ(Status(3), "Level: 7");
    EXPECT_EQ(o.ToolBar, d.chkToolBar->isChecked());
    EXPECT_EQ(o.ToolTips, d.chkToolTips->isChecked());
    EXPECT_EQ(o.FlatButtons, d.chkFlatButtons->isChecked());
    EXPECT_EQ(o.StatusBar, d.chkStatusBar->isChecked());
    EXPECT_EQ(o.ScorePanel, d.chkScorePanel->isChecked());
    EXPECT_EQ(o.HistoryPanel, d.chkHistoryPanel->isChecked());
    EXPECT_EQ(o.ButtonPanel, d.chkButtonPanel->isChecked());
    EXPECT_EQ(o.CellMarks, d.chkCellMarks->isChecked());
    EXPECT_EQ(o.LightEffect, d.chkLight->isChecked());
    EXPECT_EQ(o.FieldGrid, d.chkGrid->isChecked());
    EXPECT_EQ(o.Square, d.chkSquare->isChecked());
    // Sound is on by default, and the flipped box turns it off.
    EXPECT_FALSE(o.SoundOn);
    EXPECT_FALSE(Window->mnSound->isChecked());  // through the setter
    EXPECT_EQ(o.MoveHint, d.chkMoveHint->isChecked());
    EXPECT_EQ(Window->mnMoveHint->isChecked(), o.MoveHint);
    EXPECT_EQ(o.ShowLastMove, d.chkShowLastMove->isChecked());
    EXPECT_EQ(o.AnimateMoves, d.chkAnimateMoves->isChecked());
    EXPECT_FALSE(o.SoundEnabled[0]);
    EXPECT_TRUE(o.SoundEnabled[6]);
    EXPECT_EQ(o.SoundFiles[6], "/tmp/new.wav");
}

TEST_F(TPreferencesTest, CancelAfterApplyKeepsWhatWasApplied)
{
    Start("Level=3\n");
    TfrmOptions& d = Open();
    d.LevelBar->setValue(5);
    d.btnApply->click();
    d.LevelBar->setValue(9);
    d.btnCancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Window->Options().Level, 5);
    // The dialog object is the same one, so d stays valid; opening it again fills it from the
    // options, which hold the applied 5 and not the 9.
    Open();
    EXPECT_EQ(d.LevelBar->Position(), 5);  // the unapplied edit is gone
    EXPECT_EQ(d.lblLevel->text(), "Complexity level: 5");
}

TEST_F(TPreferencesTest, RestoreDropsTheEditsNotApplied)
{
    Start("Level=3\n");
    TfrmOptions& d = Open();
    d.LevelBar->setValue(9);
    d.chkGrid->setChecked(!d.chkGrid->isChecked());
    // Restore fills the controls from the window's current options and leaves the dialog open.
    d.btnRestore->click();
    EXPECT_EQ(d.LevelBar->Position(), 3);
    EXPECT_EQ(d.chkGrid->isChecked(), Window->Options().FieldGrid);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(TPreferencesTest, TheCommandRaisesAVisibleDialogWithoutRefilling)
{
    Start("Level=3\n");
    TfrmOptions& d = Open();
    d.PageControl1->setCurrentWidget(d.SoundTabSheet);
    d.LevelBar->setValue(9);
    // The dialog is already visible, so the command must keep the edit: the bar stays at 9. After
    // Escape has hidden it, the same command fills it anew and the bar is back at 3.
    Window->mnOptionsClick();
    EXPECT_EQ(d.LevelBar->Position(), 9);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    Window->mnOptionsClick();
    EXPECT_EQ(d.LevelBar->Position(), 3);
    EXPECT_EQ(d.PageControl1->currentWidget(), d.SoundTabSheet);  // the last page chosen
}

TEST_F(TPreferencesTest, MenuToolbarAndStatusBarOpenTheDialog)
{
    Start();
    ASSERT_FALSE(Preferences->isVisible());
    Window->mnOptions->trigger();
    EXPECT_TRUE(Preferences->isVisible());
    // Hidden again in between, so that the double click has to open it by itself.
    Preferences->hide();
    QTest::mouseDClick(Window->statusBar(), Qt::LeftButton);
    EXPECT_TRUE(Preferences->isVisible());
}

TEST_F(TPreferencesTest, TheWindowTakesTheViewOverOnApply)
{
    StartWithIni("");
    TfrmOptions& d = Open();
    d.chkStatusBar->setChecked(false);
    d.chkCellMarks->setChecked(true);
    d.btnApply->click();
    // isHidden asks for the bar's own state; isVisible would also be false while the window around
    // it is not shown.
    EXPECT_TRUE(Window->statusBar()->isHidden());
    EXPECT_TRUE(Window->mnCellMarks->isChecked());
}

TEST_F(TPreferencesTest, CentredOverTheMainWindowOnce)
{
    Start();
    Window->setGeometry(100, 100, 600, 400);
    TfrmOptions& d = Open();
    const QRect main = Window->frameGeometry();
    const QRect own = d.frameGeometry();
    // Half the difference in size is added to the main window's corner. Without window frames that
    // is 100 + (600 - 464) / 2 = 168 across and 100 + (400 - 302) / 2 = 149 down.
    EXPECT_EQ(own.left(), main.left() + (main.width() - own.width()) / 2);
    EXPECT_EQ(own.top(), main.top() + (main.height() - own.height()) / 2);
    const QPoint first = d.pos();
    d.hide();
    // The main window moves while the dialog is hidden; the next opening must keep the first place
    // and not centre again.
    Window->move(300, 250);
    Open();
    EXPECT_EQ(d.pos(), first);
}

TEST_F(TPreferencesTest, LevelCommandsReadTheirRangeFromTheLevelBar)
{
    Start("Level=5\n");
    // A narrower range than usual puts level 5 at the top and 0 at the bottom. The commands must
    // stop there, which shows that they ask the bar and hold no limits of their own.
    Preferences->LevelBar->setRange(0, 5);
    Window->mnLevelUp->trigger();
    EXPECT_EQ(Window->Options().Level, 5);
    // Written straight into the options to reach the lower end without stepping down through the
    // levels.
    Window->Options().Level = 0;
    Window->mnLevelDown->trigger();
    EXPECT_EQ(Window->Options().Level, 0);
    EXPECT_EQ(Preferences->LevelBar->minimum(), 0);
}

}  // namespace
