// The position the search works on, held as bit sets.
//
// The game's board and stock are read once at the start of a search; from then
// on a move is a handful of word operations: the chip leaves the free set, the
// cell leaves the empty and open sets, and the cells next to it narrow the chips
// they admit.  Everything a level changes is undone exactly when it is left.
#pragma once

#include <array>
#include <cstdint>

#include "engine/bits.h"
#include "model/chips.h"
#include "model/relations.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

// Bit q stands for cell index q.
using TCellSet = kvadrilon::TCellSet;

constexpr TCellSet CellBit(int cell) { return TCellSet{1} << cell; }
constexpr TChipSet ChipBit(int chip) { return TChipSet{1} << chip; }

// The eight cells around each cell split into the orthogonal and the diagonal
// ones, and the edge and corner terms: the weight of the next-cell choice,
// which counts all eight whatever the neighbourhood type.  Taken from the
// model's neighbour table, as the rule's neighbours are.
struct CellTables {
    TCellSet orthogonal[64]{};
    TCellSet diagonal[64]{};
    std::uint8_t edgeWeight[64]{};
};

constexpr CellTables MakeCellTables() {
    CellTables t;
    for (int cell = 0; cell < 64; ++cell) {
        const int x = CellX(cell), y = CellY(cell);
        t.orthogonal[cell] = NeighbourCells(NeighbourhoodType::Four, cell);
        t.diagonal[cell] = NeighbourCells(NeighbourhoodType::Eight, cell) & ~t.orthogonal[cell];
        int edge = 0;
        if ((7 - x) * x * y * (7 - y) == 0) edge += 4;
        if ((7 - x) * x + (7 - y) * y == 0) edge += 3;
        t.edgeWeight[cell] = static_cast<std::uint8_t>(edge);
    }
    return t;
}
inline constexpr CellTables CellTable = MakeCellTables();

// 2 for each occupied orthogonal neighbour, 1 for each occupied diagonal one,
// 4 more on the edge and 7 in a corner.  Only ties on the candidate count need
// it, so it is counted when asked rather than kept move by move.
inline int Weight(int cell, TCellSet occupied) {
    return 2 * Count(occupied & CellTable.orthogonal[cell]) + Count(occupied & CellTable.diagonal[cell]) +
           CellTable.edgeWeight[cell];
}

// The chips whose digits each lie within 1 of chip i's, i included.
inline TChipSet Kin(int chip) { return CompatibleWith(chip); }

// A chip fits next to another when each of its three digits lies within 1 of
// the other's.  Digit d of chip index i is (i >> 2d) & 3; slot 4d + v stands
// for digit d holding v.  Entry i: the slots that chip i rules out around it.
struct DigitTables {
    std::uint16_t apart[64]{};
    constexpr DigitTables() {
        for (int chip = 0; chip < 64; ++chip)
            for (int d = 0; d < 3; ++d)
                for (int v = 0; v < 4; ++v) {
                    const int own = (chip >> (2 * d)) & 3;
                    if (own - v > 1 || v - own > 1) apart[chip] |= static_cast<std::uint16_t>(1u << (4 * d + v));
                }
    }
};
inline constexpr DigitTables DigitTable{};

// What laying a chip changed, to undo it; written in full by every move.
struct LaidChip {
    int chip = -1;
    int cell = -1;
    TCellSet constrained = 0;
    TCellSet narrowedCells = 0;        // the open rule neighbours, whose admitted chips were narrowed
    std::array<TChipSet, 8> narrowed;  // their admitted chips before the move
    std::array<TCellSet, 12> digitCells;
    std::array<std::uint8_t, 64> counts;
    std::array<std::uint8_t, 64> partners;
};

struct SearchPosition {
    TChipSet free = 0;
    TCellSet empty = 0;  // cells holding 0
    TCellSet open = 0;   // cells without a chip: the empty ones and the NeutralCells
    const TCellSet* rule = nullptr;
    // Per cell: the chips compatible with every chip on the cell's rule
    // neighbours, free or not.
    std::array<TChipSet, 64> admitted{};
    // Per chip: how many free chips are compatible with it, itself included
    // when it is free.
    std::array<std::uint8_t, 64> partners{};
    // Cells with a chip on a rule neighbour.  Every other open cell admits
    // every free chip.
    TCellSet constrained = 0;
    // Per open constrained cell: the candidate count, Count(admitted & free),
    // kept up to date move by move.  Every other entry holds 255, so that the
    // cells of the fewest come from the whole block at once.
    alignas(16) std::array<std::uint8_t, 64> counts{};
    // Per digit slot 4d + v (see DigitTable): the cells where every chip on a
    // rule neighbour has digit d within 1 of v.  A chip is admitted exactly
    // on the cells of all three of its slots.
    std::array<TCellSet, 12> digitCells{};

    // Reads a game position.  A cell holding neither a chip code nor
    // NeutralCell reads as empty, and a chip is free only when its stock entry
    // holds its code and it lies on no cell: what the position invariants
    // guarantee anyway.
    static SearchPosition Of(NeighbourhoodType type, const TBoard& board, const TStock& stock);
    // The position BoardFreedom scores: the stock is rebuilt from the board.
    static SearchPosition OfBoard(NeighbourhoodType type, const TBoard& board);

    void Lay(int chip, int cell, LaidChip& undo);
    void Lift(const LaidChip& undo);

    // The cells whose admitted chips include the chip.
    TCellSet Admitting(int chip) const {
        return digitCells[chip & 3] & digitCells[4 + ((chip >> 2) & 3)] & digitCells[8 + (chip >> 4)];
    }

    // The candidate count of an open cell.
    int CountOf(int cell) const { return (constrained & CellBit(cell)) ? counts[cell] : Count(free); }

    // Chips that may be laid on the cell now.
    TChipSet Candidates(int cell) const { return (empty & CellBit(cell)) ? admitted[cell] & free : 0; }
};

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
