// Time of one computer move on the large-board midgame positions
// (bench/large-positions.txt: sides 12, 16, 20 and 24, 30 to 85 % filled),
// per position and level, and per board side and level the median and the
// worst, each beside the figure an earlier engine made on the same machine
// (bench/large_baseline.txt). Run it on one pinned core:
//
//   taskset -c 3 build/bin/large_bench                       every side, levels 8 to 11
//   taskset -c 3 build/bin/large_bench --sides 12,16 --levels 11
//   taskset -c 3 build/bin/large_bench --cap 30              each search stops after 30 s
//   taskset -c 3 build/bin/large_bench --rows                the rows alone, as the baseline file keeps them
//   taskset -c 3 build/bin/large_bench --sides 24 --levels 11 --cap 0.5   how soon each search ends after its stop
//   taskset -c 7-10 build/bin/large_bench --threads 4         four threads on four cores
//
//   --sides A,B,...     only these board sides (default: all in the file)
//   --levels A,B,...    only these levels (default: 8,9,10,11)
//   --cap SECONDS       a search that runs longer is stopped and its cell
//                       reports "over N s" (default: 120)
//   --positions FILE    the positions (default: bench/large-positions.txt)
//   --baseline FILE     the earlier figures (default: bench/large_baseline.txt;
//                       "-" for none)
//   --rows              print each search as a row of the baseline file and
//                       nothing else (how the baseline file is made)
//   --threads N         the search's threads (default: what the game uses,
//                       one per core the process may run on, at most 16); the output
//                       says how many
//
// Each search runs on an engine of its own, so no earlier search has a say.
// Beside the time waited each search shows the processor time it took, on
// all of its threads, which other programs on a busy machine change less.
// With more than one thread the nodes depend on the threads' timing.
// The owner's hook reads the clock, as the window's throttle does: it stops
// the search at the cap and measures the longest time between two calls,
// which is the longest the window would wait for its events. On a busy
// machine that time includes the slices other programs had the core, so the
// run ends with the longest processor time the search itself spent between
// two calls.
#include "bench_positions.h"
#include "board_text.h"
#include "reversi.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// One search: its time in seconds (the cap when it was stopped), its nodes
// and the longest gap between two hook calls in milliseconds.
struct TCell {
    double Seconds = 0;
    bool Over = false;
    std::uint64_t Nodes = 0;
    double GapMs = 0;
    double StopMs = 0;       // from the stop at the cap to the search's return
    double CpuSeconds = -1;  // the processor time it took, -1 where not known
    double CpuGapMs = 0;     // the longest processor time between two hook calls
};

// The processor time of this thread so far.
TClock::duration ThreadTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::duration_cast<TClock::duration>(std::chrono::seconds(t.tv_sec) +
                                                        std::chrono::nanoseconds(t.tv_nsec));
}

using TKey = std::pair<std::string, int>;  // position label, level

struct TOptions {
    std::vector<int> Sides;
    std::vector<int> Levels{8, 9, 10, 11};
    double Cap = 120;
    std::string Positions = REVERSI_LARGE_POSITIONS_FILE;
    std::string Baseline = REVERSI_LARGE_BASELINE_FILE;
    bool Rows = false;
    int Threads = 0;
};

std::vector<int> ParseList(const std::string& text)
{
    std::vector<int> values;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(std::stoi(item));
    return values;
}

bool Contains(const std::vector<int>& values, int v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

TCell TimeMove(const TBenchPosition& position, std::int32_t level, double cap, int threads)
{
    TRandom random(1);
    TReversi engine(random);
    engine.SetSearchThreads(threads);
    SetBoardText(engine, position.Rows);
    bool stop = false;
    TClock::time_point start;
    TClock::time_point last;
    TClock::time_point stopped;
    TClock::duration longest{};
    TClock::duration lastCpu{};
    TClock::duration longestCpu{};
    const TClock::duration limit = std::chrono::duration_cast<TClock::duration>(std::chrono::duration<double>(cap));
    engine.StopFlag = &stop;
    engine.OnProcessMessages = [&] {
        const TClock::time_point now = TClock::now();
        longest = std::max(longest, now - last);
        last = now;
        const TClock::duration cpu = ThreadTime();
        longestCpu = std::max(longestCpu, cpu - lastCpu);
        lastCpu = cpu;
        if (!stop && now - start > limit) {
            stop = true;
            stopped = now;
        }
    };
    std::int32_t c = 0;
    std::int32_t r = 0;
    const std::clock_t cpuStart = std::clock();
    lastCpu = ThreadTime();
    start = last = TClock::now();
    engine.FindMove(c, r, level, ComputerPiece);
    const TClock::time_point end = TClock::now();
    const std::clock_t cpuEnd = std::clock();
    longest = std::max(longest, end - last);
    longestCpu = std::max(longestCpu, ThreadTime() - lastCpu);
    TCell cell;
    cell.Over = stop;
    cell.Seconds = stop ? cap : std::chrono::duration<double>(end - start).count();
    cell.Nodes = engine.NodeCount;
    cell.GapMs = std::chrono::duration<double, std::milli>(longest).count();
    cell.CpuSeconds = static_cast<double>(cpuEnd - cpuStart) / CLOCKS_PER_SEC;
    cell.CpuGapMs = std::chrono::duration<double, std::milli>(longestCpu).count();
    if (stop)
        cell.StopMs = std::chrono::duration<double, std::milli>(end - stopped).count();
    return cell;
}

// A row of the baseline file: label side level seconds nodes gap_ms
// [cpu_seconds], the seconds written ">N" for a search stopped at the cap of
// N seconds.
std::string RowText(const TBenchPosition& p, int level, const TCell& cell)
{
    char text[160];
    if (cell.Over)
        std::snprintf(text, sizeof text, "%s %d %d >%g %llu %.2f %.4f", p.Label.c_str(), p.Size, level, cell.Seconds,
                      static_cast<unsigned long long>(cell.Nodes), cell.GapMs, cell.CpuSeconds);
    else
        std::snprintf(text, sizeof text, "%s %d %d %.4f %llu %.2f %.4f", p.Label.c_str(), p.Size, level, cell.Seconds,
                      static_cast<unsigned long long>(cell.Nodes), cell.GapMs, cell.CpuSeconds);
    return text;
}

// The baseline file: '#' lines are comments, "# commit: X" names the engine
// that made the rows.
struct TBaseline {
    std::string Name;
    std::map<TKey, TCell> Cells;
};

TBaseline LoadBaseline(const std::string& path)
{
    TBaseline baseline;
    if (path == "-")
        return baseline;
    std::ifstream file(path);
    if (!file)
        return baseline;
    std::string line;
    const std::string commitTag = "# commit: ";
    while (std::getline(file, line)) {
        if (line.compare(0, commitTag.size(), commitTag) == 0) {
            std::istringstream(line.substr(commitTag.size())) >> baseline.Name;
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string label;
        std::string seconds;
        int side = 0;
        int level = 0;
        TCell cell;
        if (!(fields >> label >> side >> level >> seconds >> cell.Nodes >> cell.GapMs))
            continue;
        if (!(fields >> cell.CpuSeconds))
            cell.CpuSeconds = -1;
        cell.Over = seconds[0] == '>';
        cell.Seconds = std::stod(cell.Over ? seconds.substr(1) : seconds);
        baseline.Cells[{label, level}] = cell;
    }
    if (baseline.Name.empty())
        baseline.Name = "baseline";
    return baseline;
}

std::string TimeText(const TCell& cell)
{
    char text[40];
    if (cell.Over)
        std::snprintf(text, sizeof text, "over %g s", cell.Seconds);
    else
        std::snprintf(text, sizeof text, "%.3f s", cell.Seconds);
    return text;
}

std::string CellText(const TCell& cell)
{
    char cpu[24] = "-";
    if (cell.CpuSeconds >= 0)
        std::snprintf(cpu, sizeof cpu, "%.3f s", cell.CpuSeconds);
    char text[100];
    std::snprintf(text, sizeof text, "%12s %10s %14llu %8.2f", TimeText(cell).c_str(), cpu,
                  static_cast<unsigned long long>(cell.Nodes), cell.GapMs);
    return text;
}

// The median (the mean of the two middle ones for an even count) and the
// worst of the cells; over the cap as soon as a cell they take is.
std::pair<TCell, TCell> MedianAndWorst(std::vector<TCell> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](const TCell& a, const TCell& b) { return std::tie(a.Over, a.Seconds) < std::tie(b.Over, b.Seconds); });
    const std::size_t n = cells.size();
    const TCell& low = cells[(n - 1) / 2];
    const TCell& high = cells[n / 2];
    TCell median;
    median.Over = low.Over || high.Over;
    median.Seconds = median.Over ? std::max(low.Seconds, high.Seconds) : (low.Seconds + high.Seconds) / 2;
    return {median, cells.back()};
}

bool ParseOptions(int argc, char** argv, TOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--rows") {
            options.Rows = true;
        } else if (arg == "--sides" && hasValue) {
            options.Sides = ParseList(argv[++i]);
        } else if (arg == "--levels" && hasValue) {
            options.Levels = ParseList(argv[++i]);
        } else if (arg == "--cap" && hasValue) {
            options.Cap = std::stod(argv[++i]);
        } else if (arg == "--positions" && hasValue) {
            options.Positions = argv[++i];
        } else if (arg == "--baseline" && hasValue) {
            options.Baseline = argv[++i];
        } else if (arg == "--threads" && hasValue) {
            options.Threads = std::stoi(argv[++i]);
        } else {
            std::cerr << "usage: taskset -c K large_bench [--sides A,B] [--levels A,B] [--cap SECONDS]"
                         " [--positions FILE] [--baseline FILE|-] [--rows]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions options;
    try {
        if (!ParseOptions(argc, argv, options))
            return 2;
        const int threads = [&] {
            TRandom random(1);
            TReversi engine(random);
            engine.SetSearchThreads(options.Threads);
            return engine.SearchThreads();
        }();
        cpu_set_t cores;
        if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) != threads)
            std::cerr << "warning: not pinned to one core per thread (taskset -c K-L large_bench ...)\n";
        const std::vector<TBenchPosition> positions = LoadBenchPositions(options.Positions);
        const TBaseline baseline = options.Rows ? TBaseline{} : LoadBaseline(options.Baseline);
        const bool withBaseline = !baseline.Cells.empty();

        if (!options.Rows) {
            std::printf("One computer move per position, each on an engine of its own; the time waited, the\n"
                        "processor time, the nodes and the longest gap between two hook calls (ms)%s%s.\n"
                        "Threads: %d.\n\n",
                        withBaseline ? ", beside the figures of " : "", baseline.Name.c_str(), threads);
            std::printf("%-16s %4s %5s %12s %10s %14s %8s", "position", "side", "level", "time", "cpu", "nodes", "gap");
            if (withBaseline)
                std::printf("  | %12s %10s %14s %8s", baseline.Name.c_str(), "cpu", "nodes", "gap");
            std::printf("\n");
        }
        // Per side and level, this run's cells and the baseline's.
        std::map<std::pair<int, int>, std::vector<TCell>> runs;
        std::map<std::pair<int, int>, std::vector<TCell>> earlier;
        double longestStop = -1;
        double longestCpuGap = 0;
        std::string longestCpuGapAt;
        for (const int level : options.Levels) {
            for (const TBenchPosition& p : positions) {
                if (!options.Sides.empty() && !Contains(options.Sides, p.Size))
                    continue;
                const TCell cell = TimeMove(p, level, options.Cap, options.Threads);
                runs[{p.Size, level}].push_back(cell);
                if (cell.Over)
                    longestStop = std::max(longestStop, cell.StopMs);
                if (cell.CpuGapMs > longestCpuGap) {
                    longestCpuGap = cell.CpuGapMs;
                    longestCpuGapAt = p.Label + " L" + std::to_string(level);
                }
                if (options.Rows) {
                    std::printf("%s\n", RowText(p, level, cell).c_str());
                    std::fflush(stdout);
                    continue;
                }
                std::printf("%-16s %4d %5s %s", p.Label.c_str(), p.Size, ("L" + std::to_string(level)).c_str(),
                            CellText(cell).c_str());
                const auto old = baseline.Cells.find({p.Label, level});
                if (old != baseline.Cells.end()) {
                    std::printf("  | %s", CellText(old->second).c_str());
                    earlier[{p.Size, level}].push_back(old->second);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
        if (options.Rows)
            return 0;
        std::printf("\n%4s %5s %9s %12s %12s %12s %12s", "side", "level", "positions", "median", "worst", "cpu median",
                    "cpu worst");
        if (withBaseline)
            std::printf("  | %12s %12s", (baseline.Name + " median").c_str(), "worst");
        std::printf("\n");
        for (const auto& [cell, cells] : runs) {
            const auto [median, worst] = MedianAndWorst(cells);
            std::vector<TCell> cpu = cells;
            for (TCell& c : cpu)
                c.Seconds = c.Over ? c.Seconds : c.CpuSeconds;
            const auto [cpuMedian, cpuWorst] = MedianAndWorst(cpu);
            std::printf("%4d %5s %9zu %12s %12s %12s %12s", cell.first, ("L" + std::to_string(cell.second)).c_str(),
                        cells.size(), TimeText(median).c_str(), TimeText(worst).c_str(), TimeText(cpuMedian).c_str(),
                        TimeText(cpuWorst).c_str());
            const auto old = earlier.find(cell);
            if (old != earlier.end() && old->second.size() == cells.size()) {
                const auto [oldMedian, oldWorst] = MedianAndWorst(old->second);
                std::printf("  | %12s %12s", TimeText(oldMedian).c_str(), TimeText(oldWorst).c_str());
            }
            std::printf("\n");
        }
        // The time waited between two hook calls includes the time other
        // programs had the core; the search's own share of it is this.
        std::printf("\nThe longest processor time between two hook calls: %.2f ms (%s)\n", longestCpuGap,
                    longestCpuGapAt.c_str());
        if (longestStop >= 0)
            std::printf("\nThe longest a search went on after its stop at the cap: %.2f ms\n", longestStop);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
