#include "engine/search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/bits.h"
#include "engine/branch_product.h"
#include "engine/candidate_ranking.h"
#include "engine/last_move.h"
#include "engine/next_cell.h"
#include "engine/search_run.h"
#include "engine/search_position.h"
#include "model/rules.h"

namespace kvadrilon {
namespace {

using engine::CandidateScores;
using engine::Count;
using engine::ChipBit;
using engine::Kin;
using engine::LaidChip;
using engine::SearchPosition;
using engine::TCellSet;

constexpr std::uint64_t ConfirmThreshold = 25000;
// Cells ranked between two looks at the stop flag: a few milliseconds of work
// at most, and nothing measurable in the loop.
constexpr int PollInterval = 1024;
constexpr double NoBound = -std::numeric_limits<double>::infinity();
// In log2: how far above the first chip's best a move before the last may score
// for its last move to be looked at ahead (see LastMoveAhead).
constexpr double LookAheadReach = 8;

std::int32_t RoundToInt(long double v) {
    // Halves to even in the default rounding mode.  rintl rounds as nearbyintl
    // does and becomes one instruction, where nearbyintl saves and restores the
    // whole floating-point environment.
    const long double r = std::rintl(v);
    if (r >= 2147483647.0L) return 2147483647;
    if (r <= -2147483648.0L) return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

// The R-th root of a score, e^(ln s / R) in extended precision, rounded.  The
// double-precision root lies within about 10^-13 of it relatively (ln s is at
// most some 500); unless it is within 10^-9 of a half, it rounds to the same
// whole number at a fraction of the cost.
std::int32_t RootOf(long double s, int spare) {
    const double quick = std::exp(std::log(static_cast<double>(s)) / spare);
    if (quick < 1e9) {
        const double half = std::floor(quick) + 0.5;
        if (std::fabs(quick - half) > 1e-9 * (quick + 1)) return static_cast<std::int32_t>(std::rint(quick));
    }
    return RoundToInt(std::exp(std::log(s) / static_cast<long double>(spare)));
}

std::string ConfirmationText(bool atTarget, const std::string& variants) {
    const std::string question = "\r\n                                        Хотите продолжать?";
    if (atTarget)
        return "Программа нашла цепочку ходов на данную глубину и дальше\r\nей необходимо просчитать приблизительно " +
               variants + " варианта." + question;
    return "Программе необходимо просчитать более " + variants + " вариантов." + question;
}

// A host that is told nothing: the helpers of a search on several threads.
class NoHost : public SearchHost {
public:
    void SetProgress(int) override {}
    bool Confirm(const std::string&) override { return true; }
    void Repaint() override {}
    void Beep() override {}
    void Message(const std::string&) override {}
};

// A host that only remembers the last progress position and answers the
// confirmation as told: for searching again to learn one exact position.
class QuietHost : public NoHost {
public:
    explicit QuietHost(bool answer) : answer_(answer) {}
    void SetProgress(int position) override { last = position; }
    bool Confirm(const std::string&) override { return answer_; }
    int last = -1;

private:
    bool answer_;
};

// The branching product of a level of width n over a level whose product is
// `below`, stuck at a ceiling far above the confirmation threshold.
std::uint64_t Branching(std::uint64_t below, int n) {
    return below > (std::uint64_t{1} << 40) ? below : below * static_cast<std::uint64_t>(n);
}

// One level of the chain: its cell, the ranked chips tried there and the move
// now on the board.
struct Level {
    int width = 0;  // positive candidates of the cell
    int tried = 0;  // rank of the chip now laid, 1..width; 0 while unused
    // The product of the widths up to this level, stuck at a ceiling far above
    // the confirmation threshold.
    std::uint64_t branching = 1;
    bool laid = false;
    LaidChip move;
    double stock = 0;
    // Written when the level is entered, read only up to width.
    std::int8_t ranked[64];  // ranks 1..width
    // log2 estimates of StockFreedom and BoardFreedom after each ranked chip;
    // stock is the one of the chip now laid.
    double stockAfter[64];
    double boardAfter[64];
};

// A recorded chain, one byte per cell and chip; -1 past its end.
struct CompactChain {
    std::int8_t cell[64];
    std::int8_t chip[64];

    void From(const SearchOutput& out) {
        for (int k = 0; k < 64; ++k) {
            cell[k] = static_cast<std::int8_t>(out.ChainCells[k]);
            chip[k] = static_cast<std::int8_t>(out.ChainSets[k] == 0 ? -1 : std::countr_zero(out.ChainSets[k]));
        }
    }
    void To(SearchOutput& out) const {
        for (int k = 0; k < 64; ++k) {
            out.ChainCells[k] = cell[k];
            out.ChainSets[k] = chip[k] < 0 ? 0 : ChipBit(chip[k]);
        }
    }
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

enum class Role : std::uint8_t {
    Alone,    // the whole search on the calling thread
    Driver,   // the calling thread's walk, taking the subtrees below the cut from the helpers
    Worker,   // a helper, searching the subtree below one node
    Planner,  // the walk down to the cut, listing the nodes there
};

struct Pool;

struct Search {
    SearchHost& host;
    SearchOutput& out;
    int x, y;
    int target = 0;  // L
    int spare = 0;   // R
    SearchPosition position;
    TChipSet startFree = 0;

    std::int64_t warnCountdown = 0;  // 10 x depth does not fit 32 bits for every depth
    long double fraction = 1, bestFraction = 0, bestScore = 0;
    std::array<long double, 64> chipBest{};
    // log2 of chipBest, to pass over chains that cannot improve it; -inf
    // while no chain of the chip is known.  A helper may start with the
    // bound of chains that come before its subtree.
    std::array<double, 64> chipBestLog{};
    // Helper: the bounds its own earlier subtrees found.
    std::array<double, 64> seenBound{};
    int deepest = 0;
    bool fullChainFound = false;
    int firstPick = -1;
    TChipSet recentCandidates = 0;
    TChipSet firstCandidates = 0;
    bool firstEntered = false;

    int depthNow = 0;
    std::array<Level, 64> levels;  // entered levels are written before they are read
    std::array<std::int32_t, 64> levelCell{};
    std::array<TChipSet, 64> levelChip{};
    CandidateScores scores;
    SearchStatistics& statistics;

    Role role = Role::Alone;
    const std::atomic<bool>* stop = nullptr;
    int pollCountdown = 1;  // the first cell looks at once
    bool cancelled = false;
    // Worker: the level of the node whose subtree is searched, and whether the
    // search entered a level below it.
    int floor = -1;
    bool unwound = false;
    // Driver and Planner: the level of the nodes where the tree is cut.
    int cutLevel = -1;
    Pool* pool = nullptr;
    // Driver and Worker: the last position the depth reached would have set.
    int depthProgress = -1;
    // Worker: where the findings go.
    JobResult* result = nullptr;
    // Planner: the nodes at the cut, and whether to list them or only count them.
    std::vector<Job>* jobs = nullptr;
    std::int64_t jobCount = 0;
    std::int64_t jobLimit = 0;
    // Driver: the ranked-cell count at which to share the tree out, and the
    // nodes met so far with each number of chips laid.
    std::int64_t shareAt = std::numeric_limits<std::int64_t>::max();
    std::array<std::int64_t, 64> nodesAt{};
    // Driver: the highest position shown so far, and whether Fraction is
    // the one-thread value (the driver walked the whole tree).
    int shown = -1;
    bool exactFraction = false;

    Search(SearchHost& h, SearchOutput& o, SearchStatistics& st) : host(h), out(o), statistics(st) {}

    enum class Step { Extend, Complete, Advance, Backtrack, Finish, Stop, Done, Job, Share };

    void Setup(int neighbourhood, const TBoard& board, const TStock& stock, int depth);
    Step Run(Step step);
    Step Extend();
    Step ExtendHere();
    Step Complete();
    void CountChains();
    Step Advance();
    Step Move(int k, int chip);
    Step LastMoveAhead(int k, int chip, bool& known);
    Step Backtrack();
    Step Settle();
    Step Resume();
    void Finish();
    bool Confirm();

    void FractionProgress();
    void DepthProgress(int position);

    // Worker
    void StartJob(const SearchPosition& root, const Job& job, int level);
    void Report(Findings& f) const;
    // Driver
    void Apply(const Findings& f);
    void ShowProgress();
    long double Slack() const;
};

Search::Step Search::Extend() {
    if (depthNow == cutLevel) {
        if (role == Role::Planner) {
            if (jobs != nullptr) {
                Job& job = (*jobs)[static_cast<std::size_t>(jobCount)];
                for (int k = 1; k <= depthNow; ++k) {
                    job.cell[k] = static_cast<std::int8_t>(levelCell[k]);
                    job.chip[k] = static_cast<std::int8_t>(std::countr_zero(levelChip[k]));
                    job.width[k] = static_cast<std::uint8_t>(levels[k].width);
                }
                job.fraction = fraction;
                job.branching = levels[depthNow].branching;
            }
            if (++jobCount > jobLimit) return Step::Stop;
            return Step::Advance;
        }
        return Step::Job;
    }
    return ExtendHere();
}

Search::Step Search::ExtendHere() {
    if (statistics.RankedCells >= shareAt) return Step::Share;
    ++nodesAt[depthNow];
    if (--pollCountdown == 0) {
        pollCountdown = PollInterval;
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) return Step::Stop;
    }
    int cell = engine::PickNextCell(position);
    if (depthNow == 0) {
        firstPick = cell;
        if (x >= 0 && x < 8 && y >= 0 && y < 8 && (position.empty & engine::CellBit(CellIndex(x, y))))
            cell = CellIndex(x, y);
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
        if (warnCountdown == 0 && level.branching > ConfirmThreshold && !Confirm()) return Step::Stop;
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
// the last, most last moves are settled without laying it.
Search::Step Search::Move(int k, int chip) {
    Level& level = levels[k];
    if (k + 1 == target) {
        bool known = false;
        const Step next = LastMoveAhead(k, chip, known);
        if (known) return next;
    }
    position.Lay(chip, levelCell[k], level.move);
    level.laid = true;
    return Step::Extend;
}

// The next cell's ranking and its complete chains, as ExtendHere and Complete
// would go through them with the move of level k laid, when the outlook can
// tell them: no cell is left, no candidate scores above 0, or every one that
// does scores plainly below the best chain of the first chip.  Each count and
// each step of Fraction is the same.
Search::Step Search::LastMoveAhead(int k, int chip, bool& known) {
    // Whatever the walk would do at the next cell besides ranking it is left to it.
    if (role == Role::Planner || k == cutLevel || statistics.RankedCells >= shareAt || pollCountdown <= 1 ||
        statistics.CandidateLimit > 0 || deepest != target)
        return Step::Extend;
    const int first = std::countr_zero(levelChip[1]);
    if (chipBestLog[first] == NoBound) return Step::Extend;
    Level& level = levels[k];
    // A move that scores far above the first chip's best leaves last moves
    // that the look-ahead's bound seldom settles: the walk scores them itself.
    if (level.boardAfter[level.tried] + level.stock > chipBestLog[first] + LookAheadReach) return Step::Extend;
    engine::LastMoveOutlook outlook;
    if (!engine::LookAtLastMove(position, levelCell[k], chip, level.boardAfter[level.tried], level.stock,
                                chipBestLog[first], outlook))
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

bool Search::Confirm() {
    if (role == Role::Planner) return true;  // it only walks, and keeps the branching products
    warnCountdown = -1;
    BranchProduct product;
    for (int k = 1; k <= depthNow; ++k) product.MultiplyBy(static_cast<std::uint32_t>(levels[k].width));
    if (role == Role::Worker) {
        // Whether the player is asked here is known only when the search
        // before this node is merged: keep what the search knows here.
        result->paused = true;
        result->pausedAtTarget = depthNow == target;
        result->pausedProduct = product;
        Report(result->before);
        return true;
    }
    const bool go = host.Confirm(ConfirmationText(depthNow == target, product.ThousandsText()));
    out.ProposedColumn = levelCell[1] / 8 + 1;
    out.ProposedRow = levelCell[1] % 8 + 1;
    if (go) host.Repaint();
    else cancelled = true;
    return go;
}

void Search::FractionProgress() {
    if (role == Role::Alone) host.SetProgress(RoundToInt(bestFraction * 100));
    else if (role == Role::Driver) ShowProgress();
}

void Search::DepthProgress(int position) {
    if (role == Role::Alone) host.SetProgress(position);
    else depthProgress = position;
}

// The complete chains of the last level: its other positive candidates are
// counted as tried without being laid.
inline void Search::CountChains() {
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
        FractionProgress();
    }
}

Search::Step Search::Complete() {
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

Search::Step Search::Advance() {
    const int k = depthNow;
    if (k == floor) return Step::Done;
    Level& level = levels[k];
    if (level.tried >= level.width) return Step::Backtrack;
    fraction = fraction * (level.tried + 1) / level.tried;
    level.tried = level.tried + 1;
    const int chip = level.ranked[level.tried];
    if (level.laid) position.Lift(level.move);
    level.laid = false;
    level.stock = level.stockAfter[level.tried];
    levelChip[k] = ChipBit(chip);
    return Move(k, chip);
}

Search::Step Search::Backtrack() {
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

Search::Step Search::Settle() {
    if (depthNow > 0 && !fullChainFound) DepthProgress((depthNow * 100) / target);
    return levels[depthNow].tried < levels[depthNow].width ? Step::Advance : Step::Finish;
}

// Back at the current level once the subtree below its chip is searched.
Search::Step Search::Resume() {
    if (levels[depthNow].tried < levels[depthNow].width || depthNow == 0) return Settle();
    return Backtrack();
}

void Search::Finish() {
    if (levelCell[1] >= 0) {
        out.ProposedColumn = levelCell[1] / 8 + 1;
        out.ProposedRow = levelCell[1] % 8 + 1;
    }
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
    for (int c = 0; c < 64; ++c) {
        const long double s = chipBest[c];
        if (s < 0) continue;
        if (s == 0) {
            out.ChipResults[c] = 0;
        } else if (spare > 0) {
            std::int32_t v = RootOf(s, spare);
            if (s == bestScore && bestScore > v) v = v + 1;
            out.ChipResults[c] = v;
        } else {
            out.ChipResults[c] = -2;
        }
    }
    host.Beep();
    host.Message("Оценка завершена");
}

void Search::Setup(int neighbourhood, const TBoard& board, const TStock& stock, int depth) {
    position = SearchPosition::Of(neighbourhood, board, stock);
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

// ---------------------------------------------------------------------------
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
// ---------------------------------------------------------------------------

struct Pool {
    const SearchPosition* root = nullptr;
    int level = 0;
    std::vector<Job> jobs;
    std::unique_ptr<JobResult[]> results;
    std::atomic<std::size_t> cursor{0};
    std::atomic<bool> quit{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::thread> threads;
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

    void Work();
    void Prepare(Search& s);
    // Claims the next free node and searches below it; false when none is left.
    bool Help(Search& helper);
    Search::Step Take(Search& driver);
    // The driver's own helper, for the time it would otherwise wait.
    std::unique_ptr<Search> driverHelper;
    NoHost helperHost;
    SearchOutput helperOut;
    SearchStatistics helperStatistics;
    void Stop() {
        quit.store(true);
        for (auto& t : threads) t.join();
        threads.clear();
    }
    // Also when the host throws out of the search.
    ~Pool() { Stop(); }
};

void Search::StartJob(const SearchPosition& root, const Job& job, int level) {
    position = root;
    levelCell.fill(-1);
    levelChip.fill(0);
    for (int k = 1; k <= level; ++k) {
        levelCell[k] = job.cell[k];
        levelChip[k] = ChipBit(job.chip[k]);
        levels[k].width = job.width[k];
        levels[k].tried = 0;
        levels[k].laid = false;
        position.Lay(job.chip[k], job.cell[k], levels[k].move);
    }
    levels[level].branching = job.branching;
    levels[level].stock = CandidateScores::StockEstimate(position);
    depthNow = level;
    floor = level;
    unwound = false;
    fraction = job.fraction;
    bestFraction = 0;
    bestScore = 0;
    chipBest.fill(-1);
    chipBestLog.fill(NoBound);
    deepest = level;
    // Chains of the first chip that come before this subtree bound the ones
    // in it: a chain below the bound changes nothing the merge keeps, and
    // when there is one the search before has complete chains, so the depth
    // reached here records nothing either.
    const int c1 = job.chip[1];
    const double bound = std::max(seenBound[c1], pool->bound[c1].load(std::memory_order_relaxed));
    if (bound > NoBound) {
        chipBestLog[c1] = bound;
        deepest = target;
    }
    fullChainFound = false;
    warnCountdown = 0;
    depthProgress = -1;
    out.VariantCount = 0;
    out.ChainCells = levelCell;
    out.ChainSets = levelChip;
    statistics.RankedCells = 0;
    statistics.ScoredCandidates = 0;
}

void Search::Report(Findings& f) const {
    f.variants = out.VariantCount;
    f.rankedCells = statistics.RankedCells;
    f.scoredCandidates = statistics.ScoredCandidates;
    f.bestFraction = bestFraction;
    f.fullChainFound = fullChainFound;
    f.depthProgress = depthProgress;
    f.deepest = deepest;
    f.bestScore = bestScore;
    f.chipBest = chipBest[std::countr_zero(levelChip[1])];
    f.chain.From(out);
}

void Pool::Work() {
    NoHost host;
    SearchOutput out;
    SearchStatistics statistics;
    std::unique_ptr<Search> search;
    try {
        search = std::make_unique<Search>(host, out, statistics);
    } catch (const std::bad_alloc&) {
        // One helper fewer: the others, and at the last the driver, take its share.
        gaveUp.fetch_add(1);
        return;
    }
    Search& s = *search;
    s.stop = &quit;
    Prepare(s);
    while (!quit.load(std::memory_order_relaxed) && Help(s)) {
    }
}

void Pool::Prepare(Search& s) {
    s.role = Role::Worker;
    s.pool = this;
    s.seenBound.fill(NoBound);
    s.target = target;
    s.spare = spare;
    s.x = x;
    s.y = y;
    s.startFree = startFree;
}

bool Pool::Help(Search& s) {
    while (true) {
        const std::size_t j = cursor.fetch_add(1);
        if (j >= jobs.size()) return false;
        JobResult& r = results[j];
        int expected = JobResult::Free;
        if (!r.state.compare_exchange_strong(expected, JobResult::Claimed)) continue;
        s.result = &r;
        r.paused = false;
        s.StartJob(*root, jobs[j], level);
        if (s.Run(Search::Step::Extend) != Search::Step::Done) return false;  // told to stop
        r.entered = s.unwound;
        s.Report(r.all);
        const int c1 = jobs[j].chip[1];
        s.seenBound[c1] = std::max(s.seenBound[c1], s.chipBestLog[c1]);
        {
            std::lock_guard<std::mutex> lock(mutex);
            r.state.store(JobResult::Done, std::memory_order_release);
        }
        finished.notify_all();
        return true;
    }
}

long double Search::Slack() const {
    // Every step of Fraction is one multiplication or division by a whole
    // number, off by at most 2^-64 relatively; a ranked cell costs at most
    // five such steps, in the one-thread walk and in the merged one alike.
    if (exactFraction) return 0;
    const long double steps = 16.0L * static_cast<long double>(statistics.RankedCells) + 4096.0L;
    return steps * 0x1p-63L;
}

void Search::ShowProgress() {
    if (!fullChainFound) return;
    const int p = RoundToInt(bestFraction * (1 - Slack()) * 100);
    if (p > shown) {
        shown = p;
        host.SetProgress(p);
    }
}

void Search::Apply(const Findings& f) {
    out.VariantCount += f.variants;
    statistics.RankedCells += f.rankedCells;
    statistics.ScoredCandidates += f.scoredCandidates;
    if (f.bestFraction > bestFraction) bestFraction = f.bestFraction;
    if (!fullChainFound && f.depthProgress >= 0) depthProgress = f.depthProgress;
    fullChainFound = fullChainFound || f.fullChainFound;
    const int c1 = std::countr_zero(levelChip[1]);
    if (f.chipBest > chipBest[c1]) {
        chipBest[c1] = f.chipBest;
        chipBestLog[c1] = std::max(chipBestLog[c1], std::log2(static_cast<double>(f.chipBest)));
        pool->bound[c1].store(chipBestLog[c1], std::memory_order_relaxed);
    }
    if (f.bestScore > 0) {
        bool take = f.bestScore > bestScore;
        if (f.bestScore == bestScore)
            take = Count(Kin(std::countr_zero(out.ChainSets[1])) & startFree) < Count(Kin(c1) & startFree);
        if (take) {
            f.chain.To(out);
            bestScore = std::max(bestScore, f.bestScore);
        }
    } else if (f.deepest > deepest) {
        f.chain.To(out);
    }
    deepest = std::max(deepest, f.deepest);
}

Search::Step Pool::Take(Search& d) {
    JobResult& r = results[next++];
    int expected = JobResult::Free;
    const bool mine = driverSearches && r.state.compare_exchange_strong(expected, JobResult::Claimed);
    // Before the warm-up ends the countdown runs on through the subtree, which
    // the helpers do not follow: the driver walks it itself.
    if (mine || d.warnCountdown > 0) return d.ExtendHere();
    // While a helper searches below this node, the driver searches below
    // the next free one, and waits only when none is left.
    while (r.state.load(std::memory_order_acquire) != JobResult::Done) {
        if (d.stop != nullptr && d.stop->load(std::memory_order_relaxed)) return Search::Step::Stop;
        if (gaveUp.load() == static_cast<int>(threads.size())) driverSearches = true;
        if (!driverHelper) {
            driverHelper = std::make_unique<Search>(helperHost, helperOut, helperStatistics);
            driverHelper->stop = d.stop;
            Prepare(*driverHelper);
        }
        if (driverSearches && Help(*driverHelper)) continue;
        if (d.stop != nullptr && d.stop->load(std::memory_order_relaxed)) return Search::Step::Stop;
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait_for(lock, std::chrono::milliseconds(1),
                          [&] { return r.state.load(std::memory_order_acquire) == JobResult::Done; });
    }
    if (d.warnCountdown == 0 && r.paused) {
        d.warnCountdown = -1;
        const bool go = d.host.Confirm(ConfirmationText(r.pausedAtTarget, r.pausedProduct.ThousandsText()));
        d.out.ProposedColumn = d.levelCell[1] / 8 + 1;
        d.out.ProposedRow = d.levelCell[1] % 8 + 1;
        if (!go) {
            d.Apply(r.before);
            d.cancelled = true;
            return Search::Step::Stop;
        }
        d.host.Repaint();
    }
    d.Apply(r.all);
    ++d.statistics.Subtrees;
    d.ShowProgress();
    return r.entered ? d.Resume() : Search::Step::Advance;
}

Search::Step Search::Run(Step step) {
    while (true) {
        switch (step) {
            case Step::Extend: step = Extend(); break;
            case Step::Complete: step = Complete(); break;
            case Step::Advance: step = Advance(); break;
            case Step::Backtrack: step = Backtrack(); break;
            case Step::Job: step = pool->Take(*this); break;
            case Step::Finish:
            case Step::Stop:
            case Step::Done:
            case Step::Share: return step;
        }
    }
}

struct Request {
    int neighbourhood, x, y;
    const TBoard& board;
    const TStock& stock;
    int depth;
};

void RunAlone(SearchHost& host, const Request& q, SearchOutput& out, SearchStatistics& statistics,
              const std::atomic<bool>* stop) {
    // Large enough (some ten kilobytes) to keep off the caller's stack.
    auto search = std::make_unique<Search>(host, out, statistics);
    Search& s = *search;
    s.x = q.x;
    s.y = q.y;
    s.stop = stop;
    s.Setup(q.neighbourhood, q.board, q.stock, q.depth);
    // Every caller refuses these: no depth, or a board without a chip.
    if (q.depth < 1 || Count(s.position.free) >= 64) return;
    const Search::Step end = s.Run(Search::Step::Extend);
    if (end == Search::Step::Finish) {
        s.Finish();
    } else if (!s.cancelled && !statistics.LimitReached && s.levelCell[1] >= 0) {
        // Stopped: as if the player had answered Cancel now.
        out.ProposedColumn = s.levelCell[1] / 8 + 1;
        out.ProposedRow = s.levelCell[1] % 8 + 1;
    }
}

// The exact position the one-thread search ends on, when the merged Fraction
// cannot tell it; -2 when stopped meanwhile.
int WalkAgainForProgress(const Request& q, bool answer, const std::atomic<bool>* stop) {
    QuietHost host(answer);
    SearchOutput out;
    SearchStatistics statistics;
    RunAlone(host, q, out, statistics, stop);
    if (stop != nullptr && stop->load()) return -2;
    return host.last;
}

// The position the one-thread search would have set last, -1 for none, -2
// when it cannot be told (stopped while finding out).
int LastPosition(const Search& d, const Request& q, bool answer, const std::atomic<bool>* stop) {
    if (!d.fullChainFound) return d.depthProgress;
    const long double slack = d.Slack();
    const int low = RoundToInt(d.bestFraction * (1 - slack) * 100);
    const int high = RoundToInt(d.bestFraction * (1 + slack) * 100);
    if (low == high) return low;
    return WalkAgainForProgress(q, answer, stop);
}

// Walks down to a level and counts its nodes (at most limit + 1), listing
// them when asked.
std::int64_t Plan(const Request& q, int level, std::int64_t limit, std::vector<Job>* jobs,
                  const std::atomic<bool>* stop) {
    NoHost quiet;
    SearchOutput out;
    SearchStatistics statistics;
    auto planner = std::make_unique<Search>(quiet, out, statistics);
    Search& p = *planner;
    p.role = Role::Planner;
    p.x = q.x;
    p.y = q.y;
    p.stop = stop;
    p.Setup(q.neighbourhood, q.board, q.stock, q.depth);
    p.warnCountdown = 0;  // keeps the branching products, and never asks
    p.cutLevel = level;
    p.jobLimit = limit;
    p.jobs = jobs;
    p.Run(Search::Step::Extend);
    return p.jobCount;
}

// Ends a search of the driver: the last progress position, then the results.
bool Conclude(Search& d, const Request& q, SearchHost& host, SearchOutput& out, Search::Step end,
               const SearchOptions& options) {
    if (end == Search::Step::Finish) {
        const int last = LastPosition(d, q, true, options.Stop);
        if (last == -2) {
            // Stopped while learning the last position: the search as it
            // stands before its results are written.
            out.ProposedColumn = d.levelCell[1] / 8 + 1;
            out.ProposedRow = d.levelCell[1] % 8 + 1;
            return true;
        }
        if (last >= 0 && last != d.shown) host.SetProgress(last);
        d.Finish();
    } else if (d.cancelled) {
        const int last = LastPosition(d, q, false, options.Stop);
        if (last >= 0 && last != d.shown) host.SetProgress(last);
    } else if (d.levelCell[1] >= 0) {
        out.ProposedColumn = d.levelCell[1] / 8 + 1;
        out.ProposedRow = d.levelCell[1] % 8 + 1;
    }
    return true;
}

bool RunShared(SearchHost& host, const Request& q, SearchOutput& out, SearchStatistics& statistics,
               const SearchOptions& options, int threads) {
    auto driver = std::make_unique<Search>(host, out, statistics);
    Search& d = *driver;
    d.role = Role::Driver;
    d.x = q.x;
    d.y = q.y;
    d.stop = options.Stop;
    d.Setup(q.neighbourhood, q.board, q.stock, q.depth);
    if (d.target < 2 || Count(d.position.free) >= 64) return false;
    const SearchPosition root = d.position;

    // A small tree is searched before helpers would have started: the
    // driver walks alone for a while, and its Fraction is the one-thread one.
    constexpr std::int64_t AloneCells = 16384;
    const bool forced = options.ShareAfterCells >= 0;
    d.exactFraction = true;
    d.shareAt = statistics.RankedCells + (forced ? options.ShareAfterCells : AloneCells);
    Search::Step end = d.Run(Search::Step::Extend);
    d.shareAt = std::numeric_limits<std::int64_t>::max();
    if (end != Search::Step::Share) return Conclude(d, q, host, out, end, options);

    // Cut deep enough for some fifty subtrees a thread, for the load to even out.
    const std::int64_t wanted = 48 * static_cast<std::int64_t>(threads);
    constexpr std::int64_t Most = 16384;
    int level = 1;
    std::int64_t count = 0;
    for (int l = 1; l <= d.target - 1; ++l) {
        const std::int64_t c = Plan(q, l, Most, nullptr, options.Stop);
        if (options.Stop != nullptr && options.Stop->load())
            return Conclude(d, q, host, out, Search::Step::Stop, options);
        if (c > Most) break;
        level = l;
        count = c;
        if (c >= wanted) break;
    }
    // The nodes at the cut that the driver has not reached yet.
    const std::int64_t left = count - d.nodesAt[level];
    if (left < (forced ? 2 : 2 * threads))
        return Conclude(d, q, host, out, d.Run(Search::Step::Extend), options);

    auto pool = std::make_unique<Pool>();
    for (int c = 0; c < 64; ++c) pool->bound[c].store(d.chipBestLog[c]);
    pool->root = &root;
    pool->level = level;
    pool->jobs.resize(static_cast<std::size_t>(count));
    Plan(q, level, count, &pool->jobs, options.Stop);
    if (options.Stop != nullptr && options.Stop->load())
        return Conclude(d, q, host, out, Search::Step::Stop, options);
    pool->results = std::make_unique<JobResult[]>(static_cast<std::size_t>(count));
    pool->next = static_cast<std::size_t>(d.nodesAt[level]);
    pool->cursor.store(pool->next);
    d.exactFraction = false;
    d.cutLevel = level;
    d.pool = pool.get();
    pool->target = d.target;
    pool->spare = d.spare;
    pool->x = q.x;
    pool->y = q.y;
    pool->startFree = d.startFree;
    try {
        for (int t = 1; t < threads; ++t) pool->threads.emplace_back([&pool] { pool->Work(); });
    } catch (const std::system_error&) {
        // Fewer helpers than asked for; the driver takes what they leave.
    }
    pool->driverSearches = options.ShareAfterCells != 0 || pool->threads.empty();

    end = d.Run(Search::Step::Extend);
    pool->Stop();
    return Conclude(d, q, host, out, end, options);
}

}  // namespace

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

void RunSearch(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
               int depth, SearchOutput& out, SearchStatistics& statistics, const SearchOptions& options) {
    const Request q{neighbourhood, x, y, board, stock, depth};
    if (options.Stop != nullptr && options.Stop->load()) {
        // Stopped before it began: what Cancel leaves, with nothing counted.
        out.VariantCount = 0;
        out.ChipResults.fill(-1);
        out.ChainCells.fill(-1);
        out.ChainSets.fill(0);
        return;
    }
    int threads = options.Threads;
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, 256);
    // A candidate budget stops the search at one exact candidate: only the
    // walk on one thread knows where that is.
    if (threads > 1 && statistics.CandidateLimit == 0 && depth >= 2 &&
        RunShared(host, q, out, statistics, options, threads))
        return;
    RunAlone(host, q, out, statistics, options.Stop);
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine

#if !KV_ENGINE_HARDWARE_COUNT
void SearchChains(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
                  int depth, SearchOutput& out, SearchStatistics& statistics, const SearchOptions& options) {
    if (engine::HardwareCount())
        engine::hardware_count::RunSearch(host, neighbourhood, x, y, board, stock, depth, out, statistics, options);
    else
        engine::RunSearch(host, neighbourhood, x, y, board, stock, depth, out, statistics, options);
}

void SearchChains(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
                  int depth, SearchOutput& out) {
    SearchStatistics statistics;
    SearchChains(host, neighbourhood, x, y, board, stock, depth, out, statistics, SearchOptions{});
}

void SearchChains(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
                  int depth, SearchOutput& out, SearchStatistics& statistics) {
    SearchChains(host, neighbourhood, x, y, board, stock, depth, out, statistics, SearchOptions{});
}
#endif

}  // namespace kvadrilon
