// How soon a stop ends a running search: the time from setting the stop flag
// to the search's return, on one thread and on every hardware thread, in a
// search that would otherwise run for hours.  Esc in the window waits for
// this, plus the window's poll of its worker.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/search.h"
#include "quiet_host.h"
#include "test_positions.h"

namespace {

using namespace kvadrilon;
using Clock = std::chrono::steady_clock;
using testing::QuietHost;

// Few chips on the board and a depth far beyond reach.
const testing::TestPosition& LongSearch() {
    static const testing::TestPosition position = testing::LiftedCompleteBoard(6, 60, true);
    return position;
}

void StopLatency(benchmark::State& state) {
    const testing::TestPosition& p = LongSearch();
    SearchRequest request;
    request.Board = p.board;
    request.Stock = p.stock;
    request.Neighbourhood = NeighbourhoodType::Six;
    request.Depth = 30;
    request.Threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        request.Stop = &stop;
        Clock::time_point stopped;
        std::thread search([&] {
            QuietHost host;
            SearchOutput out;
            SearchStatistics statistics;
            SearchChains(host, request, out, statistics);
            benchmark::DoNotOptimize(out);
        });
        // Long enough for the search to be well under way (on many threads,
        // past its sharing out).
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stopped = Clock::now();
        stop.store(true);
        search.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - stopped).count());
    }
    state.SetLabel(request.Threads == 1 ? "one thread" : "every hardware thread");
}

BENCHMARK(StopLatency)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
