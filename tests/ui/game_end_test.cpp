// The end of a game: the result line, its sound and the remark, for boards
// on which neither side can move when the computer's turn comes.

#include "window_fixture.h"

#include "play/game_result.h"
#include "settings_tables.h"

#include <QAction>

namespace {

struct TEndRow {
    std::vector<std::string> Board;
    const char* ResultLine;
    int Sound;
    const char* Message;
};

class TGameEndTest : public TWindowTest, public ::testing::WithParamInterface<TEndRow> {};

TEST_P(TGameEndTest, ResultLineSoundAndRemark)
{
    const TEndRow& row = GetParam();
    Start();
    SetBoard(row.Board);
    Random.Queue(0.99);  // the last remark of its list
    Window->mnFirstMove->trigger();
    EXPECT_EQ(History(), (std::vector<std::string>{"Velmo Reversi. New game.", "Game field: 4x4", row.ResultLine}));
    EXPECT_EQ(LastSound(), SoundFile(row.Sound));
    EXPECT_EQ(Boxes.Texts(), QStringList{row.Message});
    EXPECT_EQ(Boxes.Shown()[0].Kind, TScriptedMessageBoxes::TKind::Message);
    EXPECT_EQ(Status(0), "Game is over. ");
    EXPECT_TRUE(Window->IsGameOver());
    EXPECT_FALSE(Window->IsThinking());
    EXPECT_FALSE(Window->IsFirstMoveAllowed());
    EXPECT_FALSE(Window->mnPass->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Results, TGameEndTest,
                         ::testing::Values(TEndRow{{"XXXX", "XXXX", "XXXX", "OOOO"},
                                                   "Computer won (12:4)",
                                                   SoundEvent::Loss,
                                                   "Game is over. Sorry, you have lost this time. Try once more."},
                                           TEndRow{{"OOOO", "OOOO", "OOOO", "XXXX"},
                                                   "Human won (12:4)",
                                                   SoundEvent::Win,
                                                   "Game is over. You have won. You are a good player!"},
                                           TEndRow{{"XXXX", "XXXX", "OOOO", "OOOO"},
                                                   "Draw result (8:8)",
                                                   SoundEvent::Draw,
                                                   "Game is over. This game ended in a draw."},
                                           // Blocked with empty cells left: only the pieces count.
                                           TEndRow{{"XX..", "....", "....", "...O"},
                                                   "Computer won (2:1)",
                                                   SoundEvent::Loss,
                                                   "Game is over. Sorry, you have lost this time. Try once more."}));

TEST_F(TWindowTest, RemarksAreDrawnFromTheirWholeList)
{
    // One draw per remark, scaled to the list: 0 gives the first, 0.99 the last.
    EXPECT_EQ(resultMessage(TGameResult::ComputerWon, 0), std::string("Game is over. ") + LostPhrases[0]);
    Start();
    SetBoard({"OOOO", "OOOO", "OOOO", "XXXX"});
    Random.Queue(0.5);  // 7 remarks: index 3
    Window->mnFirstMove->trigger();
    EXPECT_EQ(Boxes.Texts(), QStringList{QString("Game is over. ") + WonPhrases[3]});
}

}  // namespace
