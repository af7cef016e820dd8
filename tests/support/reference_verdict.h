// A second, independent way to decide whether a position can be completed,
// for checking the solver's dead verdicts: the plainest encoding of the rule
// (one variable per cell and chip, one clause per pair of neighbours and
// chips that do not fit), written apart from the solver and searched by one
// SAT searcher with its own time limit.
#pragma once

#include "model/chips.h"

namespace kvadrilon::testing {

enum class ReferenceVerdict { Completable, Dead, Undecided };

ReferenceVerdict ReferenceDecide(int type, const TBoard& board, const TStock& stock, double seconds);

}  // namespace kvadrilon::testing
