/*
 * Checks the text of a game's history from its smallest piece upwards: cell names, move entries,
 * fixed lines, and then whole games. The whole games go through recordGame, which feeds each step
 * to recordEntry, adds the new lines it returns to a log and appends the entry to the last of
 * them. The counters passed along carry the pair number and the level last written from one step
 * to the next.
 */
#include "play/history_lines.h"

#include <gtest/gtest.h>

namespace {

struct TCellNameRow {
    int Column, Row;
    const char* Name;
};

TEST(CellName, LetterThenRow)
{
    // The column gives the letter and no letter is skipped, so column 10 is J and column 24 is X.
    const TCellNameRow rows[] = {
        {1, 1, "A1"}, {4, 3, "D3"}, {8, 8, "H8"}, {10, 12, "J12"}, {24, 24, "X24"}, {24, 1, "X1"},
    };
    for (const TCellNameRow& row : rows)
        EXPECT_EQ(CellName(row.Column, row.Row), row.Name) << row.Column << "," << row.Row;
}

struct TEntryRow {
    bool BeginsPair;
    int Column, Row;
    const char* Entry;
};

TEST(MoveEntry, FourColumnsAndPasses)
{
    // A cell name is padded on the left to four columns, which already parts it from what stands
    // before it. "Pass" fills all four, so as a second entry it needs a space of its own or it
    // would touch the first.
    const TEntryRow rows[] = {
        {true, 4, 3, "  D3"},   {false, 4, 3, "  D3"},  // a second move gets no extra space
        {true, 24, 24, " X24"}, {false, 10, 12, " J12"},
        {true, 0, 0, "Pass"},   {false, 0, 0, " Pass"},  // a second pass is one column wider
    };
    for (const TEntryRow& row : rows)
        EXPECT_EQ(moveEntry(row.BeginsPair, row.Column, row.Row), row.Entry);
}

TEST(HistoryLines, FixedLines)
{
    EXPECT_STREQ(NewGameLine, "Velmo Reversi. New game.");
    EXPECT_EQ(fieldSizeLine("8x8"), "Game field: 8x8");
    EXPECT_EQ(firstMoverLine(true), "Computer moves first");
    EXPECT_EQ(firstMoverLine(false), "Human moves first");
    EXPECT_EQ(levelLine(-2), "Level: -2");  // the plain number, no " (losing)"
    EXPECT_EQ(levelLine(0), "Level: 0");
    // The number is padded to three columns before the dot; from 1000 on the line just grows
    // wider.
    EXPECT_EQ(movePairLine(1), "  1.");
    EXPECT_EQ(movePairLine(999), "999.");
    EXPECT_EQ(movePairLine(1000), "1000.");  // never cut
}

// Entries recorded one after the other build the lines of a game.
struct TStep {
    bool BeginsPair;
    int Column, Row;
    int Level;
};

// The counters are taken by value, so a test can start in the middle of a game and its own copy
// stays as it was.
std::vector<std::string> recordGame(bool computerMovedFirst, const std::vector<TStep>& steps,
                                    THistoryCounters counters = {})
{
    THistoryLog log;
    log.AddLine(NewGameLine);
    log.AddLine(fieldSizeLine("8x8"));
    for (const TStep& step : steps) {
        const TRecordedEntry recorded =
            recordEntry(counters, step.BeginsPair, step.Column, step.Row, computerMovedFirst, step.Level);
        // The new lines must go in before the entry: when a step opens a pair, the entry belongs
        // on the number line added here, not on the previous pair's line.
        for (const std::string& line : recorded.NewLines)
            log.AddLine(line);
        log.AppendToLastLine(recorded.Entry);
    }
    return log.Lines();
}

TEST(RecordEntry, UserFirstWithPassesAndLevelChanges)
{
    // The level is compared when a pair begins. The change to 5 during pair 2 therefore shows up
    // before pair 3, while the 4 during pair 3 is gone again when pair 4 begins with 5, the level
    // last written.
    const std::vector<std::string> lines =
        recordGame(false, {
                              {true, 4, 3, 3},
                              {false, 3, 3, 3},  // pair 1
                              {true, 6, 5, 3},
                              {false, 0, 0, 5},  // level changed between entries: written before pair 3
                              {true, 0, 0, 5},
                              {false, 24, 24, 4},  // user passes; level changed and ...
                              {true, 1, 1, 5},     // ... changed back: nothing written
                          });
    const std::vector<std::string> expected = {
        "Velmo Reversi. New game.",
        "Game field: 8x8",
        "Human moves first",
        "Level: 3",
        "  1.  D3  C3",
        "  2.  F5 Pass",
        "Level: 5",
        "  3.Pass X24",
        "  4.  A1",
    };
    EXPECT_EQ(lines, expected);
}

TEST(RecordEntry, ComputerFirstAppendsUserToComputersLine)
{
    const std::vector<std::string> lines = recordGame(true, {{true, 3, 4, 1}, {false, 3, 3, 1}, {true, 2, 2, 1}});
    const std::vector<std::string> expected = {
        "Velmo Reversi. New game.", "Game field: 8x8", "Computer moves first", "Level: 1", "  1.  C4  C3", "  2.  B2",
    };
    EXPECT_EQ(lines, expected);
}

TEST(RecordEntry, PairNumbersUpTo999StayInThreeColumns)
{
    THistoryCounters counters;
    // The counter holds the last number used, so the next pair is 999. The level equals that of
    // the steps, which keeps a level line from being written.
    counters.MovePairNumber = 998;
    counters.HistoryLevel = 3;
    const std::vector<std::string> lines = recordGame(false, {{true, 1, 2, 3}, {false, 2, 1, 3}}, counters);
    EXPECT_EQ(lines.back(), "999.  A2  B1");
    EXPECT_EQ(lines.size(), 3u);  // no first-mover or level line: neither pair 1 nor a new level
}

TEST(HistoryLog, FileTextEndsEveryLineWithCrLf)
{
    THistoryLog log;
    EXPECT_EQ(log.FileText(), "");
    log.AddLine(NewGameLine);
    log.AddLine(fieldSizeLine("6x6"));
    EXPECT_EQ(log.FileText(), "Velmo Reversi. New game.\r\nGame field: 6x6\r\n");
}

}  // namespace
