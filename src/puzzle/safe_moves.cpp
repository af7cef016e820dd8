#include "puzzle/safe_moves.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "solver/solve_position.h"

namespace kvadrilon {

namespace {

// The most threads that prove moves, each running the solver's own searchers,
// which leave most cores idle.
constexpr unsigned ProvingThreads = 4;

// Whether a known completion, or the same with the move's chip swapped in,
// completes the position after the move.  The chip comes from another open
// cell (which takes the chip it displaces) or, with 777 cells on the board,
// from the chips the completion leaves over.
bool KnownCompletes(int type, const TBoard& board, CellCodes known, TMove move) {
    if (known[move.Cell] == move.Chip) return true;
    const auto from = std::find(known.begin(), known.end(), move.Chip);
    const std::int32_t displaced = known[move.Cell];
    known[move.Cell] = move.Chip;
    if (from == known.end()) return FitsNeighbours(type, known, move.Cell);
    const int other = static_cast<int>(from - known.begin());
    if (Cell(board, CellX(other), CellY(other)) != 0) return false;
    known[other] = displaced;
    return FitsNeighbours(type, known, move.Cell) && FitsNeighbours(type, known, other);
}

CellCodes CellsOf(const TBoard& board) {
    CellCodes cells;
    for (int c = 0; c < 64; ++c) cells[c] = Cell(board, CellX(c), CellY(c));
    return cells;
}

}  // namespace

SafeMoveCount CountSafeMoves(int type, const TBoard& board, const TStock& stock, const CellCodes& completion,
                             const std::vector<TMove>& moves,
                             const std::function<bool(int safe, int unsafe)>& settled) {
    std::mutex mutex;  // guards known and count
    std::vector<CellCodes> known{completion};
    SafeMoveCount count;
    std::atomic<bool> stop{false};
    // Every completion found proves every later move it agrees with.
    const auto proven = [&](TMove move) {
        const std::lock_guard lock(mutex);
        return std::any_of(known.begin(), known.end(),
                           [&](const CellCodes& cells) { return KnownCompletes(type, board, cells, move); });
    };
    const auto answer = [&](bool safe, const CellCodes* found) {
        const std::lock_guard lock(mutex);
        if (stop.load()) return;
        ++(safe ? count.safe : count.unsafe);
        if (found) known.push_back(*found);
        if (settled && settled(count.safe, count.unsafe)) stop = true;
    };
    std::atomic<std::size_t> next{0};
    const auto prove = [&] {
        SolveLimits limits;
        limits.stop = &stop;
        for (std::size_t k; !stop.load() && (k = next.fetch_add(1)) < moves.size();) {
            if (proven(moves[k])) {
                answer(true, nullptr);
                continue;
            }
            TBoard after = board;
            TStock afterStock = stock;
            LayMove(after, afterStock, moves[k]);
            const SolveResult solved = SolvePosition(type, after, afterStock, limits);
            // Unknown only when stopped, and then the count is over.
            if (solved.status == SolveStatus::Unknown) continue;
            const CellCodes found = CellsOf(solved.board);
            answer(solved.status == SolveStatus::Solved, solved.status == SolveStatus::Solved ? &found : nullptr);
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < std::min(cores, ProvingThreads); ++t) helpers.emplace_back(prove);
    prove();
    for (std::thread& helper : helpers) helper.join();
    count.complete = count.safe + count.unsafe == static_cast<int>(moves.size());
    return count;
}

}  // namespace kvadrilon
