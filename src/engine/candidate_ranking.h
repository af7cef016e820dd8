// In which order the search tries the chips that fit a cell: each candidate
// is scored by the freedom left after laying it (BoardFreedom x StockFreedom),
// best first; equal scores put the chip with fewer free partners first, and
// then the lower chip index.  A score of 0 means the move leaves an open cell
// that nothing fits.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/bits.h"
#include "engine/search_position.h"
#include "model/chips.h"

namespace kvadrilon {

// Positions 1..k hold the k candidates in rank order; position 0 and those
// after the last candidate hold chip -1, score 0 and count 0.
struct RankedList {
    std::array<std::int32_t, 64> chip{};
    std::array<long double, 64> score{};
    std::array<std::int32_t, 64> compat{};
};

// width 0: no limit on the positive count.
void RankCandidates(int width, NeighbourhoodType type, TStock stock, TBoard board, int x, int y, TChipSet& candidates,
                    RankedList& list, std::int32_t& positive);

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

// The scores of the candidates of one cell, for the search.
//
// An exact score costs a hundred dependent extended multiplications, and the
// search needs only the order of the candidates.  So every candidate gets a
// double-precision sum of logarithms of its factors, with an absolute error far
// below Margin; two candidates whose sums differ by more than Margin are in the
// same order as their exact scores, and only closer pairs (ties above all) are
// decided on the exact extended products.
class CandidateScores {
public:
    // stockEstimate: log2 of StockFreedom of the position, as StockEstimate
    // gives it or as carried from the level below (StockAfter).
    //
    // ceiling: when every positive candidate's score is plainly below 2^ceiling
    // (known without the stock part, which can only lower a score), scoring
    // stops early: Positive() is known, the order and estimates are not, and
    // BelowCeiling() says so.
    void Score(const SearchPosition& position, int cell, double stockEstimate,
               double ceiling = std::numeric_limits<double>::infinity());
    bool BelowCeiling() const { return belowCeiling_; }
    static double StockEstimate(const SearchPosition& position);
    // The stock estimate of the position after laying a positive candidate.
    double StockAfter(int chip) const { return stockAfter_[chip]; }
    // Its board part: log2 BoardFreedom of the position after the move.
    double BoardAfter(int chip) const { return boardAfter_[chip]; }

    TChipSet Candidates() const { return candidates_; }
    // The candidates whose score is positive.
    TChipSet Positive() const { return positive_; }
    int PositiveCount() const { return Count(positive_); }

    // log2 of the score of a positive candidate, within Margin / 32.
    double Estimate(int chip) const { return estimate_[chip]; }
    long double Exact(int chip);

    // True when chip a ranks before chip b (both positive).
    bool Before(int a, int b);
    // The first positive candidate in rank order, -1 when none.
    int Best();
    // The positive candidates in rank order; returns their number.
    int Rank(std::int8_t* order);

    static constexpr double Margin = 0x1p-26;
    // Above this many live candidates the partners' drops come from box sums.
    static constexpr int BoxThreshold = 12;

private:
    // What the cells away from the move give every candidate alike.
    struct FarCells {
        double board = 0;      // log2 of their part of BoardFreedom
        double common = 0;     // the drops common to every candidate
        TChipSet killers = 0;  // candidates that leave one of them without a chip
        TCellSet spread = 0;   // those that admit two chips or more
    };
    bool ScoreFarCells(const SearchPosition& p, TCellSet far, FarCells& part);
    void AddDrops(const SearchPosition& p, TCellSet cells, double& common);
    TChipSet NarrowNear(const SearchPosition& p, TCellSet near, double board, TChipSet alive);
    // The highest estimate less the partners' own factor: a bound on the stock part.
    double Highest(const SearchPosition& p, TChipSet alive) const;
    void StockParts(const SearchPosition& p, TChipSet alive, double stockEstimate, double common);
    void StockPartsFromBoxes(const SearchPosition& p, TChipSet alive, double stockEstimate, double common);

    const SearchPosition* position_ = nullptr;
    int cell_ = -1;
    TChipSet candidates_ = 0;
    TChipSet positive_ = 0;
    TChipSet exactKnown_ = 0;
    bool belowCeiling_ = false;
    std::array<double, 64> estimate_;
    std::array<double, 64> stockAfter_;
    std::array<double, 64> boardAfter_;
    std::array<long double, 64> exact_;
};

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine
}  // namespace kvadrilon
