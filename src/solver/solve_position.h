// The complete-solution finder: given a position and a neighbourhood type it
// fills every empty cell with a distinct free chip so that every pair of
// neighbours on the board is compatible, proves that no such completion
// exists, or gives up when it is stopped or its time runs out.
//
// The answer is the same on every run for the same position: the search is
// split into rounds of a fixed amount of work, and after each round the
// searchers are asked in a fixed order.  Only the time limit and the stop flag
// depend on the clock, and they can only turn an answer into Unknown.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "model/chips.h"
#include "model/neighbourhood.h"
#include "model/position_check.h"

namespace kvadrilon {

enum class SolveStatus { Solved, Impossible, Unknown };

// cell is a cell index 8x + y (CellIndex), chip a chip code.
struct SolveMove {
    std::int32_t cell;
    std::int32_t chip;
};

// The clock a time limit is measured on; it may be read from any searcher's
// thread.
using SolveClock = std::chrono::steady_clock::time_point (*)();

struct SolveLimits {
    double timeLimitSeconds = -1;  // < 0: none; 0: Unknown at once
    // Null for the steady clock; a test passes one whose time it moves on.
    SolveClock clock = nullptr;
    const std::atomic<bool>* stop = nullptr;  // polled often: a stop answers Unknown within ~50 ms
    // Whether the kept complete boards may answer before the search; off only
    // to measure or test the search itself.
    bool knownBoards = true;
    // Whether the tables of chips that no complete board holds on a cell may
    // answer and narrow the search; off only to check or rebuild the tables.
    bool verdictTables = true;
};

struct SolveResult {
    SolveStatus status = SolveStatus::Unknown;
    TBoard board{};                // the completed board when Solved
    std::vector<SolveMove> moves;  // the completion, each move fitting the chips laid before it
    std::int64_t nanoseconds = 0;
    // Set when the position breaks an invariant (CheckPosition); the answer is
    // then Unknown and nothing was searched.
    PositionFault fault;
};

// neighbourhood: 4, 6 or 8; any other value acts as 4, as in the rule.
// The position's chips and NeutralCells stay where they are; with
// NeutralCells on the board some chips stay in the stock.
SolveResult SolvePosition(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock,
                          const SolveLimits& limits = {});

}  // namespace kvadrilon
