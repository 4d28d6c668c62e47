// Captured pieces turning over in the real window: which cells turn, the
// frames against the still board, what ends the turning, and that the game
// itself goes exactly as it does without it. The animation's clock is the
// test's, so every frame is the same on every run.

#include "window_fixture.h"

#include "canvas.h"
#include "field_layout.h"
#include "options.h"
#include "pixel_count.h"
#include "reversi.h"
#include "saved_shot.h"
#include "ui/event_widgets.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

void PrintTo(const TTurnedCell& c, std::ostream* os)
{
    *os << "(" << c.Column << ", " << c.Row << " from " << c.SideBefore << ")";
}

namespace {

using TCells = std::vector<TTurnedCell>;

class TFlipAnimationTest : public TWindowTest {
protected:
    // A shown window on an n x n board with moves animated or not; the
    // animation sees the time Now.
    void Open(int n, bool animate, bool light = false, bool grid = false, int delay = 0)
    {
        Start("Delay=" + std::to_string(delay) + "\nLevel=1\nFieldSize=" + std::to_string(n) + "\n");
        TOptions& options = Window->Options();
        options.AnimateMoves = animate;
        options.LightEffect = light;
        options.FieldGrid = grid;
        options.Square = false;
        Window->FlipAnimation().setClock([this] { return Now; });
        Window->resize(700, 520);
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->NewGame();
    }
    TFlipAnimation& Flips() { return Window->FlipAnimation(); }
    TFieldLayout Layout() const
    {
        return computeFieldLayout(Window->pbGameField->width(), Window->pbGameField->height(), Window->Reversi().Size);
    }
    void Click(int column, int row)
    {
        const TPixelPoint c = cellCentre(Layout(), column, row);
        QTest::mouseClick(Window->pbGameField, Qt::LeftButton, {}, QPoint(c.X, c.Y));
    }
    QImage Frame(qint64 ms)
    {
        Now = ms;
        return Window->pbGameField->grab().toImage();
    }
    // Once its time is up, the end comes with the animation's next timer tick.
    bool EndsWithTheNextTick()
    {
        Now += TFlipAnimation::DurationMs;
        return QTest::qWaitFor([this] { return !Flips().isRunning(); }, 2000);
    }
    bool InsideOneOf(const TCells& cells, QPoint p)
    {
        const int g = Window->Options().FieldGrid ? 1 : 0;
        for (const TTurnedCell& cell : cells) {
            const TPixelBox b = cellBox(Layout(), cell.Column, cell.Row, g);
            if (p.x() >= b.X1 && p.x() < b.X2 && p.y() >= b.Y1 && p.y() < b.Y2)
                return true;
        }
        return false;
    }

    // Plays the user's first legal move in scan order, or the pass, until
    // the game ends: what the game shows the moment each command returns.
    std::vector<std::string> PlayFirstLegalMoves(int moves)
    {
        std::vector<std::string> shown;
        for (int i = 0; i < moves && !Window->IsGameOver(); ++i) {
            if (Window->IsPassNeeded()) {
                Window->mnPass->trigger();
            } else {
                const TReversi& reversi = Window->Reversi();
                int column = 0, row = 0;
                for (int r = 1; r <= reversi.Size && column == 0; ++r)
                    for (int c = 1; c <= reversi.Size && column == 0; ++c)
                        if (reversi.IsLegalMove(c, r, UserPiece))
                            column = c, row = r;
                Click(column, row);
            }
            std::string state;
            for (const std::string& line : Board())
                state += line + "/";
            state += " " + History().back() + " | " + Status(0) + " | " + Window->lblPlayer1->text().toStdString() +
                     ":" + Window->lblPlayer2->text().toStdString() + (Window->IsGameOver() ? " over" : "") +
                     (Window->IsPassNeeded() ? " pass" : "");
            shown.push_back(state);
        }
        return shown;
    }

    qint64 Now = 0;
};

// The computer cannot answer C1 and passes, so the user's own turning runs
// when the click returns; C3 then ends the game.
const std::vector<std::string> ComputerMustPass = {"OX..", "....", "OX..", "...."};

TEST_F(TFlipAnimationTest, NothingTurnsWhileMovesAreNotAnimated)
{
    Open(4, false);
    SetBoard(ComputerMustPass);
    Click(3, 1);
    EXPECT_EQ(Board()[0], "OOO.");
    EXPECT_FALSE(Flips().isRunning());
    EXPECT_EQ(Flips().phase(), 1.0);
}

TEST_F(TFlipAnimationTest, TheUsersCapturedPiecesTurnWhileTheGameHasMovedOn)
{
    Open(4, true);
    SetBoard(ComputerMustPass);
    Click(3, 1);
    // The game changed at once: the board, the counts, the computer's pass.
    EXPECT_EQ(Board()[0], "OOO.");
    EXPECT_EQ(Window->lblPlayer1->text(), "1");
    EXPECT_EQ(Window->lblPlayer2->text(), "4");
    EXPECT_EQ(Boxes.Texts(), QStringList{"I have to pass."});
    EXPECT_FALSE(Window->IsThinking());
    // Only the captured piece turns, not the one just placed.
    ASSERT_TRUE(Flips().isRunning());
    EXPECT_EQ(Flips().cells(), (TCells{{2, 1, ComputerPiece}}));
    EXPECT_EQ(Flips().phase(), 0.0);

    // A click during the turning is taken as usual and starts the next one;
    // B1 jumps to its end.
    Now = 100;
    Click(3, 3);
    EXPECT_EQ(Board()[2], "OOO.");
    EXPECT_TRUE(Window->IsGameOver());
    EXPECT_EQ(Flips().cells(), (TCells{{2, 3, ComputerPiece}}));
    EXPECT_EQ(Flips().phase(), 0.0);
    EXPECT_EQ(Flips().sideBefore(2, 1), 0);
    EXPECT_TRUE(EndsWithTheNextTick());
}

struct TEnd {
    const char* Name;
    std::function<void(TfrmMain&, TScriptedMessageBoxes&)> Act;
};

const TEnd Ends[] = {
    {"new game",
     [](TfrmMain& w, TScriptedMessageBoxes& boxes) {
         boxes.AnswerNext(true);  // break this game
         w.mnNewGame->trigger();
     }},
    {"board size",
     [](TfrmMain& w, TScriptedMessageBoxes& boxes) {
         boxes.AnswerNext(true);  // abandon the game for the new board
         w.mnFieldSizeUp->trigger();
     }},
    {"window size", [](TfrmMain& w, TScriptedMessageBoxes&) { w.resize(760, 560); }},
    {"settings", [](TfrmMain& w, TScriptedMessageBoxes&) { w.ApplyOptions(); }},
};

TEST_F(TFlipAnimationTest, ANewGameBoardOrLayoutEndsTheTurningAtOnce)
{
    for (const TEnd& end : Ends) {
        SCOPED_TRACE(end.Name);
        Open(4, true);
        Click(1, 2);
        ASSERT_TRUE(Flips().isRunning());
        end.Act(*Window, Boxes);
        // The animation's clock stands still, so only the command can end it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Flips().isRunning(); }, 1000));
        EXPECT_EQ(Flips().phase(), 1.0);
    }
}

TEST_F(TFlipAnimationTest, TheGameGoesExactlyAsItDoesWithoutTurningPieces)
{
    // The animation's clock stands still, so every move after the first is
    // played while pieces are turning.
    std::vector<std::string> games[2];
    for (const bool animate : {false, true}) {
        Open(6, animate);
        games[animate] = PlayFirstLegalMoves(14);
        EXPECT_EQ(Flips().isRunning(), animate);
    }
    EXPECT_EQ(games[1], games[0]);
    EXPECT_GE(games[0].size(), 10u);
}

// Counts the paints of a widget that come while the computer's turn runs.
class TPaintsInTurn : public QObject {
public:
    explicit TPaintsInTurn(TfrmMain& window) : m_window(window) {}
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_window.IsThinking())
            ++Count;
        return false;
    }

private:
    TfrmMain& m_window;
};

TEST_F(TFlipAnimationTest, TheUsersPiecesTurnDuringTheComputersWaitWhichOnlyRepaints)
{
    Open(4, true, false, false, 300);
    TPaintsInTurn paints(*Window);
    Window->pbGameField->installEventFilter(&paints);
    TCells turningInTheTurn;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(Window->IsThinking());
        turningInTheTurn = Flips().cells();
    });
    Click(1, 2);  // A2 turns B2
    EXPECT_EQ(turningInTheTurn, (TCells{{2, 2, ComputerPiece}}));
    EXPECT_GT(paints.Count, 0);
    // The turn ran in full, and the computer's answer turns now.
    EXPECT_EQ(History().back(), "  1.  A2  A1");
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_EQ(Status(0), "Your move.");
    EXPECT_EQ(Flips().cells(), (TCells{{2, 2, UserPiece}}));  // A1 turns B2 back
    Window->pbGameField->removeEventFilter(&paints);
}

struct TLook {
    const char* Name;
    bool Light;
    bool Grid;
};

class TFlipFramesTest : public TFlipAnimationTest, public ::testing::WithParamInterface<TLook> {};

// One flip of the computer's answer on the classic board, frame by frame;
// with REVERSI_SHOTS set the frames are saved to look at.
TEST_P(TFlipFramesTest, FramesDifferOnlyInTheTurningCellsAndEndOnTheStillBoard)
{
    Open(8, true, GetParam().Light, GetParam().Grid);
    Click(3, 4);  // C4 turns D4; the computer answers at once
    ASSERT_TRUE(Flips().isRunning());
    const TCells turning = Flips().cells();
    const std::vector<std::string> board = Board();
    for (const TTurnedCell& cell : turning) {
        EXPECT_EQ(cell.SideBefore, UserPiece);
        EXPECT_EQ(board[size_t(cell.Row - 1)][size_t(cell.Column - 1)], 'X');
    }
    const QImage almostDone = Frame(TFlipAnimation::DurationMs - 1);
    const QImage done = Frame(TFlipAnimation::DurationMs);
    const std::vector<int> times = {0, 60, 125, 190};
    std::vector<QImage> frames;
    for (const int ms : times) {
        frames.push_back(Frame(ms));
        saveShotIfAsked(frames.back(),
                        QStringLiteral("flip8-%1-%2ms.png").arg(GetParam().Name).arg(ms, 3, 10, QChar('0')));
    }
    ASSERT_TRUE(EndsWithTheNextTick());
    const QImage still = Frame(0);
    saveShotIfAsked(still, QStringLiteral("flip8-%1-250ms.png").arg(GetParam().Name));
    EXPECT_EQ(done, still);
    EXPECT_EQ(almostDone, still);
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(times[i]);
        const std::vector<QPoint> changed = DifferingPixels(frames[i], still);
        EXPECT_FALSE(changed.empty());
        for (const QPoint& p : changed)
            ASSERT_TRUE(InsideOneOf(turning, p)) << p.x() << ", " << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, TFlipFramesTest,
                         ::testing::Values(TLook{"flat", false, false}, TLook{"lit", true, false},
                                           TLook{"flat-grid", false, true}, TLook{"lit-grid", true, true}),
                         [](const ::testing::TestParamInfo<TLook>& look) {
                             std::string name = look.param.Name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
