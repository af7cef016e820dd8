// The order in which a completion is laid: always next to as many laid chips
// as possible, so that the moves grow from the chips already there and each
// one can be checked against its neighbours when it is laid.
#pragma once

#include <vector>

#include "solver/solve_position.h"

namespace kvadrilon {

// The moves that turn board into completed (which must complete it): each
// time the open cell with the most laid chips around it, the lowest cell
// index among equals.
std::vector<SolveMove> CompletionMoves(NeighbourhoodType type, const TBoard& board, const TBoard& completed);

}  // namespace kvadrilon
