/*
 * Runs through border, cell values, stock entries and then the match between chips and stock,
 * returning at the first fault. The order carries weight: the last loops rely on cells and entries
 * already known to hold permitted values.
 */
#include "model/position_check.h"

namespace kvadrilon {

PositionFault CheckPosition(const TBoard& board, const TStock& stock) {
    PositionFault f;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            if ((a == 0 || a == 9 || b == 0 || b == 9) && board[a][b] != 0) {
                f.kind = PositionFault::Kind::BorderNotEmpty;
                // For the border this is a position in the 10 by 10 board, not a cell index: entry
                // [9][3] gives 93.
                f.cell = 10 * a + b;
                f.value = board[a][b];
                return f;
            }
    for (int i = 0; i < 64; ++i) {
        const std::int32_t v = Cell(board, CellX(i), CellY(i));
        if (v != 0 && v != NeutralCell && !IsChipCode(v)) {
            f.kind = PositionFault::Kind::BadCellValue;
            f.cell = i;
            f.value = v;
            return f;
        }
    }
    for (int i = 0; i < 64; ++i)
        if (stock[i] != ChipCode(i) && stock[i] != UsedChip) {
            f.kind = PositionFault::Kind::BadStockEntry;
            f.chip = i;
            f.value = stock[i];
            return f;
        }
    // The first cell found for each chip, -1 while there is none.
    std::int32_t cellOf[64];
    for (auto& c : cellOf) c = -1;
    for (int i = 0; i < 64; ++i) {
        const std::int32_t v = Cell(board, CellX(i), CellY(i));
        if (!IsChipCode(v)) continue;
        const std::int32_t k = ChipIndex(v);
        if (cellOf[k] >= 0) {
            f.kind = PositionFault::Kind::ChipOnTwoCells;
            f.chip = k;
            f.cell = i;
            f.otherCell = cellOf[k];
            return f;
        }
        cellOf[k] = i;
        // Tested at the chip's first cell, so a chip that is free in the stock yet lies on two
        // cells is reported as FreeChipOnBoard, not ChipOnTwoCells.
        if (stock[k] != UsedChip) {
            f.kind = PositionFault::Kind::FreeChipOnBoard;
            f.chip = k;
            f.cell = i;
            return f;
        }
    }
    // Only chips were entered in cellOf, so a NeutralCell never accounts for a used stock entry.
    for (int k = 0; k < 64; ++k)
        if (stock[k] == UsedChip && cellOf[k] < 0) {
            f.kind = PositionFault::Kind::UsedChipNowhere;
            f.chip = k;
            return f;
        }
    return f;
}

}  // namespace kvadrilon
