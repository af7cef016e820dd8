// The complete boards the puzzles are made from: for each neighbourhood
// type a few boards that hold all 64 chips with every pair of neighbours
// fitting.
#pragma once

#include <array>
#include <cstdint>

#include "model/neighbourhood.h"

namespace kvadrilon {

int SeedBoardCount(NeighbourhoodType type);
// Chip codes by cell index; k in 0..SeedBoardCount(type)-1.
const std::array<std::int16_t, 64>& SeedBoardCodes(NeighbourhoodType type, int k);

}  // namespace kvadrilon
