/*
 * Compares the completed board with the position cell by cell, requiring an empty border and
 * unchanged laid cells, and leaves the fitting of neighbours to IsFullAndFitting.
 */
#include "solver/completion_check.h"

#include "model/full_board.h"

namespace kvadrilon {

bool IsCompletion(NeighbourhoodType type, const TBoard& board, const TStock& stock, const TBoard& completed) {
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            if ((a == 0 || a == 9 || b == 0 || b == 9) && completed[a][b] != 0) return false;
    // Read from the stock before the completion, so the chips newly laid still count as free.
    const TChipSet free = FreeChips(stock);
    for (int c = 0; c < 64; ++c) {
        const std::int32_t before = Cell(board, CellX(c), CellY(c)), after = Cell(completed, CellX(c), CellY(c));
        if (before != 0 && after != before) return false;
        if (before == 0 && after != NeutralCell && !(IsChipCode(after) && Contains(free, ChipIndex(after))))
            return false;
    }
    return IsFullAndFitting(type, completed);
}

}  // namespace kvadrilon
