// The chips that no complete board holds on a given cell, per neighbourhood
// type: a position without NeutralCells that lays one of them there is dead,
// and no search needs to try one there.  The table was worked out once by
// this program's own solver (scripts/generate-verdict-tables), one chip and
// cell for each class of the board's and the chips' symmetries, and is
// compiled in (dead_placements_table.cpp, generated).
#pragma once

#include <array>

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

// Per cell index, the chips that cannot lie there; for any type other than 6
// or 8, those of type 4.
const std::array<TChipSet, 64>& DeadPlacements(NeighbourhoodType type);

}  // namespace kvadrilon
