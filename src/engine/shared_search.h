// The search on several threads.
//
// The tree is cut at a level near the top.  A walk down to the cut lists the
// nodes there in depth-first order; helpers search the subtrees below them, in
// that order, each on its own copy of the position; the calling thread walks
// the levels above the cut exactly as the search on one thread does, and at
// each node of the cut merges what the helper found below it as if it had
// walked there itself.  Counts add up, best scores and Fractions take the
// larger value, and a recorded chain replaces the one before it by the same
// rules, so the merged results are the one-thread ones.
//
// The confirmation is asked at the first node, in depth-first order, where its
// condition holds after the warm-up.  The warm-up is walked by the calling
// thread itself; a helper searches as if its node came after the warm-up and
// keeps what it knows at the first node below where the condition holds.  Work
// past the point that is answered Cancel is thrown away.
//
// Fraction, and with it the progress, is rounded anew at every step of the
// one-thread walk, so its last places depend on the whole walk before.  The
// merged value differs from it by less than Slack() relatively; a position is
// shown only when the rounding cannot go another way, and in the rare case
// where the final position hangs on those places (a Fraction whose hundredfold
// is a half), the search is walked again on one thread to learn it.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/chain_walk.h"
#include "threads/job_pool.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

// A recorded chain, one byte per cell and chip; -1 past its end.
struct CompactChain {
    std::int8_t cell[64];
    std::int8_t chip[64];

    void From(const SearchOutput& out);
    void To(SearchOutput& out) const;
};

// What the search below one node found, all that the search around it needs
// to go on as if it had walked there itself.
struct Findings {
    std::int64_t variants = 0;
    std::int64_t rankedCells = 0;
    std::int64_t scoredCandidates = 0;
    // The largest Fraction at a complete chain, formed from the node's Fraction
    // as the walk above it left it; the walk's own rounding makes it differ
    // from the one-thread value in the last places at most.
    long double bestFraction = 0;
    bool fullChainFound = false;
    int depthProgress = -1;  // the last position set from the depth reached, -1: none
    int deepest = 0;
    long double bestScore = 0;
    long double chipBest = -1;  // of the chain's first chip
    CompactChain chain;         // the chain recorded last

    void Of(const Walk& walk);
};

// A node at the level where the tree is cut, with what the walk above it knows.
struct Job {
    std::int8_t cell[64];
    std::int8_t chip[64];
    std::uint8_t width[64];
    long double fraction = 1;
    std::uint64_t branching = 1;
};

struct JobResult {
    enum : int { Free, Claimed, Done };
    std::atomic<int> state{Free};
    // Whether the search below the node entered a level.
    bool entered = false;
    Findings all;
    // The confirmation's condition held at a node below: the findings up to it
    // and what the confirmation would say there.
    bool paused = false;
    bool pausedAtTarget = false;
    BranchProduct pausedProduct;
    Findings before;
};

// A host that is told nothing: the helpers of a search on several threads.
class NoHost : public SearchHost {
public:
    void SetProgress(int) override {}
    bool Confirm(const SearchQuestion&) override { return true; }
};

struct Pool;

// A helper's walk, searching the subtree below one node at a time.
class WorkerRole final : public WalkRole {
public:
    // Whether the player is asked here is known only when the search before
    // the node is merged: the role keeps what the search knows here.
    bool Confirm(Walk& walk) override;
    void FractionProgress(Walk&) override {}
    void StartJob(Walk& walk, const Job& job);

    Pool* pool = nullptr;
    JobResult* result = nullptr;
    // The bounds its own earlier subtrees found.
    std::array<double, 64> seenBound{};
};

// The calling thread's walk: above the cut it is the one-thread search, and
// at the cut it takes the subtrees below from the helpers.
class DriverRole final : public WalkRole {
public:
    Step AtCut(Walk& walk) override;
    bool Confirm(Walk& walk) override { return walk.AskPlayer(walk.depthNow == walk.target, walk.Product()); }
    void FractionProgress(Walk& walk) override { ShowProgress(walk); }

    void Apply(Walk& walk, const Findings& f);
    void ShowProgress(Walk& walk);
    long double Slack(const Walk& walk) const;

    Pool* pool = nullptr;
    // The highest position shown so far, and whether Fraction is the
    // one-thread value (the driver walked the whole tree).
    int shown = -1;
    bool exactFraction = false;
};

// A helper and everything it writes to.
struct Helper {
    NoHost host;
    SearchOutput out;
    SearchStatistics statistics;
    WorkerRole role;
    Walk walk{host, out, statistics, role};
};

// The helpers, on threads of the program's pool, and the nodes at the cut.
struct Pool {
    const SearchPosition* root = nullptr;
    int level = 0;
    std::vector<Job> jobs;
    std::unique_ptr<JobResult[]> results;
    std::atomic<std::size_t> cursor{0};
    std::atomic<bool> quit{false};
    std::mutex mutex;
    std::condition_variable finished;
    // The helpers, and how many of them the pool took.
    TaskGroup group;
    int helpers = 0;
    std::size_t next = 0;  // the driver's next node at the cut
    // Whether the driver searches below nodes at the cut itself; when not,
    // every subtree is merged from a helper.
    bool driverSearches = true;
    std::atomic<int> gaveUp{0};  // helpers that could not start
    // Per first chip: log2 of the best score the merged search has met, for
    // helpers to start their bounds from.
    std::array<std::atomic<double>, 64> bound;

    // Filled in by the driver before the helpers start.
    int target = 0, spare = 0, x = 0, y = 0;
    TChipSet startFree = 0;

    // The driver's own helper, for the time it would otherwise wait.
    std::unique_ptr<Helper> driverHelper;

    void Start(int helpers);
    void Stop();
    // Also when the host throws out of the search.
    ~Pool() { Stop(); }
    // At the driver's next node at the cut: the subtree below it merged.
    Step Take(DriverRole& role, Walk& driver);

private:
    void Work();
    void Prepare(Helper& helper);
    // Claims the next free node and searches below it; false when none is left.
    bool Help(Helper& helper);
};

// The search of a request on several threads; false when it is too small to
// share (the caller searches it alone).
bool RunShared(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics,
               int threads);

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
