/*
 * Checks a finished board against the position it came from, without relying on how it was found.
 * The first pass over the cells settles what each may hold; the second compares neighbours and can
 * take ChipIndex of what is not neutral only because the first has passed.
 */
#include "solver/completion_check.h"

#include "model/relations.h"
#include "model/rules.h"
#include "solver/completion_task.h"

namespace kvadrilon {

bool IsCompletion(int type, const TBoard& board, const TStock& stock, const TBoard& completed) {
    // The board array has a border ring around the 8 by 8 cells, which must stay zero.
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            if ((a == 0 || a == 9 || b == 0 || b == 9) && completed[a][b] != 0) return false;
    const TChipSet free = FreeChips(stock);
    TChipSet laid = 0;
    for (int c = 0; c < 64; ++c) {
        const std::int32_t before = Cell(board, CellX(c), CellY(c)), after = Cell(completed, CellX(c), CellY(c));
        if (before != 0 && after != before) return false;
        if (after == NeutralCell) continue;
        // A cell left empty fails here too.
        if (!IsChipCode(after)) return false;
        const int chip = ChipIndex(after);
        if (Contains(laid, chip)) return false;
        // Only newly laid chips must come from the stock; those of the position are no longer
        // free.
        if (before == 0 && !Contains(free, chip)) return false;
        laid |= ChipSetOf(chip);
    }
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(completed, CellX(c), CellY(c));
        if (v == NeutralCell) continue;
        int around[8];
        const int n = BoardNeighbours(type, c, around);
        for (int k = 0; k < n; ++k) {
            const std::int32_t w = Cell(completed, CellX(around[k]), CellY(around[k]));
            if (w != NeutralCell && !Contains(CompatibleWith(ChipIndex(v)), ChipIndex(w))) return false;
        }
    }
    return true;
}

}  // namespace kvadrilon
