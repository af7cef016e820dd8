/*
 * Answers from proven verdicts first, then from the solver's memory, and searches only when
 * neither suffices. Verdicts are kept per type and exact cells, while the memory can also supply a
 * completion. Whatever a search proves is remembered for later calls. The mutex guards the verdict
 * map, its age queue and the solved count, and is not held during a search.
 */
#include "session/verdict_book.h"

#include <algorithm>

#include "solver/completion_check.h"

namespace kvadrilon {

std::optional<KnownVerdict> VerdictBook::Recall(int type, const TBoard& board, const TStock& stock) const {
    KnownVerdict known;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = verdicts_.find(PositionKeyOf(type, board)); found != verdicts_.end())
            known.Status = found->second;
    }
    // Impossible needs no completion; a solved verdict goes on to the memory, which may have a
    // board to go with it.
    if (known.Status == SolveStatus::Impossible) return known;
    if (const std::optional<SolveResult> recalled = memory_.Recall(type, board, stock)) {
        known.Status = recalled->status;
        if (recalled->status == SolveStatus::Solved) {
            known.Completed = recalled->board;
            known.Moves = recalled->moves;
        }
    }
    if (known.Status == SolveStatus::Unknown) return std::nullopt;
    return known;
}

std::optional<SolveStatus> VerdictBook::Lookup(int type, const Cells& cells) const {
    std::lock_guard lock(mutex_);
    const auto found = verdicts_.find(PositionKeyOf(type, cells));
    if (found == verdicts_.end()) return std::nullopt;
    return found->second;
}

bool VerdictBook::AnySolved() const {
    std::lock_guard lock(mutex_);
    return solved_ > 0;
}

void VerdictBook::Remember(int type, const TBoard& board, const TStock& stock, const SolveResult& result) {
    if (result.status == SolveStatus::Unknown) return;
    // Only an answer that the completion checker confirms is kept as solved.
    if (result.status == SolveStatus::Solved && !IsCompletion(type, board, stock, result.board)) return;
    memory_.Remember(type, board, stock, result);
    std::lock_guard lock(mutex_);
    const Key key = PositionKeyOf(type, board);
    // The map and the queue hold the same keys, each once. A repeated position returns below
    // without becoming younger, so eviction goes by first insertion.
    const auto [entry, added] = verdicts_.try_emplace(key, result.status);
    if (!added) return;  // a position has one verdict under a type
    if (result.status == SolveStatus::Solved) ++solved_;
    order_.push_back(key);
    // The 65537th key pushes out the front one, and the solved count must drop with it or
    // AnySolved would stay true too long.
    if (order_.size() > KeptVerdicts) {
        const auto oldest = verdicts_.find(order_.front());
        if (oldest->second == SolveStatus::Solved) --solved_;
        verdicts_.erase(oldest);
        order_.pop_front();
    }
}

SolveResult VerdictBook::Solve(int type, const TBoard& board, const TStock& stock, const SolveLimits& limits,
                               const PositionSearch& search) {
    if (const std::optional<KnownVerdict> known = Recall(type, board, stock)) {
        // A verdict of solved without a completed board is not enough here, since callers get the
        // board and moves, so the search runs.
        if (known->Status == SolveStatus::Impossible || known->Completed) {
            SolveResult result;
            result.status = known->Status;
            if (known->Completed) result.board = *known->Completed;
            result.moves = known->Moves;
            // Kept for this very position too, so that the way back finds
            // it proven whichever check answered first.
            Remember(type, board, stock, result);
            return result;
        }
    }
    SolveResult result = search ? search(type, board, stock, limits) : memory_.Solve(type, board, stock, limits);
    Remember(type, board, stock, result);
    return result;
}

}  // namespace kvadrilon
