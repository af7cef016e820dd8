// Completions near a known board.  A position with few chips rarely agrees
// with a turned kept board, but many turned boards hold each of its chips a
// step or two from where it lies.  Such a board, with only the cells around
// those chips and around their places on it left open, is a small position
// with most chips laid, which the search finishes in milliseconds when it
// can be finished at all.  The attempts are independent and read in a fixed
// order, so the answer does not depend on the threads.
#pragma once

#include <vector>

#include "solver/complete_boards.h"
#include "solver/completion_task.h"
#include "solver/searcher_rounds.h"

namespace kvadrilon {

// The chip of each open cell of the task when some repair completes the
// position; empty otherwise.  Never proves anything dead.
std::vector<int> RepairKnownBoards(const CompletionTask& task, const TStock& stock, const SearchDeadline& deadline);

// The chip of each open cell when layout (a chip index or -1 by cell),
// opened around the task's chips that it does not hold where they lie and
// searched there, completes the position; empty otherwise.
std::vector<int> RepairBoard(const CompletionTask& task, const TStock& stock, const ChipLayout& layout,
                             const SearchDeadline& deadline);

// The turned kept boards that hold the task's chips nearest to where they
// lie, best first: first guesses for the searchers.
std::vector<ChipLayout> NearestKnownLayouts(const CompletionTask& task, int count);

}  // namespace kvadrilon
