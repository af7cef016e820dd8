// What handing work to threads costs: a new thread started and joined for
// each task, against the same tasks given to the idle threads of the pool
// that the solver's searchers and the search's helpers run on.
#include <benchmark/benchmark.h>

#include <latch>
#include <thread>
#include <vector>

#include "threads/job_pool.h"

namespace kvadrilon {
namespace {

void NewThreads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::thread> threads;
        threads.reserve(count);
        for (int k = 0; k < count; ++k) threads.emplace_back([] { benchmark::ClobberMemory(); });
        for (std::thread& t : threads) t.join();
    }
}

void PoolThreads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    JobPool& pool = SharedJobPool();
    for (auto _ : state) {
        std::latch done(count);
        for (int k = 0; k < count; ++k) pool.Run(JobPriority::Normal, [&done] { done.count_down(); });
        done.wait();
    }
}

BENCHMARK(NewThreads)->Arg(1)->Arg(4)->Arg(14)->Unit(benchmark::kMicrosecond);
BENCHMARK(PoolThreads)->Arg(1)->Arg(4)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kvadrilon
