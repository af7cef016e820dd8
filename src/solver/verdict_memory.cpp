/*
 * Answers a position from earlier results where they suffice and searches only where they do not.
 * Solve is the whole path: Known reads the exact verdict and then asks Recall, Repair reworks the
 * newest completion of the same type, and a full search comes last. Proven answers go back through
 * Remember into the four stores that the next call reads. The mutex is not recursive, so no method
 * that locks it may be called while it is held, whereas the Keep helpers rely on Remember holding
 * it. Repairs and searches run outside the lock.
 */
#include "solver/verdict_memory.h"

#include <algorithm>
#include <chrono>

#include "model/neighbourhood.h"
#include "solver/board_repair.h"
#include "solver/complete_boards.h"
#include "solver/completion_check.h"
#include "solver/completion_task.h"
#include "solver/dead_placements.h"
#include "solver/move_order.h"

namespace kvadrilon {

namespace {

using Clock = std::chrono::steady_clock;

// Whether the position holds every chip of the dead one where it lies, more
// chips besides, and the same NeutralCells: each of its completions would
// complete the dead one too.
bool AddsChipsTo(const std::array<std::int16_t, 65>& position, const std::array<std::int16_t, 65>& dead) {
    if (position[64] != dead[64]) return false;
    for (int c = 0; c < 64; ++c) {
        // A cell empty in the dead position may be empty or hold a chip here, but not a
        // NeutralCell, which would no longer need filling. With 111 on cell 0 of the dead position
        // and the rest empty, a position with 111 there and 234 on cell 9 matches; with 777 on
        // cell 9 it does not. An identical position matches too.
        if (dead[c] == 0 ? position[c] == NeutralCell : position[c] != dead[c]) return false;
    }
    return true;
}

// Whether the completed board keeps the position's chips and NeutralCells
// and puts a chip on each of its empty cells.
bool Fits(const TBoard& board, const TBoard& completed) {
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(board, CellX(c), CellY(c)), w = Cell(completed, CellX(c), CellY(c));
        // A NeutralCell is compared like a chip, so a completion with a chip in its place does not
        // fit.
        if (v == 0 ? !IsChipCode(w) : v != w) return false;
    }
    return true;
}

SolveResult Solved(NeighbourhoodType type, const TBoard& board, const TBoard& completed) {
    SolveResult result;
    result.status = SolveStatus::Solved;
    result.board = completed;
    // Only boards are kept in the stores; the moves depend on which chips already lie, so they are
    // worked out anew for each position.
    result.moves = CompletionMoves(type, board, completed);
    return result;
}

SolveResult Dead() {
    SolveResult result;
    result.status = SolveStatus::Impossible;
    return result;
}

}  // namespace

SolveResult SolveResultOf(const KnownVerdict& known) {
    SolveResult result;
    if (known.Status == SolveStatus::Impossible) {
        result.status = SolveStatus::Impossible;
    } else if (known.Status == SolveStatus::Solved && known.Completed) {
        result.status = SolveStatus::Solved;
        result.board = *known.Completed;
        result.moves = known.Moves;
    }
    return result;
}

std::optional<KnownVerdict> VerdictMemory::Known(NeighbourhoodType neighbourhood, const TBoard& board,
                                                 const TStock& stock) {
    KnownVerdict known;
    {
        // The lock ends with this block because Recall takes it again.
        const std::lock_guard lock(mutex_);
        if (const auto found = proven_.find(PositionKeyOf(neighbourhood, board)); found != proven_.end())
            known.Status = found->second;
    }
    // A dead position needs nothing more. A Solved verdict goes on to Recall for a completion to
    // show, and stays Solved without one if Recall finds nothing.
    if (known.Status == SolveStatus::Impossible) return known;
    if (const std::optional<SolveResult> recalled = Recall(neighbourhood, board, stock)) {
        known.Status = recalled->status;
        if (recalled->status == SolveStatus::Solved) {
            known.Completed = recalled->board;
            known.Moves = recalled->moves;
        }
    }
    if (known.Status == SolveStatus::Unknown) return std::nullopt;
    return known;
}

std::optional<SolveStatus> VerdictMemory::Lookup(NeighbourhoodType neighbourhood, const Cells& cells) const {
    const std::lock_guard lock(mutex_);
    const auto found = proven_.find(PositionKeyOf(neighbourhood, cells));
    if (found == proven_.end()) return std::nullopt;
    return found->second;
}

bool VerdictMemory::AnySolved() const {
    const std::lock_guard lock(mutex_);
    // KeepProven keeps this count in step with the stored verdicts, so no scan of the table is
    // needed.
    return solved_ > 0;
}

std::optional<SolveResult> VerdictMemory::Recall(NeighbourhoodType neighbourhood, const TBoard& board,
                                                 const TStock& stock) {
    const NeighbourhoodType type = neighbourhood;
    // Only positions that keep the rules are answered, as by the solver.
    if (CheckPosition(board, stock)) return std::nullopt;
    const Key key = PositionKeyOf(type, board);
    {
        const std::lock_guard lock(mutex_);
        if (const auto known = answers_.find(key); known != answers_.end()) {
            if (known->second.status == SolveStatus::Impossible) return Dead();
            // The key holds the cells and the type but not the stock, so the kept board is checked
            // against the stock given now. If it fails, the looser checks below still get their
            // turn.
            if (IsCompletion(type, board, stock, known->second.completed))
                return Solved(type, board, known->second.completed);
        }
        for (const Key& dead : dead_)
            if (AddsChipsTo(key, dead)) return Dead();
        for (const Completion& c : completions_)
            if (c.type == type && Fits(board, c.board) && IsCompletion(type, board, stock, c.board))
                return Solved(type, board, c.board);
    }
    // What the position shows by itself: chips that clash or lack partners,
    // a chip where no complete board holds it, a cell that no chip fits.
    const CompletionTask task = MakeCompletionTask(type, board, stock, &DeadPlacements(type));
    if (task.Dead()) return Dead();
    for (const TChipSet domain : task.domains)
        if (domain == 0) return Dead();
    return std::nullopt;
}

std::optional<SolveResult> VerdictMemory::Repair(NeighbourhoodType type, const TBoard& board, const TStock& stock,
                                                 const SolveLimits& limits) {
    // The board is copied so that the lock can be dropped before the repair, which ends in
    // Remember locking again.
    std::optional<TBoard> latest;
    {
        const std::lock_guard lock(mutex_);
        for (const Completion& c : completions_)
            if (c.type == type) {
                latest = c.board;
                break;
            }
    }
    if (!latest) return std::nullopt;
    // The latest completion opened around the chips it does not hold where
    // they lie: a small search when the position moved only a little from it.
    const CompletionTask task =
        MakeCompletionTask(type, board, stock, limits.verdictTables ? &DeadPlacements(type) : nullptr);
    // A nullopt here or below means only that the repair gave no answer; Solve then turns to the
    // full search.
    if (task.Dead()) return std::nullopt;
    ChipLayout layout;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(*latest, CellX(c), CellY(c));
        // -1 marks a cell where the latest completion has no chip, such as a NeutralCell.
        layout[c] = static_cast<std::int8_t>(IsChipCode(v) ? ChipIndex(v) : -1);
    }
    SearchDeadline deadline;
    deadline.stop = limits.stop;
    const std::vector<int> chips = RepairBoard(task, stock, layout, deadline);
    if (chips.empty()) return std::nullopt;
    // Starts from the position itself, so its chips and NeutralCells stay put; chips[o] belongs to
    // openCells[o].
    TBoard completed = board;
    for (std::size_t o = 0; o < task.openCells.size(); ++o)
        Cell(completed, CellX(task.openCells[o]), CellY(task.openCells[o])) = ChipCode(chips[o]);
    if (!IsCompletion(type, board, stock, completed)) return std::nullopt;
    SolveResult result = Solved(type, board, completed);
    Remember(type, board, stock, result);
    return result;
}

void VerdictMemory::Remember(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock,
                             const SolveResult& result) {
    const NeighbourhoodType type = neighbourhood;
    if (result.status == SolveStatus::Unknown) return;
    // An unconfirmed completion is dropped before any store is touched, so it leaves no Solved
    // verdict either.
    if (result.status == SolveStatus::Solved && !IsCompletion(type, board, stock, result.board)) return;
    const Key key = PositionKeyOf(type, board);
    // Held to the end, so that other threads see the four stores change together.
    const std::lock_guard lock(mutex_);
    KeepProven(key, result.status);
    // What follows for other positions is drawn only from sound ones.
    if (CheckPosition(board, stock)) return;
    Keep(key, Answer{result.status, result.board});
    if (result.status == SolveStatus::Impossible) KeepDead(key);
    else KeepCompletion(type, result.board);
}

SolveResult VerdictMemory::Solve(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock,
                                 const SolveLimits& limits, const PositionSearch& search) {
    const auto start = Clock::now();
    std::optional<SolveResult> answer;
    // A Solved verdict without a completion does not count as an answer here, since the caller
    // needs a board and moves; the position is then repaired or searched again.
    if (const std::optional<KnownVerdict> known = Known(neighbourhood, board, stock);
        known && (known->Status == SolveStatus::Impossible || known->Completed)) {
        answer = SolveResultOf(*known);
        // Kept for this very position too, so that the way back finds it
        // proven whichever check answered first.
        Remember(neighbourhood, board, stock, *answer);
    }
    // Repair is itself a small search, so a time limit of 0 skips it, as does a search supplied by
    // the caller. Positions that break the rules are left to the search to report.
    if (!answer && !search && !CheckPosition(board, stock) && limits.timeLimitSeconds != 0)
        answer = Repair(neighbourhood, board, stock, limits);
    if (answer) {
        // Remembered and repaired answers are timed here; a search result keeps the time it came
        // with.
        answer->nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
        return *answer;
    }
    SolveResult result =
        search ? search(neighbourhood, board, stock, limits) : SolvePosition(neighbourhood, board, stock, limits);
    Remember(neighbourhood, board, stock, result);
    return result;
}

void VerdictMemory::Clear() {
    const std::lock_guard lock(mutex_);
    proven_.clear();
    provenOrder_.clear();
    solved_ = 0;
    answers_.clear();
    answerOrder_.clear();
    dead_.clear();
    completions_.clear();
}

void VerdictMemory::KeepProven(const Key& key, SolveStatus status) {
    // A verdict seen again keeps its old place in the queue, so age counts from the first proof.
    // Each key is queued exactly once, which is why the lookup of the oldest below must succeed.
    if (!proven_.try_emplace(key, status).second) return;  // a position has one verdict under a type
    if (status == SolveStatus::Solved) ++solved_;
    provenOrder_.push_back(key);
    // At most one key is added per call, so removing one is enough: the 65537th verdict pushes out
    // the first. The count of Solved verdicts must drop with it, or AnySolved would stay true
    // after the last one has gone.
    if (provenOrder_.size() > KeptVerdicts) {
        const auto oldest = proven_.find(provenOrder_.front());
        if (oldest->second == SolveStatus::Solved) --solved_;
        proven_.erase(oldest);
        provenOrder_.pop_front();
    }
}

void VerdictMemory::Keep(const Key& key, const Answer& answer) {
    // Only a new key is queued. Queuing a replaced answer again would let the older entry in the
    // queue erase it early.
    if (answers_.insert_or_assign(key, answer).second) answerOrder_.push_back(key);
    while (answerOrder_.size() > KeptAnswers) {
        answers_.erase(answerOrder_.front());
        answerOrder_.pop_front();
    }
}

void VerdictMemory::KeepDead(const Key& key) {
    // If a kept dead position already covers this one, storing it would add nothing. Otherwise the
    // kept ones that it covers go: with chips A and B kept as dead, proving A alone dead replaces
    // them.
    for (const Key& dead : dead_)
        if (AddsChipsTo(key, dead)) return;
    // A smaller dead position answers for every one that adds chips to it.
    std::erase_if(dead_, [&](const Key& dead) { return AddsChipsTo(dead, key); });
    dead_.push_front(key);
    if (dead_.size() > KeptDeadPositions) dead_.pop_back();
}

void VerdictMemory::KeepCompletion(NeighbourhoodType type, const TBoard& completed) {
    // Removing an equal board first moves a repeated completion to the front, where Repair looks
    // first, instead of letting it fill two of the eight places. All types share those places.
    std::erase_if(completions_, [&](const Completion& c) { return c.type == type && c.board == completed; });
    completions_.push_front(Completion{type, completed});
    if (completions_.size() > KeptCompletions) completions_.pop_back();
}

}  // namespace kvadrilon
