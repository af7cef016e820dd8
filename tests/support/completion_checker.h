// A check of the solver's answers written apart from the solver: it reads
// the rule from the digits and the neighbour steps directly and replays the
// moves through the game's own move check.
#pragma once

#include <string>

#include "solver/solve_position.h"

namespace kvadrilon::testing {

// Empty when result completes the position with moves that can be laid in
// their order; otherwise what is wrong.
std::string CompletionProblem(NeighbourhoodType type, const TBoard& board, const TStock& stock,
                              const SolveResult& result);

}  // namespace kvadrilon::testing
