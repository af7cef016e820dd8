// The engine is built for any processor, for those with the population-count
// and bit-manipulation instructions, and for those with AVX2 as well, and
// SearchChains takes the last one the processor allows; on a machine that has
// them the others never run otherwise.  All must give the same results and
// tell the host the same things.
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

struct Run {
    explicit Run(const SearchCase& c) : host(c.answer) {
        out.ProposedColumn = c.x + 1;
        out.ProposedRow = c.y + 1;
        statistics.CandidateLimit = 200000;
    }
    RecordingHost host;
    SearchOutput out;
    SearchStatistics statistics;
};

using Build = void (*)(SearchHost&, const SearchRequest&, SearchOutput&, SearchStatistics&);

::testing::AssertionResult Same(const Run& a, const Run& b) {
    if (a.statistics.ScoredCandidates != b.statistics.ScoredCandidates)
        return ::testing::AssertionFailure() << "candidates";
    if (a.statistics.LimitReached != b.statistics.LimitReached) return ::testing::AssertionFailure() << "limit";
    if (a.out.VariantCount != b.out.VariantCount) return ::testing::AssertionFailure() << "variants";
    if (a.out.ChipResults != b.out.ChipResults) return ::testing::AssertionFailure() << "results";
    if (a.out.ProposedColumn != b.out.ProposedColumn || a.out.ProposedRow != b.out.ProposedRow)
        return ::testing::AssertionFailure() << "proposal";
    if (a.out.ChainCells != b.out.ChainCells || a.out.ChainSets != b.out.ChainSets)
        return ::testing::AssertionFailure() << "chain";
    if (a.out.Finished != b.out.Finished) return ::testing::AssertionFailure() << "finished";
    if (a.host.events != b.host.events) return ::testing::AssertionFailure() << "host calls";
    return ::testing::AssertionSuccess();
}

// Each build the processor runs against the one for any processor.
void ExpectSameAsAnyProcessor(Build build) {
    std::mt19937_64 rng(77001);
    for (int n = 0; n < Requests; ++n) {
        const SearchCase c = RandomSearchCase(rng);
        const SearchRequest request = RequestOf(c.position, c.type, c.x, c.y, c.depth);
        Run any(c), other(c);
        engine::any_processor::RunSearch(any.host, request, any.out, any.statistics);
        build(other.host, request, other.out, other.statistics);
        ASSERT_TRUE(Same(any, other)) << Describe(c);
    }
}

TEST(EngineBuilds, HardwareCountGivesTheSameSearch) {
    if (!engine::HardwareCount()) GTEST_SKIP() << "this processor lacks the population count, BMI1 or BMI2";
    ExpectSameAsAnyProcessor(engine::hardware_count::RunSearch);
}

TEST(EngineBuilds, Avx2GivesTheSameSearch) {
    if (!engine::Avx2()) GTEST_SKIP() << "this processor lacks AVX2";
    ExpectSameAsAnyProcessor(engine::avx2::RunSearch);
}

}  // namespace
}  // namespace kvadrilon::testing
