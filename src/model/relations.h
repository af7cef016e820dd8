// The two relations of the game as tables, built once at compile time: which
// chips are compatible, and which cells are neighbours under each
// neighbourhood type.  The rule, the drawing and the engine all read these, so
// they cannot disagree about either.
#pragma once

#include <array>
#include <cstdint>

#include "model/chips.h"

namespace kvadrilon {

// Bit q stands for the cell with index q (CellIndex).
using TCellSet = std::uint64_t;

constexpr TCellSet CellSetOf(std::int32_t cell) {
    return (cell >= 0 && cell < 64) ? (TCellSet{1} << cell) : TCellSet{0};
}

namespace relations {

constexpr int Distance(int a, int b) { return a < b ? b - a : a - b; }

// Each of the three digits within 1: the chip itself is compatible with itself.
constexpr bool DigitsClose(std::int32_t a, std::int32_t b) {
    return Distance(a / 100, b / 100) < 2 && Distance((a / 10) % 10, (b / 10) % 10) < 2 && Distance(a % 10, b % 10) < 2;
}

constexpr std::array<TChipSet, 64> MakeCompatibility() {
    std::array<TChipSet, 64> table{};
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            if (DigitsClose(ChipCode(i), ChipCode(j))) table[i] |= TChipSet{1} << j;
    return table;
}

// (dx, dy) in the order right, left, below, above, above right, below left,
// below right, above left: type 4 takes the first four, 6 the first six
// (the diagonal from lower left to upper right), 8 all of them.
inline constexpr int StepX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
inline constexpr int StepY[8] = {0, 0, 1, -1, -1, 1, 1, -1};

constexpr std::array<std::array<TCellSet, 64>, 3> MakeNeighbours() {
    std::array<std::array<TCellSet, 64>, 3> table{};
    constexpr int counts[3] = {4, 6, 8};
    for (int slot = 0; slot < 3; ++slot)
        for (int cell = 0; cell < 64; ++cell)
            for (int n = 0; n < counts[slot]; ++n) {
                const int x = CellX(cell) + StepX[n], y = CellY(cell) + StepY[n];
                if (x >= 0 && x < 8 && y >= 0 && y < 8) table[slot][cell] |= TCellSet{1} << CellIndex(x, y);
            }
    return table;
}

}  // namespace relations

// Chip j is in CompatibilityTable[i] when chips i and j are compatible.
inline constexpr std::array<TChipSet, 64> CompatibilityTable = relations::MakeCompatibility();
// NeighbourTable[slot][q]: the cells next to cell q, slot 0 for type 4, 1 for 6, 2 for 8.
inline constexpr std::array<std::array<TCellSet, 64>, 3> NeighbourTable = relations::MakeNeighbours();

// Any type other than 6 or 8 acts as 4.
constexpr int NeighbourSlot(int type) { return type == 8 ? 2 : type == 6 ? 1 : 0; }

constexpr TChipSet CompatibleWith(std::int32_t chip) { return CompatibilityTable[chip]; }
constexpr TCellSet NeighbourCells(int type, std::int32_t cell) { return NeighbourTable[NeighbourSlot(type)][cell]; }

}  // namespace kvadrilon
