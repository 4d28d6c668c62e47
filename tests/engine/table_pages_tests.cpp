// The search's table in large pages: asked for only where the system offers
// them, made one page at a time before a search, none of it written before.
#include "large_pages.h"
#include "random_play.h"
#include "reversi.h"
#include "root_text.h"
#include "transposition_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(LargePages, OfferedWhereTheSettingGivesThemToMemoryThatAsks)
{
    const struct {
        const char* Setting;
        bool Offered;
    } rows[] = {
        {"always [madvise] never", true},
        {"[always] madvise never", true},
        {"always madvise [never]", false},
        {"", false},  // no such setting: a system without them
    };
    for (const auto& row : rows)
        EXPECT_EQ(LargePagesOffered(row.Setting), row.Offered) << '"' << row.Setting << '"';
}

// The memory of this process in large pages, in KiB.
long LargePageKiB()
{
    std::ifstream file("/proc/self/smaps_rollup");
    const std::string tag = "AnonHugePages:";
    std::string line;
    while (std::getline(file, line))
        if (line.compare(0, tag.size(), tag) == 0)
            return std::stol(line.substr(tag.size()));
    return 0;
}

constexpr long SmallPartKiB = 8 << 10;
constexpr long TableKiB = 32 << 10;

// The part a search uses comes in large pages once they are made, the small
// part alone where the search needs no more; nothing before.
TEST(LargePages, TheUsedPartIsMadeInLargePages)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator clears memory itself";
#endif
    if (!LargePagesOffered())
        GTEST_SKIP() << "this system offers no large pages";
    TTranspositionTable table(true);
    const long before = LargePageKiB();
    table.NextGeneration(false);
    EXPECT_EQ(LargePageKiB(), before);
    int pages = 0;
    for (; table.PageDue(); ++pages)
        table.MakePage();
    EXPECT_EQ(pages, SmallPartKiB / (LargePageBytes >> 10));
    EXPECT_GE(LargePageKiB() - before, SmallPartKiB);
    table.NextGeneration(true);
    while (table.PageDue())
        table.MakePage();
    EXPECT_GE(LargePageKiB() - before, TableKiB);
    // The pages hold what is stored, and nothing before.
    TTranspositionTable::TEntry found;
    EXPECT_EQ(table.Find(0x1234567, found), nullptr);
    table.Store(0x1234567, -37, 5, 9, TTranspositionTable::Lower);
    ASSERT_NE(table.Find(0x1234567, found), nullptr);
    EXPECT_EQ(found.Value, -37);
}

// Without large pages the table is as it always was: nothing is due before a
// search, which has the system hand it small pages as it writes (large ones
// only where the system gives them to all memory).
TEST(LargePages, WithoutThemNothingIsMadeBeforeTheSearch)
{
    TTranspositionTable table(false);
    const long before = LargePageKiB();
    for (const bool whole : {false, true}) {
        table.NextGeneration(whole);
        EXPECT_FALSE(table.PageDue());
    }
    for (std::uint64_t key = 1; key < 100000; ++key)
        table.Store(key * 0x9E3779B97F4A7C15ull, 1, 2, 3, TTranspositionTable::Exact);
    if (LargePageSetting().find("[always]") == std::string::npos) {
        EXPECT_EQ(LargePageKiB(), before);
    }
}

// A stop at the first hook call of a new engine's first search on a large
// board, where the table's pages are made: the next search, on four threads,
// makes the rest and gives every root move a new engine's value on one
// thread.
TEST(LargePages, StopWhileThePagesAreMade)
{
    TRandom positions(12);
    TRandom random(1);
    TReversi engine(random);
    engine.SetSearchThreads(4);
    const std::int32_t side = PlayRandomGame(engine, positions, 24, 24 * 24 - 40);
    TRandom freshRandom(1);
    TReversi fresh(freshRandom);
    fresh.SetSearchThreads(1);
    fresh.SetSize(engine.Size);
    fresh.Field = engine.Field;
    std::int32_t c = 0;
    std::int32_t r = 0;
    fresh.FindMove(c, r, 7, side);
    bool stop = false;
    engine.StopFlag = &stop;
    engine.OnProcessMessages = [&] { stop = true; };
    engine.FindMove(c, r, 7, side);
    stop = false;
    engine.OnProcessMessages = [] {};
    engine.FindMove(c, r, 7, side);
    EXPECT_EQ(RootText(engine.RootValues), RootText(fresh.RootValues));
}

// What the window does on a confirmed size change, at each of the first hook
// calls of a new engine's first search on a large board with four threads,
// the calls while the table's pages are made among them: the search ends,
// on the board it started on.
TEST(LargePages, SizeChangeAtEachOfTheFirstHookCalls)
{
    TRandom positions(14);
    TRandom random(1);
    for (int stopAt = 1; stopAt <= 24; ++stopAt) {
        TReversi engine(random);
        engine.SetSearchThreads(4);
        const std::int32_t side = PlayRandomGame(engine, positions, 24, 24 * 24 - 40);
        bool stop = false;
        int calls = 0;
        engine.StopFlag = &stop;
        engine.OnProcessMessages = [&] {
            if (++calls == stopAt) {
                stop = true;
                engine.SetSize(4);
                engine.SetInitialPosition(0);
            }
        };
        std::int32_t c = 0;
        std::int32_t r = 0;
        engine.FindMove(c, r, 10, side);
        EXPECT_TRUE(stop) << "stop at call " << stopAt;
        EXPECT_EQ(engine.WorkField.Dim(), 24 + 2) << "stop at call " << stopAt;
    }
}

}  // namespace
