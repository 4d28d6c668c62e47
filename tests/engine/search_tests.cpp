// The move search: levels, depth rules, root values, random tie-breaks and
// the owner's stop flag.
#include "board_text.h"
#include "exact_value.h"
#include "random_play.h"
#include "reversi.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const startText = "......../......../......../...XO.../...OX.../......../......../........";
const char* const mid1Text = "...XO.../.XXX..../.XOX..O./.XXXXO../...OOOX./...XOX../....X.O./...X....";
// A 24 x 24 midgame, 40 moves in.
const char* const big24Text =
    "......................../......................../......................../......................../"
    "......................../......................../......................../..........O............./"
    ".........X.O............/..........XXOX........../..........OXX.........../.........XOOO.........../"
    ".........OOOO.........../.......XXXXOOOOO......../..........XXOXOO......../.........OOXOO.O......../"
    "..........X.O.........../.........X..O.........../........X.............../......................../"
    "......................../......................../......................../........................";

class Search : public ::testing::Test {
protected:
    // Searches for the computer; the move, or (0, 0) when none was found.
    TCellPos Find(std::int32_t level)
    {
        std::int32_t c = 0;
        std::int32_t r = 0;
        const TFieldState before = engine.Field;
        found = engine.FindMove(c, r, level, ComputerPiece);
        EXPECT_TRUE(engine.Field == before) << "Field changed at level " << level;
        EXPECT_TRUE(engine.WorkField == engine.Field) << "WorkField differs at level " << level;
        if (found) {
            EXPECT_TRUE(engine.IsLegalMove(c, r, ComputerPiece)) << c << "," << r;
        }
        return TCellPos{c, r};
    }

    // How often each move is chosen over `trials` searches at `level`.
    std::map<std::pair<int, int>, int> Tally(std::int32_t level, int trials)
    {
        std::map<std::pair<int, int>, int> tally;
        for (int i = 0; i < trials; ++i) {
            const TCellPos m = Find(level);
            ++tally[{m.Column, m.Row}];
        }
        return tally;
    }

    // The chosen counts lie within five standard deviations of the expected.
    static void ExpectShares(const std::map<std::pair<int, int>, int>& tally, int trials,
                             const std::vector<std::pair<std::pair<int, int>, double>>& shares)
    {
        int seen = 0;
        for (const auto& [move, p] : shares) {
            const auto it = tally.find(move);
            const int count = it == tally.end() ? 0 : it->second;
            seen += count;
            const double mean = trials * p;
            EXPECT_NEAR(count, mean, 5 * std::sqrt(mean * (1 - p))) << move.first << "," << move.second;
        }
        EXPECT_EQ(seen, trials);
    }

    // The chosen move has the best root value: the lowest at a losing level.
    void ExpectBestChosen(const TCellPos& m, bool losing) const
    {
        std::int32_t best = losing ? INT_MAX : INT_MIN;
        std::int32_t chosen = 0;
        for (const TRootValue& root : engine.RootValues) {
            best = losing ? std::min(best, root.Value) : std::max(best, root.Value);
            if (root.Column == m.Column && root.Row == m.Row)
                chosen = root.Value;
        }
        EXPECT_EQ(chosen, best) << m.Column << "," << m.Row;
    }

    TScriptedRandom random{20261222};
    TReversi engine{random};
    bool found = false;
};

TEST_F(Search, SingleLegalMoveIsEvaluatedOnePlyDeep)
{
    // The computer's only move is (3, 1).
    SetBoardText(engine, "XO....../......../......../......../......../......../......../........");
    std::vector<std::string> progress;
    engine.OnProgress = [&](const std::string& text) { progress.push_back(text); };
    for (std::int32_t level : {-3, -1, 0, 1, 2, 5, 11}) {
        progress.clear();
        const TCellPos m = Find(level);
        ASSERT_TRUE(found) << level;
        EXPECT_EQ(m.Column, 3);
        EXPECT_EQ(m.Row, 1);
        if (level >= 2) {
            EXPECT_EQ(engine.SearchDepth, 1);
            EXPECT_EQ(progress, std::vector<std::string>{"Computer is thinking... 100%"});
            EXPECT_TRUE(RootValuesMatchMinimax(engine, false));
        }
    }
}

TEST_F(Search, NoLegalMoveFindsNothingAtAnyLevel)
{
    SetBoardText(engine, "OO....../......../......../......../......../......../......../........");
    for (std::int32_t level : {INT_MIN, -25, -3, -1, 0, 1, 2, 6, 11, INT_MAX}) {
        std::int32_t c = 77;
        std::int32_t r = 66;
        EXPECT_FALSE(engine.FindMove(c, r, level, ComputerPiece)) << level;
        EXPECT_EQ(c, 77);
        EXPECT_EQ(r, 66);
    }
}

TEST_F(Search, GreedyLevelBreaksTiesWithOneDrawEach)
{
    // Every opening move flips one piece: four ties, broken in column order.
    SetBoardText(engine, startText);
    const int trials = 4000;
    const int drawsBefore = random.Draws();
    const auto tally = Tally(1, trials);
    EXPECT_EQ(random.Draws() - drawsBefore, 3 * trials);
    ExpectShares(tally, trials, {{{3, 5}, 0.125}, {{4, 6}, 0.125}, {{5, 3}, 0.25}, {{6, 4}, 0.5}});
}

TEST_F(Search, RandomLevelFavoursTheFirstMove)
{
    // Four legal moves: the first is kept with (3/4)^3, the last taken with 1/4.
    SetBoardText(engine, startText);
    const int trials = 6400;
    ExpectShares(Tally(0, trials), trials,
                 {{{3, 5}, 27.0 / 64}, {{4, 6}, 9.0 / 64}, {{5, 3}, 12.0 / 64}, {{6, 4}, 16.0 / 64}});
    // Two legal moves are equally likely.
    SetBoardText(engine, "XO..OX../......../......../......../......../......../......../........");
    ExpectShares(Tally(0, 2000), 2000, {{{3, 1}, 0.5}, {{4, 1}, 0.5}});
}

TEST_F(Search, LosingLevelsTakeTheLowestExactValue)
{
    SetBoardText(engine, mid1Text);
    for (std::int32_t level : {-1, -2, -3}) {
        const TCellPos m = Find(level);
        ASSERT_TRUE(found);
        EXPECT_EQ(engine.SearchDepth, -level);
        EXPECT_TRUE(RootValuesMatchMinimax(engine, true)) << level;
        ExpectBestChosen(m, true);
    }
}

TEST_F(Search, ThinkingLevelsMatchMinimaxWithCutOffs)
{
    TRandom positions(7);
    for (int game = 0; game < 6; ++game) {
        const int n = 6 + 2 * (game % 2);
        PlayRandomGame(engine, positions, n, n * n - 12 - 4 * game);
        for (std::int32_t level = 2; level <= 5; ++level) {
            const TCellPos m = Find(level);
            if (!found)
                continue;
            EXPECT_TRUE(RootValuesMatchMinimax(engine, false)) << "game " << game << " level " << level;
            ExpectBestChosen(m, false);
        }
    }
}

TEST_F(Search, DepthRules)
{
    TRandom positions(11);
    // Finds a random 8 x 8 position with `empty` empty cells and the computer
    // to move with `legal` legal moves (any number when legal is 0).
    const auto position = [&](int empty, int legal) {
        for (;;) {
            PlayRandomGame(engine, positions, 8, empty);
            if (engine.CountCells(EmptyCell) != empty)
                continue;
            int moves = 0;
            for (int c = 1; c <= 8; ++c)
                for (int r = 1; r <= 8; ++r)
                    moves += engine.IsLegalMove(c, r, ComputerPiece);
            if (legal == 0 ? moves > 4 : moves == legal)
                return;
        }
    };
    const struct {
        const char* name;
        int empty, legal;
        std::int32_t level, depth;
        bool endgame;
    } cases[] = {
        {"opening: six pieces, one ply less", 58, 0, 6, 4, false},
        {"opening, but no deeper than three", 58, 0, 4, 3, false},
        {"few moves: one ply more", 20, 3, 3, 3, false},
        {"few moves, but half the board empty", 32, 3, 3, 2, false},
        {"many moves", 20, 0, 3, 2, false},
        {"endgame at twelve empty cells", 12, 0, 11, 26, true},
        {"endgame needs the depth to exceed half the empty cells", 12, 0, 7, 6, false},
        {"endgame at level 7 with eleven empty cells", 11, 0, 7, 24, true},
        {"a huge level plays the endgame", 12, 0, INT_MAX, 26, true},
    };
    for (const auto& c : cases) {
        position(c.empty, c.legal);
        Find(c.level);
        EXPECT_EQ(engine.SearchDepth, c.depth) << c.name;
        EXPECT_EQ(engine.SearchEndgame, c.endgame) << c.name;
    }
}

TEST_F(Search, EndgameScoresFinishedGamesWithoutPenalty)
{
    TRandom positions(5);
    for (int game = 0; game < 4; ++game) {
        PlayRandomGame(engine, positions, 8, 8);
        Find(11);
        if (!found)
            continue;
        EXPECT_TRUE(engine.SearchEndgame);
        EXPECT_TRUE(RootValuesMatchMinimax(engine, false)) << game;
        for (const TRootValue& root : engine.RootValues)
            EXPECT_LE(std::abs(root.Value), 64);  // piece differences only
    }
}

TEST_F(Search, LevelsBelowTheLowestPlayAsTheLowest)
{
    // Ten empty cells: 20 plies do not reach beyond the end of the game.
    TRandom positions(9);
    PlayRandomGame(engine, positions, 6, 10);
    for (std::int32_t level : {-20, -25, INT_MIN}) {
        Find(level);
        EXPECT_EQ(engine.SearchDepth, 20) << level;
        EXPECT_GE(engine.FlipLists.size(), 22u) << level;
    }
}

TEST_F(Search, DepthBeyondTheEndOfTheGameChangesNoValue)
{
    // Five empty cells: every line ends within 2·5 + 1 plies after the root
    // move, so level -11 and level -20 (capped at 12 plies) agree exactly.
    TRandom positions(3);
    PlayRandomGame(engine, positions, 6, 5);
    Find(-11);
    ASSERT_TRUE(found);
    const std::vector<TRootValue> shallow = engine.RootValues;
    Find(-20);
    EXPECT_EQ(engine.SearchDepth, 12);
    ASSERT_EQ(engine.RootValues.size(), shallow.size());
    for (std::size_t i = 0; i < shallow.size(); ++i)
        EXPECT_EQ(engine.RootValues[i].Value, shallow[i].Value) << i;
}

// A system that refuses some of the search's threads (here: too little
// address space left for their stacks) still gets the move and the values
// of one thread, from the threads it allowed.
TEST_F(Search, RefusedThreadsLeaveTheSearchAndItsValues)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    SetBoardText(engine, big24Text);
    engine.SetSearchThreads(1);
    const TCellPos one = Find(7);
    const std::vector<TRootValue> values = engine.RootValues;
    ASSERT_TRUE(found);
    const auto child = [&] {
        TScriptedRandom threadedRandom{20261222};
        TReversi threaded(threadedRandom);
        SetBoardText(threaded, big24Text);
        threaded.SetSearchThreads(16);
        // Room for the table and a few thread stacks, not for sixteen.
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        const rlim_t room = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64u << 20);
        const rlimit limit{room, room};
        setrlimit(RLIMIT_AS, &limit);
        std::int32_t c = 0;
        std::int32_t r = 0;
        const bool same = threaded.FindMove(c, r, 7, ComputerPiece) && c == one.Column && r == one.Row &&
                          threaded.RootValues.size() == values.size() &&
                          std::equal(values.begin(), values.end(), threaded.RootValues.begin(),
                                     [](const TRootValue& a, const TRootValue& b) {
                                         return a.Column == b.Column && a.Row == b.Row && a.Value == b.Value;
                                     });
        std::_Exit(same ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

// The plain search and the fast one the game uses, on the classic board and
// on the largest, on the calling thread alone and with other threads
// searching ahead. Those search on while the calling thread waits between
// two hook calls (a millisecond), so they are stopped at the second call,
// the first while the calling thread waits, and may have searched more nodes
// by then.
struct TStoppingRow {
    const char* Name;
    bool Plain;
    const char* Board;
    int Threads;
    int StopAtCall;
    std::uint64_t MostNodes;
};

class Stopping : public Search, public ::testing::WithParamInterface<TStoppingRow> {};

TEST_P(Stopping, StopFlagEndsTheSearchPromptly)
{
    engine.UsePlainSearch = GetParam().Plain;
    engine.SetSearchThreads(GetParam().Threads);
    SetBoardText(engine, GetParam().Board);
    bool stop = false;
    engine.StopFlag = &stop;
    int calls = 0;
    int callsAfterStop = 0;
    std::vector<std::string> progress;
    engine.OnProgress = [&](const std::string& text) { progress.push_back(text); };
    engine.OnProcessMessages = [&] {
        if (stop)
            ++callsAfterStop;
        if (++calls == GetParam().StopAtCall)
            stop = true;
    };
    Find(11);
    EXPECT_TRUE(stop);
    EXPECT_EQ(callsAfterStop, 0);
    EXPECT_LT(engine.NodeCount, GetParam().MostNodes);  // level 11 takes millions otherwise
    EXPECT_LE(progress.size(), 1u);
}

TEST_P(Stopping, ResizeDuringTheSearchStaysOnTheWorkingBoard)
{
    engine.UsePlainSearch = GetParam().Plain;
    engine.SetSearchThreads(GetParam().Threads);
    for (std::int32_t newSize : {4, 24}) {
        SetBoardText(engine, GetParam().Board);
        const TFieldState before = engine.Field;
        bool stop = false;
        engine.StopFlag = &stop;
        int calls = 0;
        engine.OnProcessMessages = [&] {
            if (++calls == 3) {
                // What the window does on a confirmed size change.
                stop = true;
                engine.SetSize(newSize);
                engine.SetInitialPosition(0);
            }
        };
        std::int32_t c = 0;
        std::int32_t r = 0;
        engine.FindMove(c, r, 10, ComputerPiece);
        EXPECT_EQ(engine.Size, newSize);
        EXPECT_TRUE(engine.WorkField == before);
        engine.OnProcessMessages = nullptr;
        engine.StopFlag = nullptr;
    }
}

const TStoppingRow StoppingRows[] = {
    {"Plain", true, mid1Text, 1, 5, 20000},
    {"Fast", false, mid1Text, 1, 5, 20000},
    {"PlainN24", true, big24Text, 1, 5, 20000},
    {"FastN24", false, big24Text, 1, 5, 20000},
    {"FastN24Threads4", false, big24Text, 4, 2, 200000},
    // A new engine's first search on a large board may call the hook while
    // the table's pages are made: a later stop comes inside the search.
    {"FastN24Later", false, big24Text, 1, 20, 200000},
    {"FastN24Threads4Later", false, big24Text, 4, 20, 2000000},
};

INSTANTIATE_TEST_SUITE_P(Searches, Stopping, ::testing::ValuesIn(StoppingRows),
                         [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
