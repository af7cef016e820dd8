// The game's pool runs every job it is given at once, however many run
// together: a live check that runs until the position changes must never
// hold up the evaluation or a solve started after it.
#include <gtest/gtest.h>

#include <latch>

#include "session/analysis_job.h"
#include "threads/job_pool.h"

namespace kvadrilon::testing {
namespace {

TEST(JobPool, JobsThatWaitForEachOtherAllRun) {
    JobPool pool;
    constexpr int Count = 5;
    std::latch together(Count);
    AnalysisJob jobs[Count];
    for (int k = 0; k < Count; ++k)
        jobs[k].Start(pool, k % 2 == 0 ? JobPriority::Normal : JobPriority::Low,
                      [&together](JobChannel&) { together.arrive_and_wait(); });
    for (AnalysisJob& job : jobs) {
        job.Join();
        EXPECT_FALSE(job.Failed());
    }
}

}  // namespace
}  // namespace kvadrilon::testing
