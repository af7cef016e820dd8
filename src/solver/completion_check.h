// Whether a board completes a position: every chip and NeutralCell of the
// position stays, every empty cell holds a free chip, no chip lies twice, and
// every pair of neighbouring chips fits.  Every Solved answer passes it.
#pragma once

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

bool IsCompletion(NeighbourhoodType type, const TBoard& board, const TStock& stock, const TBoard& completed);

}  // namespace kvadrilon
