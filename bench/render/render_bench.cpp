// A full repaint of the largest board in a large window, with everything a
// repaint can draw: lit pieces with shadows on every cell, the grid, cell
// marks, move hints and the cursor. The piece images are built once, as the
// window does per layout; only the repaint is timed. It must stay well
// under 5 ms. A frame of captured pieces turning over is timed on the same
// board, with far more of them turning than any one move turns.
#include "board_painter.h"
#include "sample_board.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

void fullRepaint(benchmark::State& state, bool light, int turning = 0)
{
    // Every cell but the first row holds a piece; hints on the first row.
    const TSampleBoard board(
        800, 24, {light, true, true}, [](int c, int r) { return r == 1 ? 0 : ((c + r) % 3 == 0 ? 1 : -1); },
        [](int, int r) { return r == 1; });
    TBoardScene scene = board.Scene;
    // The first turning cells in scan order after the empty first row.
    scene.FlipPhase = 0.3;
    scene.GetSideBefore = [turning, &scene](int c, int r) {
        return (r - 2) * 24 + c <= turning ? -scene.GetCell(c, r) : 0;
    };
    for (auto _ : state) {
        QImage image = makeCanvasImage(800, 800);
        TCanvas canvas(image);
        paintBoard(canvas, scene);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Repaint24x24Lit(benchmark::State& state)
{
    fullRepaint(state, true);
}
void BM_Repaint24x24Flat(benchmark::State& state)
{
    fullRepaint(state, false);
}

void BM_FlipFrame24x24Lit(benchmark::State& state)
{
    fullRepaint(state, true, int(state.range(0)));
}

void BM_PieceImages24x24(benchmark::State& state)
{
    const TFieldLayout f = computeFieldLayout(800, 800, 24);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPieceImages(f, {0x0000FF, 0xFFFFFF, 0}, true, true));
}

BENCHMARK(BM_Repaint24x24Lit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint24x24Flat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlipFrame24x24Lit)->Arg(1)->Arg(20)->Arg(66)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieceImages24x24)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
