// The chain search, the engine against the plain form, on fixed positions:
// few chips, a mid-game and a crowded board, at several depths, and deep
// searches of seconds on one thread.
//
// Before the runs the program prints a signature: the candidates scored and
// the variants counted by each fixed request.  A change that alters the
// search's shape changes it; a change that only makes it faster does not.
// `search_bench --signature` prints it alone; a test compares it with
// bench/search_signature.txt.
//
// Engine and Plain report the time per scored candidate; Ratio how many times
// faster the engine is than the plain form, on one thread and on every
// hardware thread, on the fixed requests and on searches of seconds for the
// plain form; Threads the one-thread and all-threads times of the deep
// searches side by side, in the same run, the speed-up, and the processor time
// of all threads over that of one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "engine/search.h"
// The plain form is the tests' oracle, in the tests' support library.
#include "literal_search.h"
#include "quiet_host.h"
#include "test_positions.h"

namespace {

using namespace kvadrilon;
using Clock = std::chrono::steady_clock;
using testing::QuietHost;

struct Position {
    const char* name;
    testing::TestPosition position;
    int type, x, y;
};

// A complete board with some chips lifted: complete chains exist, so the
// search has a real tree to walk.  The start cell (0, 0) holds a chip, so the
// search begins on the most constrained empty cell.
Position MakePosition(const char* name, int type, int lifted, bool scattered) {
    return {name, testing::LiftedCompleteBoard(type, lifted, scattered), type, 0, 0};
}

const Position& PositionOf(int which) {
    static const Position positions[5] = {
        MakePosition("few chips", 6, 60, true),     MakePosition("mid-game", 4, 40, false),
        MakePosition("crowded", 4, 24, false),      MakePosition("ten chips", 4, 54, true),
        MakePosition("twenty chips", 4, 44, false),
    };
    return positions[which];
}

int AllThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

struct Outcome {
    SearchOutput out;
    SearchStatistics statistics;
    double seconds = 0;
    double processorSeconds = 0;  // of every thread of the program
};

Outcome Search(const Position& r, int depth, int threads) {
    QuietHost host;
    Outcome o;
    SearchRequest request;
    request.Board = r.position.board;
    request.Stock = r.position.stock;
    request.Column = r.x;
    request.Row = r.y;
    request.Neighbourhood = TypeOfKeyOrFirst(r.type);
    request.Depth = depth;
    request.Threads = threads;
    const auto t0 = Clock::now();
    const std::clock_t c0 = std::clock();
    SearchChains(host, request, o.out, o.statistics);
    o.processorSeconds = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    o.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return o;
}

bool Same(const Outcome& a, const Outcome& b) {
    return a.out.VariantCount == b.out.VariantCount && a.out.ChipResults == b.out.ChipResults &&
           a.out.ProposedColumn == b.out.ProposedColumn && a.out.ProposedRow == b.out.ProposedRow &&
           a.out.ChainCells == b.out.ChainCells && a.out.ChainSets == b.out.ChainSets &&
           a.statistics.ScoredCandidates == b.statistics.ScoredCandidates;
}

std::string Name(const Position& r, int depth) { return std::string(r.name) + ", depth " + std::to_string(depth); }

// The fixed requests (position, depth), which the plain form also runs.
const std::vector<std::pair<int, int>>& FixedRequests() {
    static const std::vector<std::pair<int, int>> requests = {
        {0, 2}, {0, 4}, {0, 6}, {1, 4}, {1, 6}, {1, 8}, {2, 8}, {2, 12}, {2, 20},
    };
    return requests;
}

// Searches of two to six seconds for the plain form, a fraction of a second for
// the engine: the ratio of the two where a player waits for the plain form.
const std::vector<std::pair<int, int>>& MidRequests() {
    static const std::vector<std::pair<int, int>> requests = {
        {0, 7}, {1, 10}, {1, 11}, {3, 9}, {4, 10},
    };
    return requests;
}

// Deep searches, of one to six seconds on one thread.
const std::vector<std::pair<int, int>>& DeepRequests() {
    static const std::vector<std::pair<int, int>> requests = {
        {0, 12}, {1, 16}, {3, 14}, {3, 15}, {4, 14},
    };
    return requests;
}

void Engine(benchmark::State& state) {
    const Position& r = PositionOf(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    std::int64_t candidates = 0;
    for (auto _ : state) {
        Outcome o = Search(r, depth, 1);
        candidates = o.statistics.ScoredCandidates;
        benchmark::DoNotOptimize(o);
    }
    state.SetLabel(Name(r, depth));
    state.counters["per_candidate"] = benchmark::Counter(
        static_cast<double>(candidates), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Plain(benchmark::State& state) {
    const Position& r = PositionOf(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    QuietHost host;
    for (auto _ : state) {
        SearchOutput out;
        literal::SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out);
        benchmark::DoNotOptimize(out);
    }
    state.SetLabel(Name(r, depth));
    state.counters["per_candidate"] =
        benchmark::Counter(static_cast<double>(Search(r, depth, 0).statistics.ScoredCandidates),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Engine searches for as long as this, each time, to be timed well.
double EngineTime(const Position& r, int depth, int threads) {
    const auto t0 = Clock::now();
    long runs = 0;
    double seconds = 0;
    do {
        Outcome o = Search(r, depth, threads);
        benchmark::DoNotOptimize(o);
        ++runs;
        seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    } while (seconds < 0.05);
    return seconds / static_cast<double>(runs);
}

// One plain search against as many engine searches, on one thread and on all,
// as fit in some tens of milliseconds.
void Ratio(benchmark::State& state) {
    const Position& r = PositionOf(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    QuietHost host;
    double plainSeconds = 0, oneSeconds = 0, allSeconds = 0;
    for (auto _ : state) {
        SearchOutput out;
        const auto t0 = Clock::now();
        literal::SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out);
        plainSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        benchmark::DoNotOptimize(out);
        oneSeconds += EngineTime(r, depth, 1);
        allSeconds += EngineTime(r, depth, 0);
    }
    const double n = static_cast<double>(state.iterations());
    const auto candidates = static_cast<double>(Search(r, depth, 0).statistics.ScoredCandidates);
    state.SetLabel(Name(r, depth));
    state.counters["plain_over_engine"] = plainSeconds / oneSeconds;
    state.counters["plain_over_all_threads"] = plainSeconds / allSeconds;
    state.counters["engine_ns_per_candidate"] = oneSeconds / n * 1e9 / candidates;
    state.counters["plain_ns_per_candidate"] = plainSeconds / n * 1e9 / candidates;
}

// One thread and every hardware thread in turn on the same deep request; the
// outputs must agree.
void Threads(benchmark::State& state) {
    const Position& r = PositionOf(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    std::vector<double> one, all, work;
    for (auto _ : state) {
        const Outcome a = Search(r, depth, 1);
        const Outcome b = Search(r, depth, 0);
        if (!Same(a, b)) {
            state.SkipWithError("the search on every thread differs from the one on one thread");
            return;
        }
        one.push_back(a.seconds);
        all.push_back(b.seconds);
        work.push_back(b.processorSeconds / a.processorSeconds);
        state.SetIterationTime(a.seconds + b.seconds);
    }
    std::sort(one.begin(), one.end());
    std::sort(all.begin(), all.end());
    std::sort(work.begin(), work.end());
    const double oneMedian = one[one.size() / 2], allMedian = all[all.size() / 2];
    state.SetLabel(Name(r, depth));
    state.counters["threads"] = AllThreads();
    state.counters["one_thread_s"] = oneMedian;
    state.counters["all_threads_s"] = allMedian;
    state.counters["speedup"] = oneMedian / allMedian;
    // Processor time of all threads over that of one: the work the sharing
    // adds; on a busy machine the speed-up falls short of threads / this.
    state.counters["work_ratio"] = work[work.size() / 2];
}

void Fixed(benchmark::internal::Benchmark* b) {
    for (const auto& [position, depth] : FixedRequests()) b->Args({position, depth});
    b->Unit(benchmark::kMicrosecond);
}

void Mid(benchmark::internal::Benchmark* b) {
    for (const auto& [position, depth] : MidRequests()) b->Args({position, depth});
    b->Unit(benchmark::kMillisecond);
}

void Deep(benchmark::internal::Benchmark* b) {
    for (const auto& [position, depth] : DeepRequests()) b->Args({position, depth});
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

BENCHMARK(Engine)->Apply(Fixed);
BENCHMARK(Plain)->Apply(Fixed);
BENCHMARK(Ratio)->Apply(Fixed)->Iterations(3);
BENCHMARK(Ratio)->Apply(Mid)->Iterations(1);
BENCHMARK(Threads)->Apply(Deep);

void PrintSignature() {
    std::int64_t candidates = 0, variants = 0;
    std::printf("Signature (scored candidates, variants):\n");
    auto line = [&](const std::pair<int, int>& request) {
        const Position& r = PositionOf(request.first);
        const Outcome o = Search(r, request.second, 0);
        std::printf("  %-28s %12lld %12lld\n", Name(r, request.second).c_str(),
                    static_cast<long long>(o.statistics.ScoredCandidates), static_cast<long long>(o.out.VariantCount));
        candidates += o.statistics.ScoredCandidates;
        variants += o.out.VariantCount;
    };
    for (const auto& request : FixedRequests()) line(request);
    for (const auto& request : DeepRequests()) line(request);
    std::printf("  %-28s %12lld %12lld\n\n", "all", static_cast<long long>(candidates),
                static_cast<long long>(variants));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // The signature alone, as bench/search_signature.txt holds it.
    if (argc == 2 && std::string(argv[1]) == "--signature") {
        PrintSignature();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PrintSignature();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
