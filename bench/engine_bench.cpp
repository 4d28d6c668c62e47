// Time per computer move and nodes per second of the search on fixed
// positions (bench/positions.txt), and the cost of the owner's message hook.
//
//   build/bin/engine_bench                          everything
//   build/bin/engine_bench --benchmark_filter=mid   the positions named mid*
#include "bench_positions.h"
#include "board_text.h"
#include "reversi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>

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

// One computer move on the position per iteration.
void SearchMove(benchmark::State& state, const TBenchPosition& position, std::int32_t level,
                std::function<void()> hook)
{
    TRandom random(1);
    TReversi engine(random);
    SetBoardText(engine, position.Rows);
    engine.OnProcessMessages = std::move(hook);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        std::int32_t c = 0;
        std::int32_t r = 0;
        benchmark::DoNotOptimize(engine.FindMove(c, r, level, ComputerPiece));
        nodes += engine.NodeCount;
    }
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void RegisterSearch(const std::string& label, std::int32_t from, std::int32_t to)
{
    const TBenchPosition& position = Position(label);
    for (std::int32_t level = from; level <= to; ++level) {
        const std::string name = "search/" + label + "/L" + std::to_string(level);
        benchmark::RegisterBenchmark(name.c_str(), [&position, level](benchmark::State& state) {
            SearchMove(state, position, level, nullptr);
        })->Unit(benchmark::kMicrosecond);
    }
}

// The owner's hook, called once per min node: none, one that only counts its
// calls, and one that reads the clock as the window's throttle does.
void RegisterHookCost()
{
    const TBenchPosition& position = Position("mid1");
    const std::int32_t level = 8;
    benchmark::RegisterBenchmark("hook/none/mid1/L8", [&position](benchmark::State& state) {
        SearchMove(state, position, level, nullptr);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("hook/count/mid1/L8", [&position](benchmark::State& state) {
        std::uint64_t calls = 0;
        SearchMove(state, position, level, [&calls] { ++calls; });
        state.counters["calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("hook/clock/mid1/L8", [&position](benchmark::State& state) {
        auto last = std::chrono::steady_clock::now();
        SearchMove(state, position, level, [&last] {
            const auto now = std::chrono::steady_clock::now();
            if (now - last > std::chrono::milliseconds(5))
                last = now;
        });
    })->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        for (const char* label : {"start", "mid1", "mid2", "mid3", "e12-1", "e12-2", "e12-3"})
            RegisterSearch(label, 2, 11);
        RegisterSearch("big16", 2, 7);
        RegisterSearch("big24", 2, 7);
        RegisterHookCost();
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
