// What the solver has already proven in one game, so that most moves need no
// new search: a position that only adds chips to a dead one is dead, one that
// the last completions still fit (or fit after a small repair) is solvable,
// and every position answered before, as undo and redo bring it back, has its
// answer at once.  It keeps too the verdict of every position proven, by
// which the game's history names its latest completable position.  Safe to
// share between the interface thread and the workers that add to it.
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

#include "solver/position_key.h"
#include "solver/solve_position.h"

namespace kvadrilon {

// The solver's search of a position; tests put one of their own in its place.
using PositionSearch = std::function<SolveResult(NeighbourhoodType, const TBoard&, const TStock&, const SolveLimits&)>;

// A verdict known without a search.  A completable position carries a
// completion when one of the completions kept fits it.
struct KnownVerdict {
    SolveStatus Status = SolveStatus::Unknown;
    std::optional<TBoard> Completed;
    std::vector<SolveMove> Moves;  // from the position to Completed
};

// The known verdict as the solver's answer: unknown for a completable
// position that no completion kept fits.
SolveResult SolveResultOf(const KnownVerdict& known);

class VerdictMemory {
public:
    // The 64 playable cells by cell index.
    using Cells = std::array<std::int32_t, 64>;

    // The answer that follows from what is remembered or from the position
    // alone (chips that clash, a chip where no complete board holds it), found
    // in well under a millisecond without a search; nullopt when it does not
    // follow.  A Solved answer carries its completion and moves like the
    // solver's, checked.
    std::optional<SolveResult> Recall(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock);
    // The verdict proven for exactly this position, else Recall's answer.
    std::optional<KnownVerdict> Known(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock);
    // The verdict proven for exactly these cells under the type, if any.
    std::optional<SolveStatus> Lookup(NeighbourhoodType neighbourhood, const Cells& cells) const;
    // Whether any position is proven completable: the history need not be
    // searched for one otherwise.
    bool AnySolved() const;
    // Keeps a solver's answer for the position; Unknown answers are not kept,
    // nor a completion that the completion checker does not confirm.
    void Remember(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock, const SolveResult& result);
    // What is known (a dead position, or a completion that fits), kept for
    // this very position too; otherwise the search when one is given, or the
    // latest completion repaired around the chips it does not hold (a search
    // of a few milliseconds), or SolvePosition.  What is found is remembered.
    SolveResult Solve(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock,
                      const SolveLimits& limits = {}, const PositionSearch& search = {});
    // Forgets everything, for a new game.
    void Clear();

    // Bounds on what is kept; the oldest goes first.
    static constexpr std::size_t KeptVerdicts = 1 << 16;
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

    std::optional<SolveResult> Repair(NeighbourhoodType type, const TBoard& board, const TStock& stock,
                                      const SolveLimits& limits);
    void KeepProven(const Key& key, SolveStatus status);
    void Keep(const Key& key, const Answer& answer);
    void KeepDead(const Key& key);
    void KeepCompletion(NeighbourhoodType type, const TBoard& completed);

    mutable std::mutex mutex_;
    // The verdict of every position proven, the first one it was given.
    std::unordered_map<Key, SolveStatus, KeyHash> proven_;
    std::deque<Key> provenOrder_;
    std::size_t solved_ = 0;  // the proven verdicts that are Solved
    std::unordered_map<Key, Answer, KeyHash> answers_;
    std::deque<Key> answerOrder_;
    std::deque<Key> dead_;  // no one adds chips to another; newest first
    struct Completion {
        NeighbourhoodType type;
        TBoard board;
    };
    std::deque<Completion> completions_;  // newest first
};

}  // namespace kvadrilon
