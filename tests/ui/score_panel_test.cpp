// The score panel in the real window: its chart, its labels and button, and
// the face.

#include "window_fixture.h"

#include "canvas.h"
#include "options.h"
#include "pixel_count.h"
#include "score_layout.h"
#include "settings_tables.h"
#include "ui/event_widgets.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Starts the real window at a fixed size, then checks the score panel through its widgets'
// geometry and text and through grabbed pixels matched by colour. Each test calls Open before
// anything else, because Count and the checks work on the window it shows.
class TScorePanelTest : public TWindowTest {
protected:
    void Open()
    {
        Start();
        Window->Options().LightEffect = false;
        Window->resize(700, 520);
        Window->show();
        // ASSERT_TRUE returns from the enclosing function on failure, so Open has to return void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }
    // Counts over the full height, in columns fromX up to but not including toX, so two calls that
    // share a boundary count no column twice.
    int Count(const QImage& image, TColor color, int fromX, int toX) const
    {
        return CountPixels(image, color, fromX, 0, toX, image.height());
    }
};

TEST_F(TScorePanelTest, ChartShowsOneBarPerSide)
{
    Open();
    EXPECT_TRUE(Window->pbScore->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage image = Window->pbScore->grab().toImage();
    // The computer's bar must lie wholly in the left half; the user's colour is only required to
    // appear in the right one.
    const int half = image.width() / 2;
    const TColor computer = Window->Options().Colors[ColorItem::Computer];
    const TColor human = Window->Options().Colors[ColorItem::Human];
    EXPECT_GT(Count(image, computer, 0, half), 50);
    EXPECT_EQ(Count(image, computer, half, image.width()), 0);
    EXPECT_GT(Count(image, human, half, image.width()), 50);
    EXPECT_EQ(Window->lblPlayer1->text(), "2");
    EXPECT_EQ(Window->lblPlayer2->text(), "2");
    EXPECT_EQ(Window->GetScoreScale(), 8);
}

TEST_F(TScorePanelTest, LabelsAndButtonFollowThePanelWidth)
{
    Open();
    const TNumbersLayout n = layoutNumbers(Window->panNumbers->width(), Window->lblColon->width());
    EXPECT_EQ(Window->lblPlayer1->x(), n.Player1Left);
    EXPECT_EQ(Window->lblPlayer1->width(), n.Player1Width);
    EXPECT_EQ(Window->lblPlayer2->x(), n.Player2Left);
    EXPECT_EQ(Window->lblColon->x(), n.ColonLeft);
    EXPECT_EQ(Window->lblPlayer2Name->x(), n.Player2NameLeft);
    EXPECT_EQ(Window->lblPlayer1Name->text(), "Computer");
    EXPECT_EQ(Window->lblPlayer2Name->text(), "You");
    EXPECT_EQ(Window->btnNewGame->x(), 16);
    // A margin of 16 on each side, hence 32 off the panel's width.
    EXPECT_EQ(Window->btnNewGame->width(), Window->panButtons->width() - 32);
    // Starting 19 from the right edge and 10 wide, the button leaves 9 free there, the same as
    // above it.
    EXPECT_EQ(Window->SpeedButton1->geometry(), QRect(Window->panScore->width() - 19, 9, 10, 10));
    EXPECT_EQ(Window->pbLeftSmile->geometry(), QRect(10, 10, 35, 27));
    EXPECT_EQ(Window->SpeedButton1->toolTip(), "Smile with me");
}

TEST_F(TScorePanelTest, NewGameButtonStartsANewGame)
{
    Open();
    QTest::mouseClick(Window->btnNewGame, Qt::LeftButton);
    EXPECT_EQ(History(), (std::vector<std::string>{"Velmo Reversi. New game.", "Game field: 4x4"}));
    EXPECT_EQ(LastSound(), SoundFile(SoundEvent::New));
}

TEST_F(TScorePanelTest, FaceTakesItsDrawsPausesAndLeavesNothingBehind)
{
    Open();
    // Straight mouth, no hair, no second smile, the right eye winks, closing smile.
    for (double value : {0.5, 0.1, 0.1, 0.5, 0.9, 0.5})
        Random.Queue(value);
    // Read after Open, so that draws made while the window starts are not counted.
    const int before = Random.Draws();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(Window->SpeedButton1, Qt::LeftButton);
    // The click returns only when the face has finished, so the clock covers its pauses. With only
    // a lower bound, a slow machine cannot fail this.
    EXPECT_GE(clock.elapsed(), 790);
    // One draw for each queued value: a draw added or dropped would shift the meaning of those
    // after it.
    EXPECT_EQ(Random.Draws() - before, 6);
    const QImage face = Window->pbLeftSmile->grab().toImage();
    const TColor panel = fromQRgb(Window->panScore->palette().color(QPalette::Window).rgb());
    EXPECT_EQ(Count(face, panel, 0, face.width()), face.width() * face.height());
}

}  // namespace
