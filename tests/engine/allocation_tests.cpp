// A search allocates no memory once the engine has searched the same board
// size at the same depth before: the tree runs on storage made beforehand.
#include "random_play.h"
#include "reversi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <thread>
#include <vector>

namespace {
bool counting = false;
int allocations = 0;
// Allocations made on threads other than the test's own, counted while
// countingOthers is set: the search's workers.
std::atomic<bool> countingOthers{false};
std::thread::id testThread;
std::atomic<int> othersAllocations{0};
}  // namespace

void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (countingOthers.load(std::memory_order_acquire) && std::this_thread::get_id() != testThread)
        othersAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(Allocation, RepeatedSearchAllocatesNothing)
{
    // Board sides with the cells left empty and the levels searched: 20
    // moves into a game, and a deep search late in a game on the largest
    // board.
    struct TRow {
        int Size;
        int Empty;
        std::vector<std::int32_t> Levels;
    };
    const TRow rows[] = {{8, 8 * 8 - 20, {6, -2, 0, 1}}, {12, 12 * 12 - 20, {6, -2, 0, 1}}, {24, 30, {10}}};
    TRandom random(4);
    for (const TRow& row : rows) {
        const int n = row.Size;
        TReversi engine(random);
        int progress = 0;
        engine.OnProgress = [&](const std::string&) { ++progress; };
        engine.OnProcessMessages = [] {};
        PlayRandomGame(engine, random, n, row.Empty);
        for (std::int32_t level : row.Levels) {
            std::int32_t c = 0;
            std::int32_t r = 0;
            engine.FindMove(c, r, level, ComputerPiece);
            counting = true;
            allocations = 0;
            engine.FindMove(c, r, level, ComputerPiece);
            counting = false;
            EXPECT_EQ(allocations, 0) << "size " << n << " level " << level;
        }
        EXPECT_GT(progress, 0);
    }
}

// The search's workers run on what the calling thread made for them before
// they start, even in the first deep search of a new engine, where the
// calling thread itself allocates their boards and lists: a worker that
// helps another's node searches a copy of it kept in storage of its own.
TEST(Allocation, WorkersAllocateNothingInTheFirstSearch)
{
    TRandom random(9);
    TReversi engine(random);
    engine.SetSearchThreads(4);
    engine.OnProcessMessages = [] {};
    PlayRandomGame(engine, random, 24, 60);
    std::int32_t c = 0;
    std::int32_t r = 0;
    testThread = std::this_thread::get_id();
    othersAllocations = 0;
    countingOthers.store(true, std::memory_order_release);
    engine.FindMove(c, r, 9, ComputerPiece);
    countingOthers.store(false, std::memory_order_release);
    EXPECT_EQ(othersAllocations.load(), 0);
}

// What the program holds from the C library, mapped blocks included.
long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// The fast search's table comes once, on the first search, and holds at most
// 64 MiB; searches on other sizes and deep ones on the largest board share it,
// the other threads' searches too.
TEST(Allocation, TheTableIsAllocatedOnceAndHoldsAtMost64MiB)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps books of its own";
#endif
    constexpr long long MiB = 1 << 20;
    constexpr int threads = 4;
    TRandom random(6);
    TReversi engine(random);
    engine.SetSearchThreads(threads);
    std::int32_t c = 0;
    std::int32_t r = 0;
    PlayRandomGame(engine, random, 8, 40);
    const long long before = HeapInUse();
    engine.FindMove(c, r, 8, ComputerPiece);
    EXPECT_LE(HeapInUse() - before, 64 * MiB);
    const long long first = HeapInUse();
    for (const int n : {12, 24}) {
        PlayRandomGame(engine, random, n, 30);
        engine.FindMove(c, r, 9, ComputerPiece);
        // Only the move lists and the boards of each thread grow with the
        // board.
        EXPECT_LT(HeapInUse() - first, (1 + threads) * MiB) << "size " << n;
    }
}

}  // namespace
