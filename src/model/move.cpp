/*
 * Checks, lays and lifts moves, changing the board and the stock together. CheckMove only reads;
 * LayMove and LiftMove write without asking the rule, and MoveToCells is built from those two.
 */
#include "model/move.h"

#include "model/rules.h"

namespace kvadrilon {

namespace {

bool IsBoardCell(std::int32_t cell) { return cell >= 0 && cell < 64; }

}  // namespace

MoveCheck CheckMove(NeighbourhoodType type, const TBoard& board, const TStock& stock, TMove move) {
    if (!IsBoardCell(move.Cell)) return MoveCheck::CellOccupied;
    const int x = CellX(move.Cell), y = CellY(move.Cell);
    if (Cell(board, x, y) != 0) return MoveCheck::CellOccupied;
    // IsChipCode has to come first: for NeutralCell, ChipIndex gives 6 * 16 + 6 * 4 + 6 = 126,
    // past the 64 stock entries.
    if (!IsChipCode(move.Chip) || stock[ChipIndex(move.Chip)] != move.Chip) return MoveCheck::ChipNotFree;
    if (!Contains(CandidateChips(type, stock, board, x, y), ChipIndex(move.Chip))) return MoveCheck::DoesNotFit;
    return MoveCheck::Fits;
}

void LayMove(TBoard& board, TStock& stock, TMove move) {
    if (!IsBoardCell(move.Cell)) return;
    Cell(board, CellX(move.Cell), CellY(move.Cell)) = move.Chip;
    if (IsChipCode(move.Chip)) stock[ChipIndex(move.Chip)] = UsedChip;
}

TMove LiftMove(TBoard& board, TStock& stock, std::int32_t cell) {
    if (!IsBoardCell(cell)) return {cell, 0};
    std::int32_t& entry = Cell(board, CellX(cell), CellY(cell));
    const TMove lifted{cell, entry};
    // The entry is a reference into the board, so its code goes back to the stock before the cell
    // is cleared.
    if (IsChipCode(entry)) stock[ChipIndex(entry)] = entry;
    entry = 0;
    return lifted;
}

void MoveToCells(TBoard& board, TStock& stock, const std::array<std::int32_t, 64>& cells) {
    std::array<bool, 64> differs{};
    for (int q = 0; q < 64; ++q) {
        // Remembered for the second loop, which could not tell a lifted cell from one that was
        // empty before.
        differs[q] = Cell(board, CellX(q), CellY(q)) != cells[q];
        if (differs[q]) LiftMove(board, stock, q);
    }
    for (int q = 0; q < 64; ++q)
        if (differs[q] && cells[q] != 0) LayMove(board, stock, {q, cells[q]});
}

}  // namespace kvadrilon
