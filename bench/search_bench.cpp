// The chain search, the engine against the plain form, on fixed positions:
// few chips, a mid-game and a crowded board, at several depths.  Each run
// reports the time per scored candidate; the Ratio runs report how many times
// faster the engine is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/search.h"
// The plain form is the tests' oracle; each benchmark program is built from one
// file, so it comes in whole.
#include "../tests/engine/literal_search.cpp"
#include "test_positions.h"

namespace {

using namespace kvadrilon;

class QuietHost : public SearchHost {
public:
    void SetProgress(int) override {}
    bool Confirm(const std::string&) override { return true; }
    void Repaint() override {}
    void Beep() override {}
    void Message(const std::string&) override {}
};

struct Request {
    const char* name;
    testing::TestPosition position;
    int type, x, y;
};

// A complete board with some chips lifted: complete chains exist, so the
// search has a real tree to walk.  The start cell (0, 0) holds a chip, so the
// search begins on the most constrained empty cell.
Request MakeRequest(const char* name, int type, int lifted, bool scattered) {
    Request r{name, testing::CompleteBoard(type), type, 0, 0};
    std::mt19937_64 rng(static_cast<std::uint64_t>(lifted * 10 + type));
    for (int n = 0, c = 63; n < lifted;) {
        const int cell = scattered ? static_cast<int>(rng() % 64) : c--;
        if (Cell(r.position.board, CellX(cell), CellY(cell)) == 0) continue;
        LiftChip(r.position.board, r.position.stock, CellX(cell), CellY(cell), r.position.board, r.position.stock);
        ++n;
    }
    return r;
}

const Request& Position(int which) {
    static const Request requests[3] = {
        MakeRequest("few chips", 6, 60, true),
        MakeRequest("mid-game", 4, 40, false),
        MakeRequest("crowded", 4, 24, false),
    };
    return requests[which];
}

std::int64_t ScoredCandidates(const Request& r, int depth) {
    QuietHost host;
    SearchOutput out;
    SearchStatistics statistics;
    SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out, statistics);
    return statistics.ScoredCandidates;
}

void Label(benchmark::State& state, const Request& r, int depth, std::int64_t candidates) {
    state.SetLabel(std::string(r.name) + ", depth " + std::to_string(depth) + ", " + std::to_string(candidates) +
                   " candidates");
    state.counters["per_candidate"] = benchmark::Counter(static_cast<double>(candidates),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

void Engine(benchmark::State& state) {
    const Request& r = Position(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    QuietHost host;
    for (auto _ : state) {
        SearchOutput out;
        SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out);
        benchmark::DoNotOptimize(out);
    }
    Label(state, r, depth, ScoredCandidates(r, depth));
}

void Plain(benchmark::State& state) {
    const Request& r = Position(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    QuietHost host;
    for (auto _ : state) {
        SearchOutput out;
        literal::SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out);
        benchmark::DoNotOptimize(out);
    }
    Label(state, r, depth, ScoredCandidates(r, depth));
}

// One plain search against as many engine searches as fit in the same time.
void Ratio(benchmark::State& state) {
    const Request& r = Position(static_cast<int>(state.range(0)));
    const int depth = static_cast<int>(state.range(1));
    QuietHost host;
    using Clock = std::chrono::steady_clock;
    double plainSeconds = 0, engineSeconds = 0;
    long engineRuns = 0;
    for (auto _ : state) {
        SearchOutput out;
        const auto t0 = Clock::now();
        literal::SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out);
        const auto t1 = Clock::now();
        plainSeconds += std::chrono::duration<double>(t1 - t0).count();
        auto t2 = Clock::now(), t3 = t2;
        do {
            SearchChains(host, r.type, r.x, r.y, r.position.board, r.position.stock, depth, out);
            ++engineRuns;
            t3 = Clock::now();
        } while (std::chrono::duration<double>(t3 - t2).count() < 0.02);
        engineSeconds += std::chrono::duration<double>(t3 - t2).count();
        benchmark::DoNotOptimize(out);
    }
    const double plainPerSearch = plainSeconds / static_cast<double>(state.iterations());
    const double enginePerSearch = engineSeconds / static_cast<double>(engineRuns);
    const auto candidates = static_cast<double>(ScoredCandidates(r, depth));
    state.SetLabel(std::string(r.name) + ", depth " + std::to_string(depth));
    state.counters["plain_over_engine"] = plainPerSearch / enginePerSearch;
    state.counters["engine_ns_per_candidate"] = enginePerSearch * 1e9 / candidates;
    state.counters["plain_ns_per_candidate"] = plainPerSearch * 1e9 / candidates;
}

void Requests(benchmark::internal::Benchmark* b) {
    for (int depth : {2, 4, 6}) b->Args({0, depth});
    for (int depth : {4, 6, 8}) b->Args({1, depth});
    for (int depth : {8, 12, 20}) b->Args({2, depth});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Engine)->Apply(Requests);
BENCHMARK(Plain)->Apply(Requests);
BENCHMARK(Ratio)->Apply(Requests)->Iterations(3);

}  // namespace
