/*
 * Decides in two passes whether a board is finished. The first turns away empty cells, foreign
 * values and repeated chips, so the second can index the compatibility table with every remaining
 * value that is not a NeutralCell.
 */
#include "model/full_board.h"

#include <bit>

#include "model/relations.h"

namespace kvadrilon {

bool IsFullAndFitting(NeighbourhoodType type, const TBoard& board) {
    TChipSet laid = 0;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        if (v == NeutralCell) continue;
        // An empty cell fails here as well, since 0 is no chip code.
        if (!IsChipCode(v) || Contains(laid, ChipIndex(v))) return false;
        laid |= ChipSetOf(ChipIndex(v));
    }
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        if (v == NeutralCell) continue;
        for (TCellSet around = NeighbourCells(type, c); around != 0; around &= around - 1) {
            const int q = std::countr_zero(around);
            const std::int32_t w = Cell(board, CellX(q), CellY(q));
            if (w != NeutralCell && !Contains(CompatibleWith(ChipIndex(v)), ChipIndex(w))) return false;
        }
    }
    return true;
}

}  // namespace kvadrilon
