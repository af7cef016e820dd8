// A move as a value, and the one place where the board and the stock change.
//
// Every change of a position in the game (a move, a removal, a hint placement,
// a step of an evaluated chain, a new game, a load) is a sequence of LayMove
// and LiftMove, and every question "may this chip go there" is CheckMove, so
// the history, the replay and the checks all see the same thing.
#pragma once

#include <array>
#include <cstdint>

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

struct TMove {
    std::int32_t Cell = 0;  // cell index (CellIndex), 0..63
    std::int32_t Chip = 0;  // the code laid or lifted: a chip code, or NeutralCell
};

// Why a chip may not be laid on a cell, checked in this order.
enum class MoveCheck {
    Fits,
    CellOccupied,  // the cell is not exactly 0 (a chip or a NeutralCell lies there)
    ChipNotFree,   // the chip's stock entry does not hold its code
    DoesNotFit,    // a chip on a neighbouring cell of the type is not compatible
};

// Whether the move's chip may be laid on its cell under the rule of the
// neighbourhood type.  A move that is no chip on no board cell never fits.
MoveCheck CheckMove(NeighbourhoodType type, const TBoard& board, const TStock& stock, TMove move);

// Lays the move as it stands, without a check: the cell takes the code and,
// for a chip, its stock entry becomes UsedChip.  A NeutralCell blocks the cell
// and takes nothing from the stock.
void LayMove(TBoard& board, TStock& stock, TMove move);

// Takes back whatever lies on the cell: a chip returns to its stock entry, a
// NeutralCell or any other value just leaves.  Returns what was lifted (Chip 0
// for an empty cell, which changes nothing).
TMove LiftMove(TBoard& board, TStock& stock, std::int32_t cell);

// Brings the 64 playable cells (cell-index order) to `cells`: every cell that
// differs is lifted first, then what `cells` holds there is laid, so a chip
// that moves from one cell to another is free when it is laid.  The stock
// follows the chips; for a position that keeps the invariants it ends exactly
// as that position's stock.
void MoveToCells(TBoard& board, TStock& stock, const std::array<std::int32_t, 64>& cells);

}  // namespace kvadrilon
