// The engine against the plain form on many random evaluation requests: every
// output must agree exactly.  KV_DIFF_SEED and KV_DIFF_SEARCHES widen a local run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/search.h"
#include "literal_search.h"
#include "recording_host.h"
#include "search_cases.h"

namespace kvadrilon::testing {
namespace {

#ifdef KV_SANITIZED
constexpr long DefaultSearches = 100;
#else
constexpr long DefaultSearches = 3200;
#endif
constexpr int Shards = 8;
// Requests that would make the plain form score more candidates than this are
// drawn again, so that a run stays within minutes.
constexpr std::int64_t CandidateBudget = 200000;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (end != nullptr && *end == '\0' && n > 0) ? n : fallback;
}

struct Tally {
    long searches = 0, redrawn = 0, confirmedContinue = 0, confirmedCancel = 0, fullDepth = 0;
};

::testing::AssertionResult SameSearch(const SearchCase& c, Tally& tally) {
    RecordingHost fastHost(c.answer), plainHost(c.answer);
    SearchOutput fast, plain;
    fast.ProposedColumn = plain.ProposedColumn = c.x + 1;
    fast.ProposedRow = plain.ProposedRow = c.y + 1;
    SearchStatistics statistics;
    statistics.CandidateLimit = CandidateBudget;
    SearchChains(fastHost, c.type, c.x, c.y, c.position.board, c.position.stock, c.depth, fast, statistics);
    if (statistics.LimitReached) {
        ++tally.redrawn;
        return ::testing::AssertionFailure() << "over budget";
    }
    literal::SearchChains(plainHost, c.type, c.x, c.y, c.position.board, c.position.stock, c.depth, plain);
    ++tally.searches;
    if (fastHost.confirmations > 0) ++(c.answer ? tally.confirmedContinue : tally.confirmedCancel);
    for (int k = 0; k < 64; ++k)
        if (plain.ChipResults[k] == -2) {
            ++tally.fullDepth;
            break;
        }

    auto fail = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << " differs in\n" << Describe(c);
    };
    if (fast.VariantCount != plain.VariantCount)
        return fail("VariantCount " + std::to_string(fast.VariantCount) + " vs " + std::to_string(plain.VariantCount));
    for (int k = 0; k < 64; ++k)
        if (fast.ChipResults[k] != plain.ChipResults[k])
            return fail("ChipResults[" + std::to_string(k) + "] " + std::to_string(fast.ChipResults[k]) + " vs " +
                        std::to_string(plain.ChipResults[k]));
    if (fast.ProposedColumn != plain.ProposedColumn || fast.ProposedRow != plain.ProposedRow) return fail("proposal");
    if (fast.ChainCells != plain.ChainCells) return fail("ChainCells");
    if (fast.ChainSets != plain.ChainSets) return fail("ChainSets");
    if (fastHost.events.size() != plainHost.events.size())
        return fail("event count " + std::to_string(fastHost.events.size()) + " vs " +
                    std::to_string(plainHost.events.size()));
    for (std::size_t e = 0; e < fastHost.events.size(); ++e)
        if (fastHost.events[e] != plainHost.events[e])
            return fail("event " + std::to_string(e) + " (" + fastHost.events[e] + " vs " + plainHost.events[e] + ")");
    return ::testing::AssertionSuccess();
}

class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, EngineAgreesWithPlainFormOnRandomRequests) {
    const int shard = GetParam();
    const long total = EnvNumber("KV_DIFF_SEARCHES", DefaultSearches);
    const long searches = (total + Shards - 1) / Shards;
    std::mt19937_64 rng(static_cast<std::uint64_t>(EnvNumber("KV_DIFF_SEED", 20261222)) * 1000003u +
                        static_cast<std::uint64_t>(shard));
    Tally tally;
    while (tally.searches < searches) {
        const SearchCase c = RandomSearchCase(rng);
        const long before = tally.redrawn;
        const auto result = SameSearch(c, tally);
        if (tally.redrawn != before) continue;
        ASSERT_TRUE(result);
    }
    std::cout << "shard " << shard << ": " << tally.searches << " searches, " << tally.redrawn << " drawn again, "
              << tally.confirmedContinue << " confirmed, " << tally.confirmedCancel << " cancelled, "
              << tally.fullDepth << " covering every free chip\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, Differential, ::testing::Range(0, Shards));

}  // namespace
}  // namespace kvadrilon::testing
