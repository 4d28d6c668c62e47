// A full repaint of the largest board in a large window, with everything a
// repaint can draw: lit pieces with shadows on every cell, the grid, cell
// marks, move hints and the cursor. The piece images are built once, as the
// window does per layout; only the repaint is timed. It must stay well
// under 5 ms.
#include "board_painter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

const BoardColours Colours = {0x0000FF, 0xFFFFFF, 0x000000, 0x00A000, 0x008000, 0x000000, 0x808080};

void fullRepaint(benchmark::State& state, bool light)
{
    constexpr int N = 24;
    BoardScene s;
    s.Layout = computeFieldLayout(800, 800, N);
    s.Colours = Colours;
    s.Background = 0xC8D0D4;
    s.CellMarks = true;
    s.LightEffect = light;
    s.FieldGrid = true;
    s.MoveHint = true;
    s.HintsVisible = true;
    s.CursorShown = true;
    s.CursorColumn = 12;
    s.CursorRow = 12;
    // Every cell but the first row holds a piece; hints on the first row.
    s.GetCell = [](int c, int r) { return r == 1 ? 0 : ((c + r) % 3 == 0 ? 1 : -1); };
    s.IsUserMoveLegal = [](int, int r) { return r == 1; };
    const PieceImages pieces =
        buildPieceImages(s.Layout, {Colours.Computer, Colours.Human, Colours.ChipBorder}, s.FieldGrid, light);
    s.Pieces = &pieces;
    for (auto _ : state) {
        QImage image = makeCanvasImage(800, 800);
        TCanvas canvas(image);
        paintBoard(canvas, s);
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

void BM_PieceImages24x24(benchmark::State& state)
{
    const FieldLayout f = computeFieldLayout(800, 800, 24);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPieceImages(f, {0x0000FF, 0xFFFFFF, 0}, true, true));
}

BENCHMARK(BM_Repaint24x24Lit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repaint24x24Flat)->Unit(benchmark::kMillisecond);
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
