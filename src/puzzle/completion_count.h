// How many completions a position has, counted up to a cap: a search that
// reasons up to subsets at every node and tries each candidate of the
// cell with the fewest.  Each completion is counted once, as the branches
// split on the chip of one cell.
#pragma once

#include <cstdint>

#include <array>
#include <optional>

#include "model/chips.h"
#include "puzzle/reasoning_board.h"

namespace kvadrilon {

struct CompletionCount {
    int count = 0;
    // False when the count stopped at the cap or at the node limit: there
    // are at least `count`.
    bool exact = true;
};

CompletionCount CountCompletions(NeighbourhoodType type, const TBoard& board, int cap,
                                 std::int64_t nodeLimit = 2'000'000);
CompletionCount CountCompletions(const ReasoningBoard& board, int cap, std::int64_t nodeLimit = 2'000'000);

// Candidates struck out by someone who may be wrong, checked against the
// position: a strike of chip p on cell c is right when the position with p
// laid on c has no completion, wrong when it has one.  Each is searched
// within nodeLimit nodes and all of them within nodeBudget, so that many
// strikes on an open board stay within a second or two; a strike the search
// cannot decide is neither, so that a right strike is never called wrong.
// A strike of a chip that is no candidate of its cell any more is right as
// it stands.
struct StrikeCheck {
    std::array<TChipSet, 64> right{};
    // The first wrong strike in cell order, then chip order; the check stops there.
    std::optional<int> wrongCell;
    int wrongChip = -1;
};
StrikeCheck CheckStrikes(const ReasoningBoard& board, const std::array<TChipSet, 64>& strikes,
                         std::int64_t nodeLimit = 2'000, std::int64_t nodeBudget = 20'000);

}  // namespace kvadrilon
