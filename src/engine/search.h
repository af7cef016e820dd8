// The chain search behind an evaluation: from a start cell, chains of moves of
// a target length are searched depth first, every chip that fits the start
// cell is graded, variants are counted and the best chain is recorded.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

// What the search asks before it goes on with a long search: how many
// variants are left, and whether a chain of the full depth is known already.
struct SearchQuestion {
    bool AtTarget = false;
    // The product of the branching factors, rounded down to whole thousands,
    // in decimal digits (it may exceed every integer type).
    std::string Variants;

    bool operator==(const SearchQuestion&) const = default;
};

// How the search talks to whoever runs it; the request's Stop flag ends it.
class SearchHost {
public:
    virtual ~SearchHost() = default;
    // The progress bar's new position, 0..100.
    virtual void SetProgress(int position) = 0;
    // The player's answer to the question: true to go on.
    virtual bool Confirm(const SearchQuestion& question) = 0;
};

struct SearchOutput {
    std::int64_t VariantCount = 0;
    std::array<std::int32_t, 64> ChipResults{};
    // The start cell of the proposal, counted from 1; left as the caller set it
    // when the search has no cell to name.
    std::int32_t ProposedColumn = 0;
    std::int32_t ProposedRow = 0;
    std::array<std::int32_t, 64> ChainCells{};
    std::array<TChipSet, 64> ChainSets{};
    // The search ran to its end: no Cancel, no stop, no candidate limit.  The
    // game then beeps and says the evaluation is complete.
    bool Finished = false;
};

// What a search cost, for benchmarks and tests: the cells whose candidates
// were ranked and the candidates scored in them.  A candidate budget makes the
// search run on the calling thread alone.
struct SearchStatistics {
    std::int64_t RankedCells = 0;
    std::int64_t ScoredCandidates = 0;
    // Set by the caller: once more candidates than this were scored the search
    // stops where it is and says so (0: no limit).  For tests that must stay small.
    std::int64_t CandidateLimit = 0;
    bool LimitReached = false;
    // On several threads: the subtrees that helpers searched and the calling
    // thread merged (0 when the search ran on the calling thread alone).  The
    // counts above are the one-thread search's all the same: work that helpers
    // did and the search threw away (past a Cancel or a stop) is not in them.
    std::int64_t Subtrees = 0;
};

// What to search: a position, the start cell and the depth, and how.
struct SearchRequest {
    TBoard Board{};
    TStock Stock{};
    // The start cell, counted from 0.  When it is no empty playfield cell the
    // search starts on the cell it would fill next.
    int Column = 0, Row = 0;
    NeighbourhoodType Neighbourhood = NeighbourhoodType::Four;
    // Chains of this many moves.
    std::int32_t Depth = 0;
    // 0: every hardware thread; 1: the search on the calling thread alone.
    int Threads = 1;
    // May be set from any thread; the search then ends as if the player had
    // answered Cancel at that moment.
    const std::atomic<bool>* Stop = nullptr;
    // With several threads: how many cells the calling thread ranks alone
    // before it shares the rest of the tree out, so that a small search costs
    // no thread at all.  -1: the engine's choice (some milliseconds of work).
    // 0, for tests: shares out from the start, also trees of a few nodes, and
    // leaves every subtree below the cut to the helpers.
    std::int64_t ShareAfterCells = -1;
};

// Runs the search of a request.  `out` must hold the caller's proposed column
// and row on entry; everything else in it is written.  The position is read as
// the position invariants have it (a cell holding neither a chip code nor
// NeutralCell counts as empty, a chip is free when its stock entry holds its
// code and it lies on no cell).  A depth below 1 or a board without a chip,
// which every caller refuses, gives the empty results at once, without a
// message.  BranchProduct is held exactly and the confirmation names it
// exactly, rounded down to thousands, at any depth.
//
// On several threads every output is the one the search on one thread gives:
// results, variants, proposal, chain, the statistics' counts, the last progress
// position, the confirmation's moment and question, for either answer.  Every call
// to the host is made on the calling thread.  With more than one thread the
// progress positions never go back (the one-thread search moves the bar back
// and forth until it has a complete chain): fewer of them are set, none before
// the first complete chain, and the last one is the one-thread search's last.
// Learning that last position exactly may, in rare cases, cost a second walk
// on one thread (see shared_search.h).
//
// A stop gives what Cancel gives: every ChipResults entry -1, the variants
// counted so far, the chain recorded so far (and the proposal it names), and
// Finished false; it takes effect within a millisecond or so of work.  A
// stop set before the call gives that at once, with nothing counted and the
// proposal left as the caller set it.  With several threads "so far" is the
// part of the search, in the order the search on one thread walks it, that is
// complete when the stop is seen: a moment of the one-thread search.  Threads 1
// gives the one-thread search itself, host calls included.
void SearchChains(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics);
void SearchChains(SearchHost& host, const SearchRequest& request, SearchOutput& out);

}  // namespace kvadrilon
