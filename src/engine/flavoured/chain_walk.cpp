#include "engine/flavour_begin.h"

#include "engine/chain_walk.h"

#include "engine/bits.h"
#include "engine/grades.h"
#include "engine/last_move.h"
#include "engine/next_cell.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {
namespace {

// The branching product of a level of width n over a level whose product is
// `below`, stuck at a ceiling far above the confirmation threshold.
std::uint64_t Branching(std::uint64_t below, int n) {
    return below > (std::uint64_t{1} << 40) ? below : below * static_cast<std::uint64_t>(n);
}

}  // namespace

Step WalkRole::AtCut(Walk& walk) { return walk.ExtendHere(); }

void WalkRole::DepthProgress(Walk& walk, int position) { walk.depthProgress = position; }

namespace {

// The search on the calling thread alone, which tells the host everything.
class AloneRole final : public WalkRole {
public:
    bool Confirm(Walk& walk) override { return walk.AskPlayer(walk.depthNow == walk.target, walk.Product()); }
    void FractionProgress(Walk& walk) override { walk.host.SetProgress(RoundToInt(walk.bestFraction * 100)); }
    void DepthProgress(Walk& walk, int position) override { walk.host.SetProgress(position); }
};

}  // namespace

void RunAlone(SearchHost& host, const SearchRequest& q, SearchOutput& out, SearchStatistics& statistics) {
    AloneRole role;
    // Large enough (some ten kilobytes) to keep off the caller's stack.
    auto walk = std::make_unique<Walk>(host, out, statistics, role);
    Walk& w = *walk;
    w.Setup(q);
    // Every caller refuses these: no depth, or a board without a chip.
    if (q.Depth < 1 || Count(w.position.free) >= 64) return;
    const Step end = w.Run(Step::Extend);
    if (end == Step::Finish) {
        w.Finish();
    } else if (!w.cancelled && !statistics.LimitReached && w.levelCell[1] >= 0) {
        // Stopped: as if the player had answered Cancel now.
        w.ProposeFirstCell();
    }
}

Step Walk::Run(Step step) {
    while (true) {
        switch (step) {
            case Step::Extend: step = Extend(); break;
            case Step::Complete: step = Complete(); break;
            case Step::Advance: step = Advance(); break;
            case Step::Backtrack: step = Backtrack(); break;
            case Step::Finish:
            case Step::Stop:
            case Step::Done:
            case Step::Share: return step;
        }
    }
}

Step Walk::Extend() {
    if (depthNow == cutLevel) return role->AtCut(*this);
    return ExtendHere();
}

Step Walk::ExtendHere() {
    if (statistics.RankedCells >= shareAt) return Step::Share;
    ++nodesAt[depthNow];
    if (--pollCountdown == 0) {
        pollCountdown = PollInterval;
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) return Step::Stop;
    }
    int cell = PickNextCell(position);
    if (depthNow == 0) {
        firstPick = cell;
        if (x >= 0 && x < 8 && y >= 0 && y < 8 && (position.empty & CellBit(CellIndex(x, y)))) cell = CellIndex(x, y);
    }
    if (cell == -1) return Step::Advance;
    // At the last level, once a complete chain is known, a cell whose every
    // candidate scores below the first chip's best changes nothing but the
    // variant count.
    const bool last = depthNow + 1 == target;
    const int first = depthNow == 0 ? -1 : std::countr_zero(levelChip[1]);
    const double ceiling = last && deepest == target && first >= 0 && chipBestLog[first] > NoBound
                               ? chipBestLog[first]
                               : std::numeric_limits<double>::infinity();
    scores.Score(position, cell, levels[depthNow].stock, ceiling);
    recentCandidates = scores.Candidates();
    ++statistics.RankedCells;
    statistics.ScoredCandidates += Count(recentCandidates);
    if (statistics.CandidateLimit > 0 && statistics.ScoredCandidates > statistics.CandidateLimit) {
        statistics.LimitReached = true;
        return Step::Stop;
    }
    const int n = scores.PositiveCount();
    if (n <= 0) return Step::Advance;

    const int k = ++depthNow;
    Level& level = levels[k];
    level.width = n;
    if (k == target) {
        level.ranked[1] = static_cast<std::int8_t>(scores.BelowCeiling() ? -1 : scores.Best());
    } else {
        scores.Rank(level.ranked + 1);
        for (int r = 1; r <= n; ++r) {
            level.stockAfter[r] = scores.StockAfter(level.ranked[r]);
            level.boardAfter[r] = scores.BoardAfter(level.ranked[r]);
        }
        level.stock = level.stockAfter[1];
    }
    if (k == 1) {
        firstCandidates = recentCandidates;
        firstEntered = true;
    }
    const int chip = level.ranked[1];
    levelCell[k] = cell;
    // Empty for a last move not worth naming: it is never recorded.
    levelChip[k] = chip >= 0 ? ChipBit(chip) : 0;
    level.tried = 1;
    fraction = fraction / n;
    if (warnCountdown >= 0) {
        level.branching = Branching(levels[k - 1].branching, n);
        if (warnCountdown == 0 && level.branching > ConfirmThreshold && !role->Confirm(*this)) return Step::Stop;
    }
    if (k > deepest) {
        deepest = k;
        out.ChainSets = levelChip;
        out.ChainCells = levelCell;
    }
    // The last move is scored but never needs laying.
    return k < target ? Move(k, chip) : Step::Complete;
}

// Lays the chip of level k and goes on to the next cell.  At the level before
// the last, most last moves are settled without laying it: the chips of that
// level follow one another here for as long as the look-ahead settles them,
// each step the same as the walk through Backtrack and Advance would take.
Step Walk::Move(int k, int chip) {
    Level& level = levels[k];
    if (k + 1 == target) {
        while (true) {
            bool known = false;
            Step next = LastMoveAhead(k, chip, known);
            if (!known) break;
            if (next == Step::Backtrack) next = LeaveLastLevel();
            if (next != Step::Advance || k == floor || level.tried >= level.width) return next;
            chip = NextChip(k);
        }
    }
    position.Lay(chip, levelCell[k], level.move);
    level.laid = true;
    return Step::Extend;
}

// Backtrack from the last level, as far as the level before it: then Advance
// there, unless the walk ends or goes back further.
Step Walk::LeaveLastLevel() {
    Level& last = levels[depthNow];
    if (last.laid) position.Lift(last.move);
    last.laid = false;
    last.tried = 0;
    if (last.width != 0 && warnCountdown > 0) --warnCountdown;
    --depthNow;
    if (depthNow == floor) {
        unwound = true;
        return Step::Done;
    }
    if (levels[depthNow].tried >= levels[depthNow].width) return Step::Backtrack;
    // Settle: a complete chain is known, so the depth reached sets no position.
    return Step::Advance;
}

// The next cell's ranking and its complete chains, as ExtendHere and Complete
// would go through them with the move of level k laid, when the outlook can
// tell them: no cell is left, no candidate scores above 0, or every one that
// does scores plainly below the best chain of the first chip.  Each count and
// each step of Fraction is the same.
Step Walk::LastMoveAhead(int k, int chip, bool& known) {
    // Whatever the walk would do at the next cell besides ranking it is left to
    // it.  (A walk that lists the nodes at the cut never gets here below it.)
    if (k == cutLevel || statistics.RankedCells >= shareAt || pollCountdown <= 1 || statistics.CandidateLimit > 0 ||
        deepest != target)
        return Step::Extend;
    const int first = std::countr_zero(levelChip[1]);
    if (chipBestLog[first] == NoBound) return Step::Extend;
    Level& level = levels[k];
    // A move that scores far above the first chip's best leaves last moves
    // that the look-ahead's bound seldom settles: the walk scores them itself.
    if (level.boardAfter[level.tried] + level.stock > chipBestLog[first] + LookAheadReach) return Step::Extend;
    LastMoveOutlook outlook;
    if (!LookAtLastMove(position, levelCell[k], chip, level.boardAfter[level.tried], level.stock, chipBestLog[first],
                        outlook))
        return Step::Extend;
    const int n = outlook.positive;
    std::uint64_t branching = 0;
    if (n > 0 && warnCountdown >= 0) {
        branching = Branching(level.branching, n);
        // The confirmation is asked with the walk where it is.
        if (warnCountdown == 0 && branching > ConfirmThreshold) return Step::Extend;
    }
    known = true;
    level.laid = false;
    ++nodesAt[k];
    --pollCountdown;
    if (outlook.cell < 0) return Step::Advance;
    recentCandidates = outlook.candidates;
    ++statistics.RankedCells;
    statistics.ScoredCandidates += Count(outlook.candidates);
    if (n <= 0) return Step::Advance;
    // The last level entered and its chains completed.
    const int t = ++depthNow;
    Level& last = levels[t];
    last.width = n;
    last.ranked[1] = -1;
    levelCell[t] = outlook.cell;
    levelChip[t] = 0;
    last.tried = 1;
    fraction = fraction / n;
    if (warnCountdown >= 0) last.branching = branching;
    CountChains();
    return Step::Backtrack;
}

BranchProduct Walk::Product() const {
    BranchProduct product;
    for (int k = 1; k <= depthNow; ++k) product.MultiplyBy(static_cast<std::uint32_t>(levels[k].width));
    return product;
}

void Walk::ProposeFirstCell() {
    out.ProposedColumn = levelCell[1] / 8 + 1;
    out.ProposedRow = levelCell[1] % 8 + 1;
}

bool Walk::AskPlayer(bool atTarget, const BranchProduct& product) {
    warnCountdown = -1;
    const bool go = host.Confirm({atTarget, product.ThousandsText()});
    ProposeFirstCell();
    if (!go) cancelled = true;
    return go;
}

// The complete chains of the last level: its other positive candidates are
// counted as tried without being laid.
inline void Walk::CountChains() {
    Level& last = levels[target];
    const int n = last.width;
    fullChainFound = true;
    out.VariantCount += n - last.tried;
    // The last level is always at its first chip here, and a division by 1
    // changes no bit.
    fraction = fraction * n;
    last.tried = n;
    if (fraction > bestFraction) {
        bestFraction = fraction;
        role->FractionProgress(*this);
    }
}

Step Walk::Complete() {
    CountChains();
    const Level& last = levels[target];
    const int chip = last.ranked[1];
    const int c1 = std::countr_zero(levelChip[1]);
    // A chain whose score is plainly below its first chip's best so far is
    // below the best score too, and changes nothing.
    if (scores.BelowCeiling()) return Step::Backtrack;
    if (scores.Estimate(chip) + CandidateScores::Margin < chipBestLog[c1]) return Step::Backtrack;
    const long double s = scores.Exact(chip);
    if (s > chipBest[c1]) {
        chipBest[c1] = s;
        // Within some 2^-43 of log2 s, far inside Margin.
        chipBestLog[c1] = std::max(chipBestLog[c1], std::log2(static_cast<double>(s)));
    }
    if (s > bestScore) {
        out.ChainSets = levelChip;
        out.ChainCells = levelCell;
        bestScore = s;
    }
    if (s == bestScore) {
        const int a = Count(Kin(c1) & startFree);
        const int b = Count(Kin(std::countr_zero(out.ChainSets[1])) & startFree);
        if (b < a) {
            out.ChainCells = levelCell;
            out.ChainSets = levelChip;
        }
    }
    return Step::Backtrack;
}

Step Walk::Advance() {
    const int k = depthNow;
    if (k == floor) return Step::Done;
    if (levels[k].tried >= levels[k].width) return Step::Backtrack;
    const int chip = NextChip(k);
    return Move(k, chip);
}

// Level k from its chip now laid to the next one; returns that chip.
inline int Walk::NextChip(int k) {
    Level& level = levels[k];
    fraction = fraction * (level.tried + 1) / level.tried;
    level.tried = level.tried + 1;
    const int chip = level.ranked[level.tried];
    if (level.laid) position.Lift(level.move);
    level.laid = false;
    level.stock = level.stockAfter[level.tried];
    levelChip[k] = ChipBit(chip);
    return chip;
}

Step Walk::Backtrack() {
    while (true) {
        Level& level = levels[depthNow];
        if (depthNow >= 1) {
            if (level.laid) position.Lift(level.move);
            level.laid = false;
            level.tried = 0;
        }
        if (level.width != 0 && warnCountdown > 0) --warnCountdown;
        if (depthNow > 0) --depthNow;
        if (depthNow == floor) {
            unwound = true;
            return Step::Done;
        }
        if (levels[depthNow].tried < levels[depthNow].width || depthNow == 0) break;
    }
    return Settle();
}

Step Walk::Settle() {
    if (depthNow > 0 && !fullChainFound) role->DepthProgress(*this, (depthNow * 100) / target);
    return levels[depthNow].tried < levels[depthNow].width ? Step::Advance : Step::Finish;
}

// Back at the current level once the subtree below its chip is searched.
Step Walk::Resume() {
    if (levels[depthNow].tried < levels[depthNow].width || depthNow == 0) return Settle();
    return Backtrack();
}

void Walk::Finish() {
    if (levelCell[1] >= 0) ProposeFirstCell();
    if (firstEntered)
        for (TChipSet m = firstCandidates; m != 0; m &= m - 1) {
            const int c = std::countr_zero(m);
            if (chipBest[c] < 0) chipBest[c] = 0;
        }
    bool none = true;
    for (int c = 0; c < 64; ++c) none = none && chipBest[c] == -1;
    if (none) {
        for (TChipSet m = recentCandidates; m != 0; m &= m - 1) chipBest[std::countr_zero(m)] = 0;
        // With no empty cell at all there is no cell to name.
        if (firstPick >= 0) {
            out.ProposedColumn = firstPick / 8 + 1;
            out.ProposedRow = firstPick % 8 + 1;
        }
    }
    GradeChips(chipBest, bestScore, spare, out.ChipResults);
    out.Finished = true;
}

void Walk::Setup(const SearchRequest& q) {
    x = q.Column;
    y = q.Row;
    stop = q.Stop;
    const int depth = q.Depth;
    position = SearchPosition::Of(q.Neighbourhood, q.Board, q.Stock);
    startFree = position.free;
    levels[0].stock = CandidateScores::StockEstimate(position);
    const int f = Count(position.free);
    if (depth < f) {
        target = depth;
        spare = f - depth;
    } else {
        target = f;
        spare = 0;
    }
    warnCountdown = 10 * std::int64_t{depth};
    out.VariantCount = 0;
    chipBest.fill(-1);
    chipBestLog.fill(NoBound);
    levelCell.fill(-1);
    levelChip.fill(0);
    out.ChipResults.fill(-1);
    out.ChainCells = levelCell;
    out.ChainSets = levelChip;
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine

#include "engine/flavour_end.h"
