// What the checks and solves of one game have proven: the solver's memory of
// the game, which answers at once a position seen before (undo and redo bring
// it back), one that adds chips to a dead one and one that a recent
// completion still fits; and the verdict of every position proven, by which
// the history names its latest completable position.  Shared between the
// interface thread and the workers that add to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/chips.h"
#include "solver/position_key.h"
#include "solver/solve_position.h"
#include "solver/verdict_memory.h"

namespace kvadrilon {

// The solver's search of a position; tests put one of their own in its place.
using PositionSearch = std::function<SolveResult(int, const TBoard&, const TStock&, const SolveLimits&)>;

// A verdict known without a search.  A completable position carries a
// completion when one of the completions kept fits it.
struct KnownVerdict {
    SolveStatus Status = SolveStatus::Unknown;
    std::optional<TBoard> Completed;
    std::vector<SolveMove> Moves;  // from the position to Completed
};

class VerdictBook {
public:
    // The 64 playable cells by cell index.
    using Cells = std::array<std::int32_t, 64>;

    std::optional<KnownVerdict> Recall(int type, const TBoard& board, const TStock& stock) const;
    // The verdict proven for exactly these cells under the type, if any.
    std::optional<SolveStatus> Lookup(int type, const Cells& cells) const;
    // Whether any position is proven completable: the history need not be
    // searched for one otherwise.
    bool AnySolved() const;
    // Keeps a solved or impossible answer; an unknown one teaches nothing.
    void Remember(int type, const TBoard& board, const TStock& stock, const SolveResult& result);
    // What is known, else a search (the solver's when none is given); the
    // answer is remembered.
    SolveResult Solve(int type, const TBoard& board, const TStock& stock, const SolveLimits& limits,
                      const PositionSearch& search = {});

    // Bounds on what is kept; the oldest goes first.
    static constexpr std::size_t KeptVerdicts = 1 << 16;

private:
    using Key = PositionKey;
    using KeyHash = PositionKeyHash;

    mutable std::mutex mutex_;
    std::unordered_map<Key, SolveStatus, KeyHash> verdicts_;
    std::deque<Key> order_;
    std::size_t solved_ = 0;        // the verdicts that are Solved
    mutable VerdictMemory memory_;  // locks itself
};

}  // namespace kvadrilon
