// Whether a board is finished: the one test behind a completed game, a
// solver's answer and a puzzle's complete board.
#pragma once

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

// Every playable cell holds a chip or a NeutralCell, no chip lies twice, and
// every pair of neighbouring chips of the type fits.  The border is not read.
bool IsFullAndFitting(NeighbourhoodType type, const TBoard& board);

}  // namespace kvadrilon
