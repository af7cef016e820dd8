#include "engine/search.h"

#include <bit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/bits.h"
#include "engine/branch_product.h"
#include "engine/candidate_ranking.h"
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
    // log2 estimates of StockFreedom after each ranked chip; stock is the one
    // of the chip now laid.
    double stockAfter[64];
};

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
    // log2 of chipBest, to pass over chains that cannot improve it.
    std::array<double, 64> chipBestLog{};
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

    Search(SearchHost& h, SearchOutput& o, SearchStatistics& st) : host(h), out(o), statistics(st) {}

    enum class Step { Extend, Complete, Advance, Backtrack, Finish, Stop };

    Step Extend();
    Step Complete();
    Step Advance();
    Step Backtrack();
    void Finish();
    bool Confirm();
};

Search::Step Search::Extend() {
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
    const double ceiling = last && deepest == target && first >= 0 && chipBest[first] >= 0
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
        for (int r = 1; r <= n; ++r) level.stockAfter[r] = scores.StockAfter(level.ranked[r]);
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
        const std::uint64_t below = levels[k - 1].branching;
        level.branching = below > (std::uint64_t{1} << 40) ? below : below * static_cast<std::uint64_t>(n);
        if (warnCountdown == 0 && level.branching > ConfirmThreshold && !Confirm()) return Step::Stop;
    }
    if (k > deepest) {
        deepest = k;
        out.ChainSets = levelChip;
        out.ChainCells = levelCell;
    }
    if (k < target) {
        position.Lay(chip, cell, level.move);
        level.laid = true;
        return Step::Extend;
    }
    // The last move is scored but never needs laying: it is lifted at once.
    return Step::Complete;
}

bool Search::Confirm() {
    warnCountdown = -1;
    BranchProduct product;
    for (int k = 1; k <= depthNow; ++k) product.MultiplyBy(static_cast<std::uint32_t>(levels[k].width));
    const bool go = host.Confirm(ConfirmationText(depthNow == target, product.ThousandsText()));
    out.ProposedColumn = levelCell[1] / 8 + 1;
    out.ProposedRow = levelCell[1] % 8 + 1;
    if (go) host.Repaint();
    return go;
}

Search::Step Search::Complete() {
    Level& last = levels[target];
    const int n = last.width;
    fullChainFound = true;
    out.VariantCount += n - last.tried;
    fraction = fraction * n / last.tried;
    last.tried = n;
    if (fraction > bestFraction) {
        bestFraction = fraction;
        host.SetProgress(RoundToInt(bestFraction * 100));
    }
    const int chip = last.ranked[1];
    const int c1 = std::countr_zero(levelChip[1]);
    // A chain whose score is plainly below its first chip's best so far is
    // below the best score too, and changes nothing.
    if (scores.BelowCeiling()) return Step::Backtrack;
    if (chipBest[c1] >= 0 && scores.Estimate(chip) + CandidateScores::Margin < chipBestLog[c1])
        return Step::Backtrack;
    const long double s = scores.Exact(chip);
    if (s > chipBest[c1]) {
        chipBest[c1] = s;
        // Within some 2^-43 of log2 s, far inside Margin.
        chipBestLog[c1] = std::log2(static_cast<double>(s));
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
    Level& level = levels[k];
    if (level.tried >= level.width) return Step::Backtrack;
    fraction = fraction * (level.tried + 1) / level.tried;
    level.tried = level.tried + 1;
    const int chip = level.ranked[level.tried];
    position.Lift(level.move);
    position.Lay(chip, levelCell[k], level.move);
    level.stock = level.stockAfter[level.tried];
    levelChip[k] = ChipBit(chip);
    return Step::Extend;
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
        if (levels[depthNow].tried < levels[depthNow].width || depthNow == 0) break;
    }
    if (depthNow > 0 && !fullChainFound) host.SetProgress((depthNow * 100) / target);
    return levels[depthNow].tried < levels[depthNow].width ? Step::Advance : Step::Finish;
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

}  // namespace

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

void RunSearch(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
               int depth, SearchOutput& out, SearchStatistics& statistics) {
    // Large enough (some ten kilobytes) to keep off the caller's stack.
    auto search = std::make_unique<Search>(host, out, statistics);
    Search& s = *search;
    s.x = x;
    s.y = y;
    s.position = SearchPosition::Of(neighbourhood, board, stock);
    s.startFree = s.position.free;
    s.levels[0].stock = CandidateScores::StockEstimate(s.position);
    const int f = Count(s.position.free);
    if (depth < f) {
        s.target = depth;
        s.spare = f - depth;
    } else {
        s.target = f;
        s.spare = 0;
    }
    s.warnCountdown = 10 * std::int64_t{depth};
    out.VariantCount = 0;
    s.chipBest.fill(-1);
    s.levelCell.fill(-1);
    s.levelChip.fill(0);
    out.ChipResults.fill(-1);
    out.ChainCells = s.levelCell;
    out.ChainSets = s.levelChip;
    // Every caller refuses these: no depth, or a board without a chip.
    if (depth < 1 || f >= 64) return;

    Search::Step step = Search::Step::Extend;
    while (true) {
        switch (step) {
            case Search::Step::Extend: step = s.Extend(); break;
            case Search::Step::Complete: step = s.Complete(); break;
            case Search::Step::Advance: step = s.Advance(); break;
            case Search::Step::Backtrack: step = s.Backtrack(); break;
            case Search::Step::Finish: s.Finish(); return;
            case Search::Step::Stop: return;
        }
    }
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine

#if !KV_ENGINE_HARDWARE_COUNT
void SearchChains(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
                  int depth, SearchOutput& out, SearchStatistics& statistics, const SearchOptions&) {
    SearchChains(host, neighbourhood, x, y, board, stock, depth, out, statistics);
}

void SearchChains(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
                  int depth, SearchOutput& out) {
    SearchStatistics statistics;
    SearchChains(host, neighbourhood, x, y, board, stock, depth, out, statistics);
}

void SearchChains(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
                  int depth, SearchOutput& out, SearchStatistics& statistics) {
    if (engine::HardwareCount())
        engine::hardware_count::RunSearch(host, neighbourhood, x, y, board, stock, depth, out, statistics);
    else
        engine::RunSearch(host, neighbourhood, x, y, board, stock, depth, out, statistics);
}
#endif

}  // namespace kvadrilon
