// Several SAT searchers on one completion, each on its own thread, with its
// own seed and first guesses.  They work in rounds of a fixed number of
// conflicts; after every round the answers are read in searcher order, so the
// same position always yields the same completion however the threads were
// scheduled.  A round ends early only for the stop flag or the deadline.
#pragma once

#include <atomic>
#include <chrono>
#include <vector>

#include "solver/completion_formula.h"
#include "solver/solve_position.h"

namespace kvadrilon {

struct SearchDeadline {
    bool bounded = false;
    std::chrono::steady_clock::time_point at{};
    const std::atomic<bool>* stop = nullptr;
    SolveClock clock = &std::chrono::steady_clock::now;
    bool Passed() const {
        return (stop != nullptr && stop->load(std::memory_order_relaxed)) || (bounded && clock() >= at);
    }
};

struct SearchersAnswer {
    SolveStatus status = SolveStatus::Unknown;
    std::vector<int> chips;  // per open cell when Solved
};

// Searchers on the whole board; each formula of a region (which can only
// prove a position dead) gets one more.
inline constexpr int SearcherCount = 4;

SearchersAnswer RunSearchers(const CompletionFormula& formula, const std::vector<const CompletionFormula*>& regions,
                             const std::vector<ChipLayout>& guesses, const SearchDeadline& deadline);

}  // namespace kvadrilon
