// The engine is built twice, with and without the population-count and
// bit-manipulation instructions, and SearchChains takes the one the processor
// allows; on a machine that has them the other build never runs otherwise.  Both
// must give the same results and tell the host the same things.
#include <gtest/gtest.h>

#include <random>

#include "engine/search_run.h"
#include "recording_host.h"
#include "search_cases.h"

namespace kvadrilon::testing {
namespace {

#ifdef KV_SANITIZED
constexpr int Requests = 400;
#else
constexpr int Requests = 4000;
#endif

TEST(EngineBuilds, BothBuildsGiveTheSameSearch) {
    if (!engine::HardwareCount()) GTEST_SKIP() << "this processor runs only the build without the instructions";
    std::mt19937_64 rng(77001);
    for (int n = 0; n < Requests; ++n) {
        const SearchCase c = RandomSearchCase(rng);
        RecordingHost anyHost(c.answer), countHost(c.answer);
        SearchOutput any, count;
        any.ProposedColumn = count.ProposedColumn = c.x + 1;
        any.ProposedRow = count.ProposedRow = c.y + 1;
        SearchStatistics anyStatistics, countStatistics;
        anyStatistics.CandidateLimit = countStatistics.CandidateLimit = 200000;
        const SearchRequest request = RequestOf(c.position, c.type, c.x, c.y, c.depth);
        engine::any_processor::RunSearch(anyHost, request, any, anyStatistics);
        engine::hardware_count::RunSearch(countHost, request, count, countStatistics);
        ASSERT_EQ(anyStatistics.ScoredCandidates, countStatistics.ScoredCandidates) << Describe(c);
        ASSERT_EQ(anyStatistics.LimitReached, countStatistics.LimitReached) << Describe(c);
        ASSERT_EQ(any.VariantCount, count.VariantCount) << Describe(c);
        ASSERT_EQ(any.ChipResults, count.ChipResults) << Describe(c);
        ASSERT_EQ(any.ProposedColumn, count.ProposedColumn) << Describe(c);
        ASSERT_EQ(any.ProposedRow, count.ProposedRow) << Describe(c);
        ASSERT_EQ(any.ChainCells, count.ChainCells) << Describe(c);
        ASSERT_EQ(any.ChainSets, count.ChainSets) << Describe(c);
        ASSERT_EQ(anyHost.events, countHost.events) << Describe(c);
    }
}

}  // namespace
}  // namespace kvadrilon::testing
