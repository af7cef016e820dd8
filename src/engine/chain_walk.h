// The depth-first walk of the chain search, as one thread makes it.
//
// A walk is a machine of steps (Extend, Advance, Backtrack, ...), each of which
// says which comes next; the search on one thread runs it from the root to the
// end, and the search on several threads runs parts of it in several walks
// that differ only in their role (WalkRole below; the roles of the threads
// in shared_search.h).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>

#include "engine/branch_product.h"
#include "engine/candidate_ranking.h"
#include "engine/search.h"
#include "engine/search_position.h"
#include "model/chips.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

constexpr std::uint64_t ConfirmThreshold = 25000;
// Cells ranked between two looks at the stop flag: a few milliseconds of work
// at most, and nothing measurable in the loop.
constexpr int PollInterval = 1024;
constexpr double NoBound = -std::numeric_limits<double>::infinity();
// In log2: how far above the first chip's best a move before the last may score
// for its last move to be looked at ahead (see LastMoveAhead).
constexpr double LookAheadReach = 8;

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

enum class Step { Extend, Complete, Advance, Backtrack, Finish, Stop, Done, Share };

struct Walk;

// What a walk does where the threads' jobs differ: at a node of the level
// where the tree is cut, at the confirmation and at the progress positions.
class WalkRole {
public:
    virtual ~WalkRole() = default;
    // Only walks that cut the tree (cutLevel >= 0) get there; the others go on.
    virtual Step AtCut(Walk& walk);
    // The confirmation's condition holds; true to go on.
    virtual bool Confirm(Walk& walk) = 0;
    // The best Fraction at a complete chain has grown.
    virtual void FractionProgress(Walk& walk) = 0;
    // Before the first complete chain: the depth reached names a position.
    virtual void DepthProgress(Walk& walk, int position);
};

struct Walk {
    Walk(SearchHost& h, SearchOutput& o, SearchStatistics& st, WalkRole& r)
        : host(h), out(o), statistics(st), role(&r) {}

    SearchHost& host;
    SearchOutput& out;
    SearchStatistics& statistics;
    WalkRole* role;
    int x = -1, y = -1;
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

    const std::atomic<bool>* stop = nullptr;
    int pollCountdown = 1;  // the first cell looks at once
    bool cancelled = false;
    // The level the walk ends at (a helper's node), and whether it entered a
    // level below it; -1: the root, where the walk finishes instead.
    int floor = -1;
    bool unwound = false;
    // The level of the nodes where the tree is cut, -1: none.
    int cutLevel = -1;
    // The ranked-cell count at which the walk stops to share the tree out.
    std::int64_t shareAt = std::numeric_limits<std::int64_t>::max();
    // The nodes met so far with each number of chips laid.
    std::array<std::int64_t, 64> nodesAt{};
    // The last position the depth reached would have set, -1: none.
    int depthProgress = -1;

    // Ready to walk the request from the root.
    void Setup(const SearchRequest& request);
    Step Run(Step step);
    Step ExtendHere();
    Step Resume();
    void Finish();
    // The confirmation's branching product at the current level, exactly.
    BranchProduct Product() const;
    // The proposal: the first cell of the chain now walked.
    void ProposeFirstCell();
    // Asks the player whether to go on, as the confirmation names the
    // search at this moment; false, and the walk cancelled, for Cancel.
    bool AskPlayer(bool atTarget, const BranchProduct& product);

private:
    Step Extend();
    Step Complete();
    void CountChains();
    Step Advance();
    Step Move(int k, int chip);
    Step LastMoveAhead(int k, int chip, bool& known);
    Step LeaveLastLevel();
    int NextChip(int k);
    Step Backtrack();
    Step Settle();
};

// The whole search of a request on the calling thread.
void RunAlone(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics);

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
