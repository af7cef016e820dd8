// The two relations of the game as tables, built once at compile time: which
// chips are compatible, and which cells are neighbours under each
// neighbourhood type.  The rule, the drawing and the engine all read these, so
// they cannot disagree about either.
#pragma once

#include <array>
#include <cstdint>

#include "model/chips.h"
#include "model/neighbourhood.h"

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

constexpr std::array<std::array<TCellSet, 64>, NeighbourhoodTypeCount> MakeNeighbours() {
    std::array<std::array<TCellSet, 64>, NeighbourhoodTypeCount> table{};
    for (const NeighbourhoodRow& row : NeighbourhoodRows)
        for (int cell = 0; cell < 64; ++cell)
            for (int n = 0; n < row.stepCount; ++n) {
                const int x = CellX(cell) + row.steps[n].dx, y = CellY(cell) + row.steps[n].dy;
                if (x >= 0 && x < 8 && y >= 0 && y < 8)
                    table[TypeSlot(row.type)][cell] |= TCellSet{1} << CellIndex(x, y);
            }
    return table;
}

}  // namespace relations

// Chip j is in CompatibilityTable[i] when chips i and j are compatible.
inline constexpr std::array<TChipSet, 64> CompatibilityTable = relations::MakeCompatibility();
// NeighbourTable[TypeSlot(type)][q]: the cells next to cell q under the type.
inline constexpr std::array<std::array<TCellSet, 64>, NeighbourhoodTypeCount> NeighbourTable =
    relations::MakeNeighbours();

// The slot of the type kept under the key; any other key acts as the first type.
constexpr int NeighbourSlot(int key) { return TypeSlot(TypeOfKeyOrFirst(key)); }

constexpr TChipSet CompatibleWith(std::int32_t chip) { return CompatibilityTable[chip]; }
constexpr TCellSet NeighbourCells(NeighbourhoodType type, std::int32_t cell) {
    return NeighbourTable[TypeSlot(type)][cell];
}

}  // namespace kvadrilon
