#include "engine/flavour_begin.h"

#include "engine/shared_search.h"

#include "engine/bits.h"
#include "engine/grades.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {
namespace {

// A host that only remembers the last progress position and answers the
// confirmation as told: for searching again to learn one exact position.
class QuietHost : public NoHost {
public:
    explicit QuietHost(bool answer) : answer_(answer) {}
    void SetProgress(int position) override { last = position; }
    bool Confirm(const SearchQuestion&) override { return answer_; }
    int last = -1;

private:
    bool answer_;
};

// The walk down to the cut, listing the nodes there or only counting them.
class PlannerRole final : public WalkRole {
public:
    Step AtCut(Walk& w) override {
        if (jobs != nullptr) {
            Job& job = (*jobs)[static_cast<std::size_t>(count)];
            for (int k = 1; k <= w.depthNow; ++k) {
                job.cell[k] = static_cast<std::int8_t>(w.levelCell[k]);
                job.chip[k] = static_cast<std::int8_t>(std::countr_zero(w.levelChip[k]));
                job.width[k] = static_cast<std::uint8_t>(w.levels[k].width);
            }
            job.fraction = w.fraction;
            job.branching = w.levels[w.depthNow].branching;
        }
        if (++count > limit) return Step::Stop;
        return Step::Advance;
    }
    // It only walks, and keeps the branching products.
    bool Confirm(Walk&) override { return true; }
    void FractionProgress(Walk&) override {}

    std::vector<Job>* jobs = nullptr;
    std::int64_t count = 0;
    std::int64_t limit = 0;
};

// Walks down to a level and counts its nodes (at most limit + 1), listing
// them when asked.
std::int64_t Plan(const SearchRequest& q, int level, std::int64_t limit, std::vector<Job>* jobs) {
    NoHost quiet;
    SearchOutput out;
    SearchStatistics statistics;
    PlannerRole role;
    role.jobs = jobs;
    role.limit = limit;
    auto planner = std::make_unique<Walk>(quiet, out, statistics, role);
    Walk& p = *planner;
    p.Setup(q);
    p.warnCountdown = 0;  // keeps the branching products, and never asks
    p.cutLevel = level;
    p.Run(Step::Extend);
    return role.count;
}

// The exact position the one-thread search ends on, when the merged Fraction
// cannot tell it; -2 when stopped meanwhile.
int WalkAgainForProgress(const SearchRequest& q, bool answer) {
    QuietHost host(answer);
    SearchOutput out;
    SearchStatistics statistics;
    RunAlone(host, q, out, statistics);
    if (q.Stop != nullptr && q.Stop->load()) return -2;
    return host.last;
}

// The position the one-thread search would have set last, -1 for none, -2
// when it cannot be told (stopped while finding out).
int LastPosition(const DriverRole& role, const Walk& d, const SearchRequest& q, bool answer) {
    if (!d.fullChainFound) return d.depthProgress;
    const long double slack = role.Slack(d);
    const int low = RoundToInt(d.bestFraction * (1 - slack) * 100);
    const int high = RoundToInt(d.bestFraction * (1 + slack) * 100);
    if (low == high) return low;
    return WalkAgainForProgress(q, answer);
}

// Ends a search of the driver: the last progress position, then the results.
bool Conclude(DriverRole& role, Walk& d, const SearchRequest& q, Step end) {
    if (end == Step::Finish) {
        const int last = LastPosition(role, d, q, true);
        if (last == -2) {
            // Stopped while learning the last position: the search as it
            // stands before its results are written.
            d.ProposeFirstCell();
            return true;
        }
        if (last >= 0 && last != role.shown) d.host.SetProgress(last);
        d.Finish();
    } else if (d.cancelled) {
        const int last = LastPosition(role, d, q, false);
        if (last >= 0 && last != role.shown) d.host.SetProgress(last);
    } else if (d.levelCell[1] >= 0) {
        d.ProposeFirstCell();
    }
    return true;
}

bool Stopped(const SearchRequest& q) { return q.Stop != nullptr && q.Stop->load(); }

// The level to cut the tree at and the number of its nodes: deep enough for
// some fifty subtrees a thread, for the load to even out.
std::pair<int, std::int64_t> ChooseCut(const SearchRequest& q, int target, int threads) {
    const std::int64_t wanted = 48 * static_cast<std::int64_t>(threads);
    constexpr std::int64_t Most = 16384;
    int level = 1;
    std::int64_t count = 0;
    for (int l = 1; l <= target - 1; ++l) {
        const std::int64_t c = Plan(q, l, Most, nullptr);
        if (Stopped(q)) break;
        if (c > Most) break;
        level = l;
        count = c;
        if (c >= wanted) break;
    }
    return {level, count};
}

}  // namespace

Step DriverRole::AtCut(Walk& walk) { return pool->Take(*this, walk); }

long double DriverRole::Slack(const Walk& w) const {
    // Every step of Fraction is one multiplication or division by a whole
    // number, off by at most 2^-64 relatively; a ranked cell costs at most
    // five such steps, in the one-thread walk and in the merged one alike.
    if (exactFraction) return 0;
    const long double steps = 16.0L * static_cast<long double>(w.statistics.RankedCells) + 4096.0L;
    return steps * 0x1p-63L;
}

void DriverRole::ShowProgress(Walk& w) {
    if (!w.fullChainFound) return;
    const int p = RoundToInt(w.bestFraction * (1 - Slack(w)) * 100);
    if (p > shown) {
        shown = p;
        w.host.SetProgress(p);
    }
}

void DriverRole::Apply(Walk& w, const Findings& f) {
    w.out.VariantCount += f.variants;
    w.statistics.RankedCells += f.rankedCells;
    w.statistics.ScoredCandidates += f.scoredCandidates;
    if (f.bestFraction > w.bestFraction) w.bestFraction = f.bestFraction;
    if (!w.fullChainFound && f.depthProgress >= 0) w.depthProgress = f.depthProgress;
    w.fullChainFound = w.fullChainFound || f.fullChainFound;
    const int c1 = std::countr_zero(w.levelChip[1]);
    if (f.chipBest > w.chipBest[c1]) {
        w.chipBest[c1] = f.chipBest;
        w.chipBestLog[c1] = std::max(w.chipBestLog[c1], std::log2(static_cast<double>(f.chipBest)));
        pool->bound[c1].store(w.chipBestLog[c1], std::memory_order_relaxed);
    }
    if (f.bestScore > 0) {
        bool take = f.bestScore > w.bestScore;
        if (f.bestScore == w.bestScore)
            take = Count(Kin(std::countr_zero(w.out.ChainSets[1])) & w.startFree) < Count(Kin(c1) & w.startFree);
        if (take) {
            f.chain.To(w.out);
            w.bestScore = std::max(w.bestScore, f.bestScore);
        }
    } else if (f.deepest > w.deepest) {
        f.chain.To(w.out);
    }
    w.deepest = std::max(w.deepest, f.deepest);
}

bool RunShared(SearchHost& host, const SearchRequest& q, SearchOutput& out, SearchStatistics& statistics, int threads) {
    DriverRole role;
    auto driver = std::make_unique<Walk>(host, out, statistics, role);
    Walk& d = *driver;
    d.Setup(q);
    if (d.target < 2 || Count(d.position.free) >= 64) return false;
    const SearchPosition root = d.position;

    // A small tree is searched before helpers would have started: the
    // driver walks alone for a while, and its Fraction is the one-thread one.
    constexpr std::int64_t AloneCells = 16384;
    const bool forced = q.ShareAfterCells >= 0;
    role.exactFraction = true;
    d.shareAt = statistics.RankedCells + (forced ? q.ShareAfterCells : AloneCells);
    Step end = d.Run(Step::Extend);
    d.shareAt = std::numeric_limits<std::int64_t>::max();
    if (end != Step::Share) return Conclude(role, d, q, end);

    const auto [level, count] = ChooseCut(q, d.target, threads);
    if (Stopped(q)) return Conclude(role, d, q, Step::Stop);
    // The nodes at the cut that the driver has not reached yet.
    const std::int64_t left = count - d.nodesAt[level];
    if (left < (forced ? 2 : 2 * threads)) return Conclude(role, d, q, d.Run(Step::Extend));

    auto pool = std::make_unique<Pool>();
    for (int c = 0; c < 64; ++c) pool->bound[c].store(d.chipBestLog[c]);
    pool->root = &root;
    pool->level = level;
    pool->jobs.resize(static_cast<std::size_t>(count));
    Plan(q, level, count, &pool->jobs);
    if (Stopped(q)) return Conclude(role, d, q, Step::Stop);
    pool->results = std::make_unique<JobResult[]>(static_cast<std::size_t>(count));
    pool->next = static_cast<std::size_t>(d.nodesAt[level]);
    pool->cursor.store(pool->next);
    role.exactFraction = false;
    role.pool = pool.get();
    d.cutLevel = level;
    pool->target = d.target;
    pool->spare = d.spare;
    pool->x = q.Column;
    pool->y = q.Row;
    pool->startFree = d.startFree;
    pool->Start(threads - 1);
    pool->driverSearches = q.ShareAfterCells != 0 || pool->helpers == 0;

    end = d.Run(Step::Extend);
    pool->Stop();
    return Conclude(role, d, q, end);
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine

#include "engine/flavour_end.h"
