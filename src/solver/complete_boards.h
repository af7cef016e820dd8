// Complete boards found once and kept: for each neighbourhood type a few
// boards that hold all 64 chips with every pair of neighbours fitting.
// Turned by the symmetries of the board and of the chips they give many
// more; one that agrees with every chip of a position completes it at once,
// and those nearest to it are where repairs and guesses start.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "model/chip_symmetries.h"
#include "model/neighbourhood.h"
#include "solver/completion_task.h"

namespace kvadrilon {

// Chip indices by cell index.
using ChipLayout = std::array<std::int8_t, 64>;

// A known complete board turned so that it holds every chip of the task on
// the same cell; false when none does.
bool KnownCompletion(const CompletionTask& task, ChipLayout& layout);

// The board symmetries are the type's (BoardSymmetryCount, TurnCell), the
// chip symmetries the model's (ChipSymmetryCount), numbered here so that
// symmetry s is the model's (s % 6) * 8 + s / 6.
int TurnChip(int symmetry, int chip);

// Visits every turned kept board of the type in a fixed order until visit
// returns true.
void ForEachKnownLayout(NeighbourhoodType type, const std::function<bool(const ChipLayout&)>& visit);

// The kept boards of a type, rows of 64 chip codes by cell index.
int KnownBoardCount(NeighbourhoodType type);
const std::array<std::int16_t, 64>& KnownBoard(NeighbourhoodType type, int k);

}  // namespace kvadrilon
