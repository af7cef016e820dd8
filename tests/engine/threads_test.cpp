// The search on several threads and the stop flag: the same results as on one
// thread, host calls only on the calling thread, and a stop that leaves what a
// one-thread search holds at some moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/search.h"
#include "model/rules.h"
#include "recording_host.h"
#include "search_cases.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

int HardwareThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

struct Request {
    const char* name;
    TestPosition position;
    int type, x, y, depth;
};

// A complete board with chips lifted, from the last cell back or scattered.
Request Lifted(const char* name, int type, int lifted, bool scattered, int depth) {
    return {name, LiftedCompleteBoard(type, lifted, scattered), type, 0, 0, depth};
}

struct SearchRun {
    SearchOutput out;
    SearchStatistics statistics;
    RecordingHost host;
};

SearchRun Search(const Request& r, int threads, bool answer, const std::atomic<bool>* stop = nullptr,
                 std::int64_t candidateLimit = 0, std::int64_t shareAfter = 0) {
    SearchRun run{{}, {}, RecordingHost(answer)};
    run.out.ProposedColumn = r.x + 1;
    run.out.ProposedRow = r.y + 1;
    run.statistics.CandidateLimit = candidateLimit;
    SearchRequest request = RequestOf(r.position, r.type, r.x, r.y, r.depth);
    request.Threads = threads;
    request.Stop = stop;
    request.ShareAfterCells = shareAfter;
    SearchChains(run.host, request, run.out, run.statistics);
    return run;
}

void ExpectSame(const SearchRun& a, const SearchRun& b) {
    EXPECT_EQ(a.out.VariantCount, b.out.VariantCount);
    EXPECT_EQ(a.out.ChipResults, b.out.ChipResults);
    EXPECT_EQ(a.out.ProposedColumn, b.out.ProposedColumn);
    EXPECT_EQ(a.out.ProposedRow, b.out.ProposedRow);
    EXPECT_EQ(a.out.ChainCells, b.out.ChainCells);
    EXPECT_EQ(a.out.ChainSets, b.out.ChainSets);
    EXPECT_EQ(a.out.Finished, b.out.Finished);
}

// Requests whose trees are large enough to be shared out, and past the
// warm-up with branching products above the threshold, so that the
// confirmation falls below the cut.
std::vector<Request> SharedRequests() {
    return {
        Lifted("few chips", 6, 60, true, 6),
        Lifted("mid-game", 4, 40, false, 8),
        Lifted("crowded", 4, 24, false, 12),
        Lifted("ten chips", 4, 54, true, 9),
        // The confirmation falls in a subtree that a helper searches.
        Lifted("thirty lifted", 4, 30, false, 8),
        Lifted("thirty lifted", 4, 30, false, 10),
        Lifted("six chips", 4, 58, false, 6),
        Lifted("fourteen chips", 6, 50, true, 10),
    };
}

TEST(SharedSearch, EveryThreadCountGivesTheOneThreadSearchForEitherAnswer) {
    for (const Request& r : SharedRequests())
        for (bool answer : {true, false}) {
            const SearchRun alone = Search(r, 1, answer);
            EXPECT_EQ(alone.statistics.Subtrees, 0);
            // Shared out from the start, after a hundred cells, or when the engine chooses.
            const std::pair<int, std::int64_t> runs[] = {
                {2, 0}, {3, 100}, {4, 0}, {HardwareThreads(), 0}, {HardwareThreads(), -1}};
            for (const auto& [threads, shareAfter] : runs) {
                SCOPED_TRACE(std::string(r.name) + " depth " + std::to_string(r.depth) + ", " +
                             std::to_string(threads) + " threads sharing after " + std::to_string(shareAfter) + ", " +
                             (answer ? "continue" : "cancel"));
                const SearchRun shared = Search(r, threads, answer, nullptr, 0, shareAfter);
                ExpectSame(shared, alone);
                EXPECT_EQ(shared.host.Dialogue(), alone.host.Dialogue());
                EXPECT_EQ(shared.host.lastProgress, alone.host.lastProgress);
                EXPECT_TRUE(shared.host.ProgressNeverBack());
                EXPECT_EQ(shared.host.callsElsewhere, 0);
                EXPECT_EQ(shared.statistics.RankedCells, alone.statistics.RankedCells);
                EXPECT_EQ(shared.statistics.ScoredCandidates, alone.statistics.ScoredCandidates);
                // Sharing from the start leaves the subtrees after the warm-up to helpers.
                if (shareAfter == 0 && answer) {
                    EXPECT_GT(shared.statistics.Subtrees, 0);
                }
            }
        }
}

TEST(SharedSearch, AllHardwareThreadsIsTheDefaultOfZero) {
    const Request r = Lifted("mid-game", 4, 40, false, 8);
    const SearchRun alone = Search(r, 1, true);
    const SearchRun all = Search(r, 0, true, nullptr, 0, -1);
    ExpectSame(all, alone);
}

TEST(StopFlag, SetBeforeTheSearchGivesTheCancelFormAtOnce) {
    const Request r = Lifted("mid-game", 4, 40, false, 8);
    std::atomic<bool> stop{true};
    for (int threads : {1, 3}) {
        SearchRun run = Search(r, threads, true, &stop);
        EXPECT_EQ(run.out.VariantCount, 0);
        for (auto v : run.out.ChipResults) EXPECT_EQ(v, -1);
        for (auto c : run.out.ChainCells) EXPECT_EQ(c, -1);
        for (auto s : run.out.ChainSets) EXPECT_EQ(s, 0u);
        EXPECT_EQ(run.out.ProposedColumn, r.x + 1);
        EXPECT_TRUE(run.host.events.empty());
        EXPECT_FALSE(run.out.Finished);
        EXPECT_EQ(run.statistics.ScoredCandidates, 0);
    }
}

// A stop from another thread in the middle of a long search leaves the
// results a one-thread search holds once it has scored as many candidates:
// the search with that candidate budget, with every result -1.
TEST(StopFlag, SetDuringALongSearchLeavesAMomentOfTheOneThreadSearch) {
    const Request r = Lifted("deep", 4, 40, false, 16);
    for (int threads : {1, 2, HardwareThreads()}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        std::atomic<bool> stop{false};
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            stop.store(true);
        });
        const SearchRun stopped = Search(r, threads, true, &stop, 0, -1);
        stopper.join();
        for (auto v : stopped.out.ChipResults) EXPECT_EQ(v, -1);
        EXPECT_EQ(stopped.host.callsElsewhere, 0);
        EXPECT_FALSE(stopped.out.Finished) << "no beep, no message";
        EXPECT_TRUE(threads == 1 || stopped.host.ProgressNeverBack());
        if (stopped.statistics.ScoredCandidates == 0) {
            // Stopped before the first cell was scored (a slow build).
            EXPECT_EQ(stopped.out.VariantCount, 0);
            EXPECT_EQ(stopped.out.ChainCells[1], -1);
            continue;
        }
        const SearchRun moment = Search(r, 1, true, nullptr, stopped.statistics.ScoredCandidates);
        EXPECT_TRUE(moment.statistics.LimitReached);
        EXPECT_EQ(stopped.out.VariantCount, moment.out.VariantCount);
        EXPECT_EQ(stopped.out.ChainCells, moment.out.ChainCells);
        EXPECT_EQ(stopped.out.ChainSets, moment.out.ChainSets);
        // The proposal names where every chain of the search starts.
        if (stopped.out.ChainCells[1] < 0) continue;
        EXPECT_EQ(stopped.out.ProposedColumn, stopped.out.ChainCells[1] / 8 + 1);
        EXPECT_EQ(stopped.out.ProposedRow, stopped.out.ChainCells[1] % 8 + 1);
    }
}

}  // namespace
}  // namespace kvadrilon::testing
