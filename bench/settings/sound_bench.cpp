// Opening an event's wave file in the media player, as every move does, for
// a short click and for a long file: once while the file is unchanged on disk
// and the player keeps its sound, and once with the file touched before each
// opening, so the player reads and decodes it every time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "media_player.h"
#include "sound_support.h"
#include "temporary_folder.h"

namespace {

// Seconds of the test tone (22050 Hz mono 16-bit: 43 kB a second).
constexpr double Lengths[] = {0.1, 60};

void OpenWave(benchmark::State& State, bool Touched)
{
    const TemporaryFolder Folder;
    const std::string Path = WriteTestWave(Folder.File("tone.wav"), Lengths[State.range(0)]);
    TMediaPlayer Player([](TMediaPlayer::TTask) {});
    Player.SetFileName(Path);
    if (!Player.Open()) {
        State.SkipWithError(Player.ErrorText().c_str());
        return;
    }
    timespec Times[2] = {{0, UTIME_OMIT}, {1, 0}};
    for (auto _ : State) {
        if (Touched) {
            State.PauseTiming();
            ++Times[1].tv_sec;  // a new modification time each round
            utimensat(AT_FDCWD, Path.c_str(), Times, 0);
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(Player.Open());
    }
    struct stat Info {};
    stat(Path.c_str(), &Info);
    State.counters["file_MB"] = static_cast<double>(Info.st_size) / 1e6;
    State.counters["reads"] = Player.LoadCount();
}

void Unchanged(benchmark::State& State)
{
    OpenWave(State, false);
}
void Touched(benchmark::State& State)
{
    OpenWave(State, true);
}

BENCHMARK(Unchanged)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Touched)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
