// What the solver has already proven in one game, so that most moves need no
// new search: a position that only adds chips to a dead one is dead, one that
// the last completions still fit (or fit after a small repair) is solvable,
// and every position answered before, as undo and redo bring it back, has its
// answer at once.  Safe to share between the interface thread and a worker.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "solver/position_key.h"
#include "solver/solve_position.h"

namespace kvadrilon {

class VerdictMemory {
public:
    // The answer that follows from what is remembered or from the position
    // alone (chips that clash, a chip where no complete board holds it), found
    // in well under a millisecond without a search; nullopt when it does not
    // follow.  A Solved answer carries its completion and moves like the
    // solver's, checked.
    std::optional<SolveResult> Recall(int neighbourhood, const TBoard& board, const TStock& stock);
    // Keeps a solver's answer for the position; Unknown answers are not kept.
    void Remember(int neighbourhood, const TBoard& board, const TStock& stock, const SolveResult& result);
    // Recall; otherwise the latest completion repaired around the chips it
    // does not hold (a search of a few milliseconds); otherwise SolvePosition.
    // What is found is remembered.
    SolveResult Solve(int neighbourhood, const TBoard& board, const TStock& stock, const SolveLimits& limits = {});
    // Forgets everything, for a new game.
    void Clear();

    // Bounds on what is kept; the oldest goes first.
    static constexpr std::size_t KeptAnswers = 4096;
    static constexpr std::size_t KeptDeadPositions = 256;
    static constexpr std::size_t KeptCompletions = 8;

private:
    using Key = PositionKey;
    using KeyHash = PositionKeyHash;
    struct Answer {
        SolveStatus status = SolveStatus::Unknown;
        TBoard completed{};
    };

    std::optional<SolveResult> Repair(int type, const TBoard& board, const TStock& stock, const SolveLimits& limits);
    void Keep(const Key& key, const Answer& answer);
    void KeepDead(const Key& key);
    void KeepCompletion(int type, const TBoard& completed);

    std::mutex mutex_;
    std::unordered_map<Key, Answer, KeyHash> answers_;
    std::deque<Key> answerOrder_;
    std::deque<Key> dead_;  // no one adds chips to another; newest first
    struct Completion {
        int type;
        TBoard board;
    };
    std::deque<Completion> completions_;  // newest first
};

}  // namespace kvadrilon
