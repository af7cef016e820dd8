// What a completion has to do, read off a position once: the empty cells,
// the chips each of them may take next to the chips already laid, the free
// chips, and the pairs of empty cells that are neighbours.
#pragma once

#include <cstdint>
#include <vector>

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

struct CompletionTask {
    NeighbourhoodType type = NeighbourhoodType::Four;
    TBoard board{};                 // the position's board
    std::vector<int> openCells;     // cell indices of the empty cells, ascending
    std::vector<TChipSet> domains;  // per open cell: the free chips that fit its laid neighbours
    TChipSet freeChips = 0;
    // Pairs of open cells (positions in openCells) that are neighbours.
    std::vector<std::pair<int, int>> openPairs;
    // Two chips already lie side by side without fitting each other.
    bool clashingChips = false;
    // More open cells than free chips (only in a position that breaks the invariants).
    bool tooFewChips = false;
    // A laid chip has fewer partners left than neighbours to fill.
    bool strandedChip = false;
    // A laid chip lies where no complete board holds it.
    bool deadPlacement = false;
    // The open cells cannot all take distinct chips of their domains: some
    // of them together have fewer chips to choose from than they number.
    bool tooFewForCells = false;
    // Per cell, the chips that no complete board holds there; null when they
    // do not say anything of this position (it has NeutralCells, or the
    // tables are off).  A task made from this one inherits them.
    const std::array<TChipSet, 64>* deadPlacements = nullptr;

    bool Dead() const { return clashingChips || tooFewChips || strandedChip || deadPlacement || tooFewForCells; }
};

// The position must keep the invariants (CheckPosition).  With
// deadPlacements, they are left out of the domains when the position has no
// NeutralCell, so that every completion is a complete board.
CompletionTask MakeCompletionTask(NeighbourhoodType type, const TBoard& board, const TStock& stock,
                                  const std::array<TChipSet, 64>* deadPlacements = nullptr);

// The cells of the type that neighbour cell index c on the board (no border
// cells), in cell-index order.
int BoardNeighbours(NeighbourhoodType type, int c, int out[8]);

// The digit (1..4) of attribute a (0: hundreds, 1: tens, 2: units) of a chip index.
constexpr int ChipDigit(int chip, int a) { return a == 0 ? chip / 16 + 1 : a == 1 ? (chip / 4) % 4 + 1 : chip % 4 + 1; }

}  // namespace kvadrilon
