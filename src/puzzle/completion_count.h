// How many completions a position has, counted up to a cap: a search that
// reasons up to subsets at every node and tries each candidate of the
// cell with the fewest.  Each completion is counted once, as the branches
// split on the chip of one cell.
#pragma once

#include <cstdint>

#include "model/chips.h"

namespace kvadrilon {

struct CompletionCount {
    int count = 0;
    // False when the count stopped at the cap or at the node limit: there
    // are at least `count`.
    bool exact = true;
};

CompletionCount CountCompletions(int type, const TBoard& board, int cap, std::int64_t nodeLimit = 2'000'000);

}  // namespace kvadrilon
