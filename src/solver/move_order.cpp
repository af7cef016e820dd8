/*
 * Replays a completion one chip at a time, scanning all 64 cells again after each chip, because a
 * laid chip raises the counts of its neighbours.
 */
#include "solver/move_order.h"

#include "solver/completion_task.h"

namespace kvadrilon {

std::vector<SolveMove> CompletionMoves(NeighbourhoodType type, const TBoard& board, const TBoard& completed) {
    TBoard laid = board;
    std::vector<SolveMove> moves;
    for (;;) {
        int best = -1, bestCount = -1;
        for (int c = 0; c < 64; ++c) {
            if (Cell(laid, CellX(c), CellY(c)) != 0 || !IsChipCode(Cell(completed, CellX(c), CellY(c)))) continue;
            int around[8], count = 0;
            const int n = BoardNeighbours(type, c, around);
            for (int k = 0; k < n; ++k) count += IsChipCode(Cell(laid, CellX(around[k]), CellY(around[k])));
            // Starting at -1 lets a cell with no laid neighbour win on an empty board. Counts of
            // 2, 3 and 3 at cells 5, 9 and 20 choose cell 9.
            if (count > bestCount) best = c, bestCount = count;
        }
        if (best < 0) return moves;
        const std::int32_t chip = Cell(completed, CellX(best), CellY(best));
        Cell(laid, CellX(best), CellY(best)) = chip;
        moves.push_back({best, chip});
    }
}

}  // namespace kvadrilon
