#include "reversi.h"

#include <benchmark/benchmark.h>

static void BM_StartPosition(benchmark::State& state)
{
    TRandom random(1);
    TReversi engine(random);
    engine.SetSize(8);
    engine.SetInitialPosition(0);
    for (auto _ : state) {
        std::int32_t c = 0, r = 0;
        benchmark::DoNotOptimize(engine.FindMove(c, r, 4, 1));
    }
}
BENCHMARK(BM_StartPosition);

BENCHMARK_MAIN();
