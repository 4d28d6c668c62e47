// Game records through the real window: a game played in it, copied as a
// move list and pasted into a new window, saved and opened, or kept over a
// restart, shows exactly what the played game showed, and Undo takes back
// its turns as it does in play; a refused list or a bad file changes nothing.

#include "window_fixture.h"

#include "piece_values.h"
#include "play/game_texts.h"
#include "reversi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>

namespace {

using TLines = std::vector<std::string>;

std::string flag(const char* name, bool value)
{
    // The trailing space lets several flags be joined into one line, such as "Thinking=0
    // GameOver=1 ".
    return std::string(name) + (value ? "=1 " : "=0 ");
}

// What the window shows of the game, one line per item, so a difference names what differs.
TLines shownGame(TfrmMain& window, const TLines& board)
{
    // The caller hands in the board rows because the fixture makes them; everything else is read
    // from the window. The order of the items matters, since two games are compared line by line.
    TLines shown = board;
    for (const std::string& line : window.HistoryLines())
        shown.push_back("history " + line);
    // The memo is taken as well as the history lines, so a list that is right inside but wrongly
    // displayed still shows up as a difference.
    shown.push_back("memo " + window.memHistory->toPlainText().toStdString());
    for (int panel = 0; panel < 4; ++panel)
        shown.push_back("status " + window.StatusText(panel).toStdString());
    shown.push_back("counts " + window.lblPlayer1->text().toStdString() + ":" +
                    window.lblPlayer2->text().toStdString());
    // Undo and redo belong to the comparison: a game that looks the same but cannot be taken back
    // in the same way counts as different.
    shown.push_back(flag("Thinking", window.IsThinking()) + flag("GameOver", window.IsGameOver()) +
                    flag("FirstMoveAllowed", window.IsFirstMoveAllowed()) + flag("PassNeeded", window.IsPassNeeded()) +
                    flag("ComputerMovedFirst", window.HasComputerMovedFirst()) +
                    flag("HintsVisible", window.AreHintsVisible()) + flag("undo", window.mnUndo->isEnabled()) +
                    flag("redo", window.mnRedo->isEnabled()));
    shown.push_back("cursor " + std::to_string(window.GetCursorColumn()) + "," + std::to_string(window.GetCursorRow()));
    shown.push_back("last move " + std::to_string(window.GetLastMoveColumn()) + "," +
                    std::to_string(window.GetLastMoveRow()));
    return shown;
}

// The first line that differs, so a failure names what differs.
void expectSameGame(const TLines& actual, const TLines& expected)
{
    // One wrong move changes many later lines, so only the first difference is reported. The
    // smaller size keeps the index inside both lists.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << ": " << actual[i] << "\n expected: " << expected[i];
            return;
        }
    // Reached only when all common lines agree; it catches a list that merely goes on longer than
    // the other.
    EXPECT_EQ(actual.size(), expected.size());
}

// Drives the window through its own commands. The clipboard text or the dialog script is set
// before the command is triggered, because the command uses it while it runs; answers to questions
// have to be queued by the test before it calls a helper that may ask.
class GameRecords : public TWindowTest {
protected:
    void StartOn(int side, const std::string& more = "")
    {
        // The extra settings are appended as they stand, so each must be a whole line with its
        // line break, as in "InitPos=1\n".
        Start("Delay=0\nLevel=1\nFieldSize=" + std::to_string(side) + "\n" + more);
    }
    TLines Shown() { return shownGame(*Window, Board()); }

    // The user plays a random legal move (or passes) until the game is over
    // or the user has made `turns` moves; the computer answers in its turn.
    void PlayRandomly(TRandom& random, int turns)
    {
        TReversi& reversi = Window->Reversi();
        // A pass uses up a turn too, since the continue below still goes through the increment.
        for (int turn = 0; turn < turns && !Window->IsGameOver(); ++turn) {
            if (Window->IsPassNeeded()) {
                Window->mnPass->trigger();
                continue;
            }
            std::vector<std::pair<int, int>> moves;
            // The scan order is part of what a seed gives: going row by row instead would turn the
            // same draws into another game.
            for (int c = 1; c <= reversi.Size; ++c)
                for (int r = 1; r <= reversi.Size; ++r)
                    if (reversi.IsLegalMove(c, r, UserPiece))
                        moves.emplace_back(c, r);
            // With the game not over and no pass due, the user must have a move. The check also
            // keeps the draw below from indexing an empty list. It leaves only this helper, not
            // the calling test.
            ASSERT_FALSE(moves.empty());
            const auto [column, row] = moves[static_cast<std::size_t>(random.Random(static_cast<int>(moves.size())))];
            Window->UserMove(column, row);
        }
    }
    std::string CopiedMoves()
    {
        // Cleared first, so that an empty result means the command copied nothing, and not that an
        // older text was read again.
        QApplication::clipboard()->clear();
        FindCommand(*Window, "mnpCopyMoves")->trigger();
        return QApplication::clipboard()->text().toStdString();
    }
    void Paste(const std::string& moves)
    {
        QApplication::clipboard()->setText(QString::fromStdString(moves));
        Window->mnPasteMoves->trigger();
    }
    std::string GameFile(const std::string& name) const { return Folder.File(name); }
    void SaveGameTo(const std::string& fileName)
    {
        // The script plays the user: it fills in the name and returns true for an accepted dialog.
        // The name is captured by value because the script stays in the dialog after this method
        // has returned.
        Window->GameSaveDialog.Script = [fileName](TSaveDialog& dialog) {
            dialog.FileName = QString::fromStdString(fileName);
            return true;
        };
        Window->mnSaveGame->trigger();
    }
    void OpenGame(const std::string& fileName)
    {
        Window->GameOpenDialog.Script = [fileName](TSaveDialog& dialog) {
            dialog.FileName = QString::fromStdString(fileName);
            return true;
        };
        Window->mnOpenGame->trigger();
    }
};

// Every board side: a game played at random in one window, copied, and
// pasted into a new window shows the same, copies the same list and takes
// back its last turn to the same position.
class GameRecordsBySide : public GameRecords, public ::testing::WithParamInterface<int> {};

TEST_P(GameRecordsBySide, CopyAndPasteGiveTheGameAsPlayed)
{
    const int side = GetParam();
    // Seeded with the side, so each board gets its own game and the same draws on every run.
    TRandom userRandom(static_cast<std::uint32_t>(side));
    StartOn(side);
    // Small boards to the end, large ones through their opening and middle game.
    PlayRandomly(userRandom, side <= 10 ? 1000 : 40);
    const TLines played = Shown();
    const std::string moves = CopiedMoves();
    ASSERT_FALSE(moves.empty());
    // Taken back only after the game and its list have been recorded. The position it leads to is
    // what the pasted game must reach by its own Undo.
    Window->mnUndo->trigger();
    const TLines playedUndone = Shown();

    StartOn(side);
    // Drops the boxes of the game as played, such as the remark at its end. The check after the
    // paste then shows that pasting a finished game does not bring up that remark again.
    Boxes.ClearShown();
    Paste(moves);
    EXPECT_EQ(Boxes.Texts(), QStringList());
    expectSameGame(Shown(), played);
    // The list has to survive the round trip, so a pasted game can be copied on without loss.
    EXPECT_EQ(CopiedMoves(), moves);
    Window->mnUndo->trigger();
    expectSameGame(Shown(), playedUndone);
}

std::string sideName(const ::testing::TestParamInfo<int>& side)
{
    // Names the tests by side; digits are allowed in a GoogleTest parameter name.
    return std::to_string(side.param);
}

// The end of Range is not included, so this runs the sides 4 to 24, odd ones among them.
INSTANTIATE_TEST_SUITE_P(Sides, GameRecordsBySide, ::testing::Range(4, 25), sideName);

TEST_F(GameRecords, APastedListWithTheComputerToMoveStartsItsTurn)
{
    StartOn(8);
    Paste("f5");  // f5 is the user's; the computer answers at once
    EXPECT_EQ(Window->GetMovePairNumber(), 1);
    EXPECT_FALSE(Window->IsThinking());
    // Two characters for each move: the pasted f5 and the computer's answer.
    EXPECT_EQ(CopiedMoves().size(), 4u);
    EXPECT_NE(Window->GetLastMoveColumn(), 0);
    Window->mnUndo->trigger();  // the pasted move and the reply taken back: the fresh game
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
    EXPECT_EQ(CopiedMoves(), "");
}

// The text put on the clipboard, and the part of the message that follows its fixed beginning.
struct TRefusal {
    const char* Moves;
    const char* Message;
};

class RefusedPastes : public GameRecords, public ::testing::WithParamInterface<TRefusal> {};

TEST_P(RefusedPastes, ChangeNothing)
{
    StartOn(8);
    // F5, so that a game is under way which a refused paste could damage.
    Window->UserMove(6, 5);
    const TLines before = Shown();
    const std::string moves = CopiedMoves();
    Boxes.ClearShown();
    Paste(GetParam().Moves);
    // This is the only box, although a game is in progress: a list that cannot be played is
    // refused before the question about breaking the game is asked.
    EXPECT_EQ(Boxes.Texts(), QStringList(QStringLiteral("The moves on the clipboard are not a game: ") +
                                         QString::fromUtf8(GetParam().Message)));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(CopiedMoves(), moves);
}

// The first move that fails is the one named, counted from 1: a1b1c1d1 stops at move 1, and
// f5d6c3c3 at move 4 because move 3 has just taken c3. A cell name outside the board, such as y3
// or i9, is told apart from text that is no cell name, such as -d6.
INSTANTIATE_TEST_SUITE_P(Lists, RefusedPastes,
                         ::testing::Values(TRefusal{"f5d6c3c3", "Move 4, \"c3\", is not a legal move there."},
                                           TRefusal{"f5f5", "Move 2, \"f5\", is not a legal move there."},
                                           TRefusal{"f5d6y3", "Move 3, \"y3\", is not a cell of the 8 x 8 board."},
                                           TRefusal{"f5d6c3i9", "Move 4, \"i9\", is not a cell of the 8 x 8 board."},
                                           TRefusal{"f5 -d6", "Move 2, \"-d6\", cannot be read as a move."},
                                           TRefusal{"", "There are no moves in the list."},
                                           TRefusal{"a1b1c1d1", "Move 1, \"a1\", is not a legal move there."}));

TEST_F(GameRecords, PastingOverAGameInProgressAsksFirst)
{
    StartOn(8);
    Window->UserMove(6, 5);
    const TLines before = Shown();
    Boxes.AnswerNext(false);
    Paste("d3");
    EXPECT_EQ(Boxes.Texts(), QStringList(QString::fromLatin1(BreakGameQuestion)));
    EXPECT_EQ(Shown(), before);
    Boxes.AnswerNext(true);
    Paste("d3");
    // The number was 1 before the paste as well, so it is the board check below that tells the two
    // games apart.
    EXPECT_EQ(Window->GetMovePairNumber(), 1);
    // Rows and characters count from 0 here: [2][3] is row 3, column D.
    EXPECT_EQ(Board()[2][3], 'O') << "d3 is the user's";
}

TEST_F(GameRecords, PasteKeyWorksWithTheFocusInTheReadOnlyHistory)
{
    StartOn(8);
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    QApplication::clipboard()->setText(QStringLiteral("f5"));
    Window->memHistory->setFocus();
    // Without the focus in the history the key press would prove nothing. A Qt text edit may claim
    // the standard editing keys before the window's shortcuts get them, and this is the case being
    // tried.
    ASSERT_EQ(QApplication::focusWidget(), Window->memHistory);
    QTest::keyClick(Window->memHistory, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Window->GetMovePairNumber(), 1);
}

TEST_F(GameRecords, SaveAndOpenGiveTheGameBackOnItsOwnBoard)
{
    TRandom userRandom(7);
    // Side, initial position and the side that begins all differ from what the second window
    // starts with, so each of them has to come from the file.
    StartOn(6, "InitPos=1\n");
    Window->mnFirstMove->trigger();
    PlayRandomly(userRandom, 5);
    const TLines saved = Shown();
    const std::string moves = CopiedMoves();
    SaveGameTo(GameFile("game.rev"));
    QFile file(QString::fromStdString(GameFile("game.rev")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Reading back what was just written would also succeed if writer and reader changed together;
    // the literal heading pins the format itself.
    EXPECT_TRUE(text.startsWith(QStringLiteral("VelmoReversi 1\nSize=6\nInitialPosition=1\nFirstMove=computer\n")))
        << text.toStdString();

    StartOn(10);  // another board and initial position: the file's come back
    OpenGame(GameFile("game.rev"));
    EXPECT_EQ(Shown(), saved);
    EXPECT_EQ(CopiedMoves(), moves);
    EXPECT_EQ(Window->Reversi().Size, 6);
}

TEST_F(GameRecords, AGameInProgressIsOfferedAtTheNextStart)
{
    TRandom userRandom(3);
    StartOn(8);
    PlayRandomly(userRandom, 4);
    const TLines left = Shown();
    Boxes.AnswerNext(true);  // the exit question
    // Closing an unfinished game writes it to reversi.rev, which the next start finds.
    Window->close();
    const std::string kept = GameFile("reversi.rev");
    ASSERT_TRUE(std::filesystem::exists(kept));

    // Yes: the game as it was left.
    StartOn(8);
    Boxes.ClearShown();
    Boxes.AnswerNext(true);
    // The offer comes from the event loop and not from the start itself, so its answer has to be
    // queued before events are run.
    QCoreApplication::processEvents();
    EXPECT_EQ(Boxes.Texts(), QStringList(QString::fromLatin1(ContinueGameQuestion)));
    EXPECT_EQ(Shown(), left);

    // No: a new game, and the kept one is forgotten.
    Boxes.AnswerNext(true);
    Window->close();
    ASSERT_TRUE(std::filesystem::exists(kept));
    StartOn(8);
    Boxes.AnswerNext(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->IsFirstMoveAllowed());
    // Declining the offer deletes the file, so the same game is not offered at every later start.
    EXPECT_FALSE(std::filesystem::exists(kept));
    // An answer left over would mean that one of the expected questions was never asked.
    EXPECT_TRUE(Boxes.AllAnswersUsed());
}

TEST_F(GameRecords, AFinishedOrFreshGameLeavesNoFileToResume)
{
    StartOn(4);
    // An old game is put in place first, so the test shows that closing a game without moves
    // removes the file, and not merely that it writes none.
    Folder.Write("reversi.rev", "VelmoReversi 1\nSize=4\nFirstMove=user\n\nb1\n");
    Boxes.AnswerNext(true);
    Window->close();
    EXPECT_FALSE(std::filesystem::exists(GameFile("reversi.rev")));
}

struct TBadFile {
    const char* Name;
    // A std::string and not a plain pointer, because one of the contents has zero bytes in it.
    std::string Content;
    const char* Reason;
};

class BadGameFiles : public GameRecords, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(BadGameFiles, AreToldAndChangeNothing)
{
    StartOn(8);
    Window->UserMove(6, 5);
    const TLines before = Shown();
    const std::string fileName = Folder.Write("bad.rev", GetParam().Content);
    Boxes.ClearShown();
    OpenGame(fileName);
    // The texts are joined, so an unexpected second box, such as the question about the game in
    // progress, makes the comparison fail and appears in its output.
    EXPECT_EQ(Boxes.Texts().join('|').toStdString(), "Cannot open the game \"" + fileName + "\": " + GetParam().Reason);
    EXPECT_EQ(Shown(), before);
}

std::string badFileName(const ::testing::TestParamInfo<TBadFile>& file)
{
    // GoogleTest accepts only letters, digits and underscores here, and no name twice, which the
    // rows' names have to respect.
    return file.param.Name;
}

// Ends with the empty line that parts the key=value lines from the moves, so a row that uses it
// adds only its moves.
const std::string Header = "VelmoReversi 1\nSize=8\nFirstMove=user\n\n";

INSTANTIATE_TEST_SUITE_P(
    Files, BadGameFiles,
    ::testing::Values(
        TBadFile{"Empty", "", "The file is not a Velmo Reversi game."},
        TBadFile{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "The file is not a Velmo Reversi game."},
        TBadFile{"OtherVersion", "VelmoReversi 2\nSize=8\nFirstMove=user\n\nf5\n",
                 "The file is not a Velmo Reversi game."},
        TBadFile{"Huge", Header + std::string(70 * 1024, ' ') + "f5\n", "The file is too large to be a game."},
        TBadFile{"SizeTooSmall", "VelmoReversi 1\nSize=3\nFirstMove=user\n\n",
                 "The board size \"3\" is not one of 4 to 24."},
        TBadFile{"SizeTooLarge", "VelmoReversi 1\nSize=25\nFirstMove=user\n\n",
                 "The board size \"25\" is not one of 4 to 24."},
        TBadFile{"NoFirstMove", "VelmoReversi 1\nSize=8\n\nf5\n",
                 "The file does not say the board size and who moved first."},
        TBadFile{"BadLine", "VelmoReversi 1\nSize=8\nf5d6\n", "Line 3 of the file is not a key=value line."},
        TBadFile{"BadLevel", "VelmoReversi 1\nSize=8\nFirstMove=user\nLevel=12\n\n",
                 "The level \"12\" is not one of -3 to 11."},
        TBadFile{"OffTheBoard", Header + "f5d6c3j3\n", "Move 4, \"j3\", is not a cell of the 8 x 8 board."},
        TBadFile{"IllegalMove", Header + "f5d6c3d3c4c4\n", "Move 6, \"c4\", is not a legal move there."},
        TBadFile{"ComputerFirstSeen", "VelmoReversi 1\nSize=8\nFirstMove=computer\n\nf5d6\n",
                 "Move 1, \"f5\", is not a legal move there."},
        TBadFile{"Unreadable", Header + "f5 d6 ??\n", "Move 3, \"??\", cannot be read as a move."}),
    badFileName);

TEST_F(GameRecords, AMissingFileIsToldAndChangesNothing)
{
    StartOn(8);
    const TLines before = Shown();
    Boxes.ClearShown();
    OpenGame(GameFile("none.rev"));
    // An assertion, since the next line reads the first text and there would be none if the
    // failure went untold.
    ASSERT_EQ(Boxes.Texts().size(), 1);
    EXPECT_TRUE(Boxes.Texts()[0].startsWith(QStringLiteral("Cannot open the game"))) << Boxes.Texts()[0].toStdString();
    EXPECT_EQ(Shown(), before);
}

}  // namespace
