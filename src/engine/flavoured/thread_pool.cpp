#include "engine/flavour_begin.h"

#include "engine/shared_search.h"

#include "engine/bits.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

void CompactChain::From(const SearchOutput& out) {
    for (int k = 0; k < 64; ++k) {
        cell[k] = static_cast<std::int8_t>(out.ChainCells[k]);
        chip[k] = static_cast<std::int8_t>(out.ChainSets[k] == 0 ? -1 : std::countr_zero(out.ChainSets[k]));
    }
}

void CompactChain::To(SearchOutput& out) const {
    for (int k = 0; k < 64; ++k) {
        out.ChainCells[k] = cell[k];
        out.ChainSets[k] = chip[k] < 0 ? 0 : ChipBit(chip[k]);
    }
}

void Findings::Of(const Walk& w) {
    variants = w.out.VariantCount;
    rankedCells = w.statistics.RankedCells;
    scoredCandidates = w.statistics.ScoredCandidates;
    bestFraction = w.bestFraction;
    fullChainFound = w.fullChainFound;
    depthProgress = w.depthProgress;
    deepest = w.deepest;
    bestScore = w.bestScore;
    chipBest = w.chipBest[std::countr_zero(w.levelChip[1])];
    chain.From(w.out);
}

bool WorkerRole::Confirm(Walk& w) {
    w.warnCountdown = -1;
    result->paused = true;
    result->pausedAtTarget = w.depthNow == w.target;
    result->pausedProduct = w.Product();
    result->before.Of(w);
    return true;
}

void WorkerRole::StartJob(Walk& w, const Job& job) {
    const int level = pool->level;
    w.position = *pool->root;
    w.levelCell.fill(-1);
    w.levelChip.fill(0);
    for (int k = 1; k <= level; ++k) {
        w.levelCell[k] = job.cell[k];
        w.levelChip[k] = ChipBit(job.chip[k]);
        w.levels[k].width = job.width[k];
        w.levels[k].tried = 0;
        w.levels[k].laid = false;
        w.position.Lay(job.chip[k], job.cell[k], w.levels[k].move);
    }
    w.levels[level].branching = job.branching;
    w.levels[level].stock = CandidateScores::StockEstimate(w.position);
    w.depthNow = level;
    w.floor = level;
    w.unwound = false;
    w.fraction = job.fraction;
    w.bestFraction = 0;
    w.bestScore = 0;
    w.chipBest.fill(-1);
    w.chipBestLog.fill(NoBound);
    w.deepest = level;
    // Chains of the first chip that come before this subtree bound the ones
    // in it: a chain below the bound changes nothing the merge keeps, and
    // when there is one the search before has complete chains, so the depth
    // reached here records nothing either.
    const int c1 = job.chip[1];
    const double bound = std::max(seenBound[c1], pool->bound[c1].load(std::memory_order_relaxed));
    if (bound > NoBound) {
        w.chipBestLog[c1] = bound;
        w.deepest = w.target;
    }
    w.fullChainFound = false;
    w.warnCountdown = 0;
    w.depthProgress = -1;
    w.out.VariantCount = 0;
    w.out.ChainCells = w.levelCell;
    w.out.ChainSets = w.levelChip;
    w.statistics.RankedCells = 0;
    w.statistics.ScoredCandidates = 0;
}

void Pool::Start(int count) {
    // Fewer helpers than asked for when the pool has no thread to spare; the
    // driver takes what they leave.
    while (helpers < count && group.Run([this] { Work(); })) ++helpers;
}

void Pool::Stop() {
    quit.store(true);
    group.Wait();
}

void Pool::Work() {
    std::unique_ptr<Helper> helper;
    try {
        helper = std::make_unique<Helper>();
    } catch (const std::bad_alloc&) {
        // One helper fewer: the others, and at the last the driver, take its share.
        gaveUp.fetch_add(1);
        return;
    }
    helper->walk.stop = &quit;
    Prepare(*helper);
    while (!quit.load(std::memory_order_relaxed) && Help(*helper)) {
    }
}

void Pool::Prepare(Helper& h) {
    h.role.pool = this;
    h.role.seenBound.fill(NoBound);
    h.walk.target = target;
    h.walk.spare = spare;
    h.walk.x = x;
    h.walk.y = y;
    h.walk.startFree = startFree;
}

bool Pool::Help(Helper& h) {
    while (true) {
        const std::size_t j = cursor.fetch_add(1);
        if (j >= jobs.size()) return false;
        JobResult& r = results[j];
        int expected = JobResult::Free;
        if (!r.state.compare_exchange_strong(expected, JobResult::Claimed)) continue;
        h.role.result = &r;
        r.paused = false;
        h.role.StartJob(h.walk, jobs[j]);
        if (h.walk.Run(Step::Extend) != Step::Done) return false;  // told to stop
        r.entered = h.walk.unwound;
        r.all.Of(h.walk);
        const int c1 = jobs[j].chip[1];
        h.role.seenBound[c1] = std::max(h.role.seenBound[c1], h.walk.chipBestLog[c1]);
        {
            std::lock_guard<std::mutex> lock(mutex);
            r.state.store(JobResult::Done, std::memory_order_release);
        }
        finished.notify_all();
        return true;
    }
}

Step Pool::Take(DriverRole& role, Walk& d) {
    JobResult& r = results[next++];
    int expected = JobResult::Free;
    const bool mine = driverSearches && r.state.compare_exchange_strong(expected, JobResult::Claimed);
    // Before the warm-up ends the countdown runs on through the subtree, which
    // the helpers do not follow: the driver walks it itself.
    if (mine || d.warnCountdown > 0) return d.ExtendHere();
    // While a helper searches below this node, the driver searches below
    // the next free one, and waits only when none is left.
    while (r.state.load(std::memory_order_acquire) != JobResult::Done) {
        if (d.stop != nullptr && d.stop->load(std::memory_order_relaxed)) return Step::Stop;
        if (gaveUp.load() == helpers) driverSearches = true;
        if (!driverHelper) {
            driverHelper = std::make_unique<Helper>();
            driverHelper->walk.stop = d.stop;
            Prepare(*driverHelper);
        }
        if (driverSearches && Help(*driverHelper)) continue;
        if (d.stop != nullptr && d.stop->load(std::memory_order_relaxed)) return Step::Stop;
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait_for(lock, std::chrono::milliseconds(1),
                          [&] { return r.state.load(std::memory_order_acquire) == JobResult::Done; });
    }
    if (d.warnCountdown == 0 && r.paused && !d.AskPlayer(r.pausedAtTarget, r.pausedProduct)) {
        role.Apply(d, r.before);
        return Step::Stop;
    }
    role.Apply(d, r.all);
    ++d.statistics.Subtrees;
    role.ShowProgress(d);
    return r.entered ? d.Resume() : Step::Advance;
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine

#include "engine/flavour_end.h"
