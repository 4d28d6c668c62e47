// The move list and the game file read and written without the rules: what
// is written reads back the same, and every refusal names what it refuses.

#include "play/game_record.h"
#include "play/move_notation.h"

#include <gtest/gtest.h>

namespace {

using TMoves = std::vector<TNotationMove>;

// No separator is needed between moves, because a row's digits end where the next column letter
// begins: "x24a10" is x24 and then a10.
TEST(MoveNotation, WritesLowerCaseCellsOneAfterAnotherAndReadsThemBack)
{
    const TMoves moves = {{6, 5}, {4, 6}, {3, 3}, {24, 24}, {1, 10}, {2, 1}};
    const std::string text = moveListText(moves);
    EXPECT_EQ(text, "f5d6c3x24a10b1");
    const TMoveListReading reading = readMoveList(text, 24);
    EXPECT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Moves, moves);
}

TEST(MoveNotation, ReadsUpperCaseAndWhitespaceBetweenMoves)
{
    const TMoveListReading reading = readMoveList("  F5 d6\r\n\tC3d3 \n", 8);
    EXPECT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Moves, (TMoves{{6, 5}, {4, 6}, {3, 3}, {4, 3}}));
}

// The side is part of each row because the same text can be a cell on one board and none on a
// smaller one.
struct TRefusedList {
    const char* Text;
    int Side;
    const char* Error;
};

class RefusedMoveList : public ::testing::TestWithParam<TRefusedList> {};

// A refused list gives back no moves at all, even when the ones before the bad move were good, as
// f5 is in "f5i4".
TEST_P(RefusedMoveList, NamesTheMoveAndItsNumber)
{
    const TMoveListReading reading = readMoveList(GetParam().Text, GetParam().Side);
    EXPECT_EQ(reading.Error, GetParam().Error);
    EXPECT_TRUE(reading.Moves.empty());
}

// There are two kinds of refusal. Text with the form of a cell that lies outside the board, such
// as i4 on side 8 or a10 on side 9, "is not a cell". Text without that form "cannot be read": a
// letter with no row, row 0, a digit or comma first, or too many digits. Moves are counted from 1,
// and control characters are shown as question marks so that the message stays printable.
INSTANTIATE_TEST_SUITE_P(Lists, RefusedMoveList,
                         ::testing::Values(TRefusedList{"", 8, "There are no moves in the list."},
                                           TRefusedList{" \n\t", 8, "There are no moves in the list."},
                                           TRefusedList{"f5d6c3d3z9", 8,
                                                        "Move 5, \"z9\", is not a cell of the 8 x 8 board."},
                                           TRefusedList{"f5i4", 8, "Move 2, \"i4\", is not a cell of the 8 x 8 board."},
                                           TRefusedList{"f5d9", 8, "Move 2, \"d9\", is not a cell of the 8 x 8 board."},
                                           TRefusedList{"a10", 9, "Move 1, \"a10\", is not a cell of the 9 x 9 board."},
                                           TRefusedList{"f5 d", 8, "Move 2, \"d\", cannot be read as a move."},
                                           TRefusedList{"f5d0", 8, "Move 2, \"d0\", cannot be read as a move."},
                                           TRefusedList{"f5,d6", 8, "Move 2, \",d6\", cannot be read as a move."},
                                           TRefusedList{"f5 5d", 8, "Move 2, \"5d\", cannot be read as a move."},
                                           TRefusedList{"a1234", 24, "Move 1, \"a1234\", cannot be read as a move."},
                                           TRefusedList{"f5\x01\x02", 8, "Move 2, \"??\", cannot be read as a move."}));

// Comparing the two texts covers every field that is written. The level handed to the reader is 4
// while the record has -3, so a reader that fell back on the given level would produce a different
// text.
TEST(GameRecord, ReadsBackWhatItWrites)
{
    for (const bool computerFirst : {false, true}) {
        TGameRecord record;
        record.Size = 10;
        record.InitialPosition = 1;
        record.ComputerMovedFirst = computerFirst;
        record.Level = -3;
        record.Date = "2026-12-22";
        record.Moves = {{6, 5}, {10, 10}};
        const std::string text = gameRecordText(record);
        const TGameRecordReading reading = readGameRecord(text, 4);
        ASSERT_EQ(reading.Error, "") << text;
        EXPECT_EQ(gameRecordText(reading.Record), text);
    }
}

TEST(GameRecord, TakesWindowsLineEndsUnknownKeysAndNoMoves)
{
    // The keys left out of this text, the level and the moves among them, do not make it an error,
    // and neither do the unknown key or the empty last line.
    const TGameRecordReading reading =
        readGameRecord("VelmoReversi 1\r\nSize=6\r\nFirstMove=computer\r\nComment=x\r\n\r\n", 3);
    ASSERT_EQ(reading.Error, "");
    EXPECT_EQ(reading.Record.Size, 6);
    EXPECT_TRUE(reading.Record.ComputerMovedFirst);
    EXPECT_EQ(reading.Record.Level, 3);  // none written: the one given
    EXPECT_TRUE(reading.Record.Moves.empty());
}

}  // namespace
