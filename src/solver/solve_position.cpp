#include "solver/solve_position.h"

#include <bit>
#include <new>
#include <system_error>

#include "model/relations.h"
#include "model/rules.h"
#include "solver/board_repair.h"
#include "solver/complete_boards.h"
#include "solver/completion_check.h"
#include "solver/completion_formula.h"
#include "solver/completion_task.h"
#include "solver/dead_placements.h"
#include "solver/move_order.h"
#include "solver/searcher_rounds.h"

namespace kvadrilon {

namespace {

using Clock = std::chrono::steady_clock;

// Up to this many chips on the board, a repaired kept board is tried first.
constexpr int RepairedChips = 12;

TBoard Completed(const CompletionTask& task, const std::vector<int>& chips) {
    TBoard completed = task.board;
    for (std::size_t o = 0; o < task.openCells.size(); ++o) {
        const int c = task.openCells[o];
        Cell(completed, CellX(c), CellY(c)) = chips[o] >= 0 ? ChipCode(chips[o]) : 0;
    }
    return completed;
}

// A completion is handed out only after its check, so a fault in the search
// can cost an answer but never give a wrong one.
bool Accept(const CompletionTask& task, const TStock& stock, const std::vector<int>& chips, SolveResult& result) {
    const TBoard completed = Completed(task, chips);
    if (!IsCompletion(task.type, task.board, stock, completed)) return false;
    result.status = SolveStatus::Solved;
    result.board = completed;
    result.moves = CompletionMoves(task.type, task.board, completed);
    return true;
}

SolveResult Solve(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock, const SolveLimits& limits,
                  Clock::time_point start) {
    SolveResult result;

    result.fault = CheckPosition(board, stock);
    if (result.fault) return result;
    SearchDeadline deadline;
    deadline.stop = limits.stop;
    if (limits.clock) deadline.clock = limits.clock;
    if (limits.timeLimitSeconds >= 0) {
        deadline.bounded = true;
        deadline.at = start + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(std::min(limits.timeLimitSeconds, 1e9)));
    }
    if (limits.timeLimitSeconds == 0 || deadline.Passed()) return result;

    const CompletionTask task = MakeCompletionTask(neighbourhood, board, stock,
                                                   limits.verdictTables ? &DeadPlacements(neighbourhood) : nullptr);
    if (task.Dead()) {
        result.status = SolveStatus::Impossible;
        return result;
    }
    for (const TChipSet domain : task.domains)
        if (domain == 0) {
            result.status = SolveStatus::Impossible;
            return result;
        }
    if (task.openCells.empty()) {
        result.status = SolveStatus::Solved;
        result.board = board;
        return result;
    }

    ChipLayout layout;
    if (limits.knownBoards && KnownCompletion(task, layout)) {
        std::vector<int> chips;
        for (const int c : task.openCells) chips.push_back(layout[c]);
        if (Accept(task, stock, chips, result)) return result;
    }

    // Few chips leave the whole search a large board; a kept board repaired
    // around them is far quicker when the position is alive.
    if (limits.knownBoards && ChipCount(task.freeChips) >= 64 - RepairedChips) {
        const std::vector<int> chips = RepairKnownBoards(task, stock, deadline);
        if (!chips.empty() && Accept(task, stock, chips, result)) return result;
        if (deadline.Passed()) return result;
    }

    const CompletionFormula formula(task);
    // The cells near the laid chips: most dead ends lie there, and are proven
    // there in a fraction of the time the whole board takes.
    std::vector<CompletionFormula> regionFormulas;
    TCellSet laid = 0, open = 0;
    for (int c = 0; c < 64; ++c) {
        if (IsChipCode(Cell(board, CellX(c), CellY(c)))) laid |= CellSetOf(c);
        if (Cell(board, CellX(c), CellY(c)) == 0) open |= CellSetOf(c);
    }
    regionFormulas.reserve(2);
    TCellSet region = laid;
    for (int reach = 1; reach <= 2 && laid != 0; ++reach) {
        TCellSet grown = region;
        for (TCellSet r = region; r != 0; r &= r - 1)
            grown |= NeighbourCells(NeighbourhoodType::Eight, std::countr_zero(r));
        region = grown;
        if ((open & ~region) == 0) break;
        regionFormulas.emplace_back(task, region);
    }
    std::vector<const CompletionFormula*> regions;
    for (const auto& f : regionFormulas) regions.push_back(&f);
    if (deadline.Passed()) return result;
    // Without the kept boards the searchers start from their own phases alone.
    std::vector<ChipLayout> guesses;
    if (limits.knownBoards) guesses = NearestKnownLayouts(task, SearcherCount - 1);
    const SearchersAnswer answer = RunSearchers(formula, regions, guesses, deadline);
    if (answer.status == SolveStatus::Solved) Accept(task, stock, answer.chips, result);
    else result.status = answer.status;
    return result;
}

}  // namespace

SolveResult SolvePosition(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock,
                          const SolveLimits& limits) {
    const auto start = limits.clock ? limits.clock() : Clock::now();
    SolveResult result;
    // Out of memory or threads the question stays open; the game goes on.
    try {
        result = Solve(neighbourhood, board, stock, limits, start);
    } catch (const std::bad_alloc&) {
        result = SolveResult{};
    } catch (const std::system_error&) {
        result = SolveResult{};
    }
    const auto end = limits.clock ? limits.clock() : Clock::now();
    result.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
    return result;
}

}  // namespace kvadrilon
