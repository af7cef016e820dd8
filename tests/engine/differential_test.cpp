// The engine against the plain form on many random evaluation requests, and
// the engine on several threads against the engine on one: every output must
// agree exactly.  KV_DIFF_SEED and KV_DIFF_SEARCHES widen a local run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "evaluation/evaluation_entry.h"
#include "engine/search.h"
#include "literal_search.h"
#include "recording_host.h"
#include "search_cases.h"

namespace kvadrilon::testing {
namespace {

#ifdef KV_SANITIZED
// The count is spread over the shards and rounded up: 100 gives 13 requests to each of the 8, so
// 104 run in all.
constexpr long DefaultSearches = 100;
#else
// Divides evenly, 400 requests to a shard.
constexpr long DefaultSearches = 3200;
#endif
// Each shard is a test of its own with its own random sequence, so one can be run alone and still
// draws the same requests.
constexpr int Shards = 8;
// Requests that would make the plain form score more candidates than this are
// drawn again, so that a run stays within minutes.
constexpr std::int64_t CandidateBudget = 200000;

// Takes the variable only when its whole text is a positive decimal number. Unset, empty, "0",
// "-5" and "12x" all give the fallback, so a mistyped setting runs the default instead of stopping
// the test.
long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (end != nullptr && *end == '\0' && n > 0) ? n : fallback;
}

// Counts for the closing line of a shard. Two of them also steer the test: searches ends the loop,
// and a rise in redrawn tells the caller that a request was dropped, not failed.
struct Tally {
    long searches = 0, redrawn = 0, confirmedContinue = 0, confirmedCancel = 0, fullDepth = 0, shared = 0;
};

// hardware_concurrency may return 0 when the count is unknown; the request then asks for 1 thread.
int HardwareThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// The same request on 2, 3 and every hardware thread: every output, the
// statistics and everything said to the host but the progress positions must
// be the one-thread search's; the positions never go back and end on its last.
::testing::AssertionResult SameOnThreads(const SearchCase& c, const SearchOutput& alone, const RecordingHost& aloneHost,
                                         const SearchStatistics& aloneStatistics, Tally& tally) {
    // Shared out from the start, after fifty cells, and when the engine chooses.
    const std::pair<int, std::int64_t> runs[] = {{2, 0}, {3, 50}, {HardwareThreads(), -1}};
    for (const auto& [threads, shareAfter] : runs) {
        // A new host for each run, made on the thread that calls SearchChains: it remembers its
        // maker as the owner, and callsElsewhere counts against that.
        RecordingHost host(c.answer);
        SearchOutput out;
        // The same starting proposal as in SameSearch, the start cell counted from 1. Any other
        // value would show up as a difference wherever a search leaves the proposal untouched.
        out.ProposedColumn = c.x + 1;
        out.ProposedRow = c.y + 1;
        // No candidate limit is set here, because SameSearch comes this far only with requests
        // that stayed within the budget.
        SearchStatistics statistics;
        SearchRequest request = RequestOf(c.position, c.type, c.x, c.y, c.depth);
        request.Threads = threads;
        request.ShareAfterCells = shareAfter;
        SearchChains(host, request, out, statistics);
        // Counts runs, not requests, so one request can add up to three.
        if (statistics.Subtrees > 0) ++tally.shared;
        auto fail = [&](const std::string& what) {
            return ::testing::AssertionFailure() << what << " differs on " << threads << " threads in\n" << Describe(c);
        };
        if (out.VariantCount != alone.VariantCount)
            return fail("VariantCount " + std::to_string(out.VariantCount) + " vs " +
                        std::to_string(alone.VariantCount));
        if (out.ChipResults != alone.ChipResults) return fail("ChipResults");
        if (out.ProposedColumn != alone.ProposedColumn || out.ProposedRow != alone.ProposedRow) return fail("proposal");
        if (out.ChainCells != alone.ChainCells) return fail("ChainCells");
        if (out.ChainSets != alone.ChainSets) return fail("ChainSets");
        if (out.Finished != alone.Finished) return fail("Finished");
        if (host.Dialogue() != aloneHost.Dialogue()) return fail("dialogue");
        if (host.lastProgress != aloneHost.lastProgress)
            return fail("last progress " + std::to_string(host.lastProgress) + " vs " +
                        std::to_string(aloneHost.lastProgress));
        if (!host.ProgressNeverBack()) {
            // Twelve characters keep "progress " and three digits of the position, and cut the
            // long confirmation texts short.
            std::string seen;
            for (const auto& e : host.events) seen += e.substr(0, 12) + "; ";
            return fail("progress going back (" + seen + ")");
        }
        if (host.callsElsewhere != 0) return fail("host calls off the calling thread");
        // Equal totals mean that sharing the work out neither repeated nor dropped a scored
        // candidate.
        if (statistics.RankedCells != aloneStatistics.RankedCells ||
            statistics.ScoredCandidates != aloneStatistics.ScoredCandidates)
            return fail("statistics");
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameSearch(const SearchCase& c, Tally& tally) {
    // Both hosts give the same answer, so the two searches go on, or stop, alike after a
    // confirmation.
    RecordingHost fastHost(c.answer), plainHost(c.answer);
    SearchOutput fast, plain;
    fast.ProposedColumn = plain.ProposedColumn = c.x + 1;
    fast.ProposedRow = plain.ProposedRow = c.y + 1;
    SearchStatistics statistics;
    // Only the engine has a limit. It runs first, so a request that is too large is dropped before
    // the plain form starts on it.
    statistics.CandidateLimit = CandidateBudget;
    // Through the game's evaluation entry, as the window and the command line search.
    RunEvaluation(fastHost, RequestOf(c.position, c.type, c.x, c.y, c.depth), fast, statistics);
    // A search cut off by the limit has nothing to compare with. The failure returned here is no
    // mismatch: the caller sees that redrawn has grown and draws another request.
    if (statistics.LimitReached) {
        ++tally.redrawn;
        return ::testing::AssertionFailure() << "over budget";
    }
    literal::SearchChains(plainHost, c.type, c.x, c.y, c.position.board, c.position.stock, c.depth, plain);
    ++tally.searches;
    if (fastHost.confirmations > 0) ++(c.answer ? tally.confirmedContinue : tally.confirmedCancel);
    // A request counts once however many chips hold -2, hence the break.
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
    // Compared chip by chip, so that the message names the first index that differs and both
    // values.
    for (int k = 0; k < 64; ++k)
        if (fast.ChipResults[k] != plain.ChipResults[k])
            return fail("ChipResults[" + std::to_string(k) + "] " + std::to_string(fast.ChipResults[k]) + " vs " +
                        std::to_string(plain.ChipResults[k]));
    if (fast.ProposedColumn != plain.ProposedColumn || fast.ProposedRow != plain.ProposedRow) return fail("proposal");
    if (fast.ChainCells != plain.ChainCells) return fail("ChainCells");
    if (fast.ChainSets != plain.ChainSets) return fail("ChainSets");
    if (fast.Finished != plain.Finished) return fail("Finished");
    if (fastHost.events.size() != plainHost.events.size())
        return fail("event count " + std::to_string(fastHost.events.size()) + " vs " +
                    std::to_string(plainHost.events.size()));
    // The sizes are equal by now, so both indices are in range. Progress positions are compared
    // here too, unlike in the runs on several threads.
    for (std::size_t e = 0; e < fastHost.events.size(); ++e)
        if (fastHost.events[e] != plainHost.events[e])
            return fail("event " + std::to_string(e) + " (" + fastHost.events[e] + " vs " + plainHost.events[e] + ")");
    // The engine's output now equals the plain form's, so it can stand as the reference for the
    // threaded runs.
    return SameOnThreads(c, fast, fastHost, statistics, tally);
}

class Differential : public ::testing::TestWithParam<int> {};

TEST_P(Differential, EngineAgreesWithPlainFormOnRandomRequests) {
    const int shard = GetParam();
    const long total = EnvNumber("KV_DIFF_SEARCHES", DefaultSearches);
    // Rounded up, so that even a total of 1 gives every shard one request.
    const long searches = (total + Shards - 1) / Shards;
    // The shard number is below the multiplier, so neighbouring seeds do not share a sequence:
    // seed 1 uses 1000003 to 1000010, seed 2 starts at 2000006.
    std::mt19937_64 rng(static_cast<std::uint64_t>(EnvNumber("KV_DIFF_SEED", 20261222)) * 1000003u +
                        static_cast<std::uint64_t>(shard));
    Tally tally;
    // Requests drawn again do not raise searches, so the shard goes on until it has made its full
    // number of comparisons.
    while (tally.searches < searches) {
        const SearchCase c = RandomSearchCase(rng);
        const long before = tally.redrawn;
        const auto result = SameSearch(c, tally);
        // This must come before the assertion, which would otherwise report a request over budget
        // as a mismatch.
        if (tally.redrawn != before) continue;
        ASSERT_TRUE(result);
    }
    // Reached only when every comparison agreed, since the first mismatch leaves the test.
    std::cout << "shard " << shard << ": " << tally.searches << " searches, " << tally.redrawn << " drawn again, "
              << tally.confirmedContinue << " confirmed, " << tally.confirmedCancel << " cancelled, " << tally.fullDepth
              << " covering every free chip, " << tally.shared << " runs shared out\n";
}

// Range leaves out its end, so the shards are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Shards, Differential, ::testing::Range(0, Shards));

}  // namespace
}  // namespace kvadrilon::testing
