// A complete board for a puzzle, drawn from the puzzle's own random numbers:
// a seed board, turned by a symmetry of the board that keeps the
// neighbourhood and by one of the chips that keeps the rule, then stirred by
// laying small windows of it anew.  Nothing here asks the solver, so the
// board depends on the draws alone.
#pragma once

#include <array>
#include <cstdint>

#include "model/chip_symmetries.h"
#include "model/neighbourhood.h"
#include "puzzle/puzzle_random.h"

namespace kvadrilon {

// Chip codes (or NeutralCell) by cell index.
using CellCodes = std::array<std::int32_t, 64>;

// The board is turned by one of the type's board symmetries
// (BoardSymmetryCount, TurnCell).
// The chips are turned by one of the chip symmetries (TurnChipCode).

// The chip on the cell fits every chip on its neighbours of the type.
bool FitsNeighbours(NeighbourhoodType type, const CellCodes& cells, int cell);
// Every pair of neighbours of the type fits and every chip lies once.
bool IsCompleteBoard(NeighbourhoodType type, const CellCodes& cells);

CellCodes MakeCompleteBoard(NeighbourhoodType type, PuzzleRandom& random);

}  // namespace kvadrilon
