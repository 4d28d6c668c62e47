// Time per computer move and nodes per second of the search on fixed
// positions (bench/positions.txt), for the fast search the game plays with
// and the plain reference search side by side, and the cost of the owner's
// message hook.
//
//   build/bin/engine_bench                               everything
//   build/bin/engine_bench --benchmark_filter=/mid1/     the position mid1
//   build/bin/engine_bench --benchmark_filter=/fast      the fast search only
//   build/bin/engine_bench --benchmark_filter='sample/.*/fast/'  the level-11 sample
//   build/bin/engine_bench --benchmark_filter=game/      a game's moves with the table kept or not
//   build/bin/engine_bench --signature                   the bench signature alone
//
// Every run first prints the bench signature: the nodes the fast search
// visits for one move on each benchmarked position at each of its levels,
// added up. The counts do not depend on the machine or the time taken, so a
// change that claims to leave the search as it was shows the same number.
#include "bench_positions.h"
#include "board_text.h"
#include "reversi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

const std::vector<TBenchPosition>& Positions()
{
    static const std::vector<TBenchPosition> positions = [] {
        const char* path = std::getenv("REVERSI_POSITIONS");
        return LoadBenchPositions(path != nullptr ? path : REVERSI_POSITIONS_FILE);
    }();
    return positions;
}

const TBenchPosition& Position(const std::string& label)
{
    for (const TBenchPosition& p : Positions())
        if (p.Label == label)
            return p;
    throw std::runtime_error("no position " + label);
}

const char* SearchName(bool plain)
{
    return plain ? "plain" : "fast";
}

void ReportNodes(benchmark::State& state, std::uint64_t nodes)
{
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// One computer move on the position per iteration.
void SearchMove(benchmark::State& state, const TBenchPosition& position, std::int32_t level, bool plain,
                std::function<void()> hook)
{
    TRandom random(1);
    TReversi engine(random);
    engine.UsePlainSearch = plain;
    SetBoardText(engine, position.Rows);
    engine.OnProcessMessages = std::move(hook);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        std::int32_t c = 0;
        std::int32_t r = 0;
        // Each time as the first search of the position, not with what the
        // last time left in the table.
        engine.ForgetSearches();
        benchmark::DoNotOptimize(engine.FindMove(c, r, level, ComputerPiece));
        nodes += engine.NodeCount;
    }
    ReportNodes(state, nodes);
}

void RegisterSearch(const std::string& label, std::int32_t from, std::int32_t to)
{
    const TBenchPosition& position = Position(label);
    for (std::int32_t level = from; level <= to; ++level) {
        for (bool plain : {true, false}) {
            const std::string name = "search/" + label + "/L" + std::to_string(level) + "/" + SearchName(plain);
            benchmark::RegisterBenchmark(name.c_str(), [&position, level, plain](benchmark::State& state) {
                SearchMove(state, position, level, plain, nullptr);
            })->Unit(benchmark::kMicrosecond);
        }
    }
}

// All positions whose label starts with `prefix`, one move each per
// iteration; the slowest position's time is reported beside the total. The
// fast search also runs without the vector instructions ("fast-scalar"), as
// processors without them search.
void RegisterSample(const std::string& prefix, std::int32_t level)
{
    struct TMode {
        const char* Name;
        bool Plain;
        bool Vector;
    };
    const TMode modes[] = {{"plain", true, true}, {"fast", false, true}, {"fast-scalar", false, false}};
    for (const TMode mode : modes) {
        const std::string name = "sample/" + prefix + "*/L" + std::to_string(level) + "/" + mode.Name;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [prefix, level, mode](benchmark::State& state) {
                                         TRandom random(1);
                                         TReversi engine(random);
                                         engine.UsePlainSearch = mode.Plain;
                                         engine.UseVectorInstructions = mode.Vector;
                                         std::uint64_t nodes = 0;
                                         double slowest = 0;
                                         int count = 0;
                                         for (auto _ : state) {
                                             count = 0;
                                             for (const TBenchPosition& p : Positions()) {
                                                 if (p.Label.compare(0, prefix.size(), prefix) != 0)
                                                     continue;
                                                 SetBoardText(engine, p.Rows);
                                                 engine.ForgetSearches();
                                                 std::int32_t c = 0;
                                                 std::int32_t r = 0;
                                                 const auto start = std::chrono::steady_clock::now();
                                                 benchmark::DoNotOptimize(engine.FindMove(c, r, level, ComputerPiece));
                                                 const std::chrono::duration<double> took =
                                                     std::chrono::steady_clock::now() - start;
                                                 slowest = std::max(slowest, took.count());
                                                 nodes += engine.NodeCount;
                                                 ++count;
                                             }
                                         }
                                         ReportNodes(state, nodes);
                                         state.counters["positions"] = count;
                                         state.counters["slowest_ms"] = slowest * 1000;
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
}

// The owner's hook, called once per min node by the plain search and every
// few hundred nodes by the fast one: none, one that only counts its calls,
// and one that reads the clock as the window's throttle does and reports the
// longest time between two calls.
void RegisterHookCost()
{
    const TBenchPosition& position = Position("mid1");
    const std::int32_t level = 8;
    for (bool plain : {true, false}) {
        const std::string suffix = std::string("/mid1/L8/") + SearchName(plain);
        benchmark::RegisterBenchmark(("hook/none" + suffix).c_str(), [&position, plain](benchmark::State& state) {
            SearchMove(state, position, level, plain, nullptr);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("hook/count" + suffix).c_str(), [&position, plain](benchmark::State& state) {
            std::uint64_t calls = 0;
            SearchMove(state, position, level, plain, [&calls] { ++calls; });
            state.counters["calls"] =
                benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("hook/clock" + suffix).c_str(), [&position, plain](benchmark::State& state) {
            // The longest the window waits between two calls.
            auto last = std::chrono::steady_clock::now();
            std::chrono::steady_clock::duration longest{};
            SearchMove(state, position, level, plain, [&last, &longest] {
                const auto now = std::chrono::steady_clock::now();
                longest = std::max(longest, now - last);
                last = now;
            });
            state.counters["longest_gap_us"] = std::chrono::duration<double, std::micro>(longest).count();
        })->Unit(benchmark::kMicrosecond);
    }
}

// How long a level-11 search goes on after the owner sets the stop flag, on
// the slowest position of the level-11 sample.
void RegisterStop()
{
    const TBenchPosition& position = Position("l11-m20-s109");
    for (bool plain : {true, false}) {
        const std::string name = std::string("stop/l11-m20-s109/L11/") + SearchName(plain);
        benchmark::RegisterBenchmark(name.c_str(), [&position, plain](benchmark::State& state) {
            TRandom random(1);
            TReversi engine(random);
            engine.UsePlainSearch = plain;
            SetBoardText(engine, position.Rows);
            bool stop = false;
            int calls = 0;
            std::chrono::steady_clock::time_point stopped;
            engine.StopFlag = &stop;
            engine.OnProcessMessages = [&] {
                if (++calls == 20) {
                    stop = true;
                    stopped = std::chrono::steady_clock::now();
                }
            };
            double longest = 0;
            for (auto _ : state) {
                stop = false;
                calls = 0;
                std::int32_t c = 0;
                std::int32_t r = 0;
                engine.ForgetSearches();
                engine.FindMove(c, r, 11, ComputerPiece);
                const std::chrono::duration<double, std::micro> after = std::chrono::steady_clock::now() - stopped;
                longest = std::max(longest, after.count());
            }
            state.counters["after_stop_us"] = longest;
        })->Unit(benchmark::kMicrosecond);
    }
}

// A game played on from a position: the computer searches each of its moves
// at the level, the user answers with the best piece difference. "kept"
// searches as the game does, with what the last searches left in the table;
// "forgotten" makes every search the position's first; "again" searches each
// position a second time, as after a take-back, and times only that.
void RegisterGame(const std::string& label, std::int32_t level, int moves)
{
    const TBenchPosition& position = Position(label);
    for (const char* mode : {"kept", "forgotten", "again"}) {
        const std::string name = "game/" + label + "/L" + std::to_string(level) + "/" + mode;
        const std::string m = mode;
        benchmark::RegisterBenchmark(name.c_str(), [&position, level, moves, m](benchmark::State& state) {
            TRandom random(1);
            TReversi engine(random);
            std::uint64_t nodes = 0;
            for (auto _ : state) {
                state.PauseTiming();
                SetBoardText(engine, position.Rows);
                engine.ForgetSearches();
                state.ResumeTiming();
                for (int move = 0; move < moves; ++move) {
                    std::int32_t c = 0;
                    std::int32_t r = 0;
                    if (m == "forgotten")
                        engine.ForgetSearches();
                    if (m == "again") {
                        state.PauseTiming();
                        engine.FindMove(c, r, level, ComputerPiece);
                        state.ResumeTiming();
                    }
                    if (!engine.FindMove(c, r, level, ComputerPiece))
                        break;
                    nodes += engine.NodeCount;
                    state.PauseTiming();
                    engine.PlayMove(c, r, ComputerPiece);
                    if (engine.FindMove(c, r, 1, UserPiece))
                        engine.PlayMove(c, r, UserPiece);
                    state.ResumeTiming();
                }
            }
            ReportNodes(state, nodes);
        })->Unit(benchmark::kMillisecond);
    }
}

// The positions of the search benchmarks with their levels, and the sample.
struct TSearchRange {
    const char* Label;
    std::int32_t From;
    std::int32_t To;
};
constexpr TSearchRange SearchRanges[] = {
    {"start", 2, 11}, {"mid1", 2, 11},  {"mid2", 2, 11}, {"mid3", 2, 11}, {"e12-1", 2, 11},
    {"e12-2", 2, 11}, {"e12-3", 2, 11}, {"big16", 2, 8}, {"big24", 2, 8},
};
const std::string SamplePrefix = "l11-";
constexpr std::int32_t SampleLevel = 11;

// The nodes of one fast search move, on an engine of its own, so that no
// earlier search has a say, and on the calling thread alone: with other
// threads the nodes depend on their timing.
std::uint64_t FastNodes(const TBenchPosition& position, std::int32_t level)
{
    TRandom random(1);
    TReversi engine(random);
    engine.SetSearchThreads(1);
    SetBoardText(engine, position.Rows);
    std::int32_t c = 0;
    std::int32_t r = 0;
    engine.FindMove(c, r, level, ComputerPiece);
    return engine.NodeCount;
}

void PrintSignature()
{
    std::uint64_t nodes = 0;
    int searches = 0;
    for (const TSearchRange& range : SearchRanges) {
        for (std::int32_t level = range.From; level <= range.To; ++level, ++searches)
            nodes += FastNodes(Position(range.Label), level);
    }
    for (const TBenchPosition& p : Positions()) {
        if (p.Label.compare(0, SamplePrefix.size(), SamplePrefix) == 0) {
            nodes += FastNodes(p, SampleLevel);
            ++searches;
        }
    }
    std::cout << "Bench signature: " << nodes << " nodes in " << searches << " searches" << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool signatureOnly = argc > 1 && std::string(argv[1]) == "--signature";
    try {
        PrintSignature();
        if (signatureOnly)
            return 0;
        for (const TSearchRange& range : SearchRanges)
            RegisterSearch(range.Label, range.From, range.To);
        RegisterSample(SamplePrefix, SampleLevel);
        RegisterGame("mid1", 9, 8);
        RegisterGame("big16", 7, 8);
        RegisterGame("big24", 7, 8);
        RegisterHookCost();
        RegisterStop();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
