/*
 * Turns a board and a stock into the bit sets and counts that the search works on, then updates
 * them move by move instead of rebuilding them. Both factories end in Build, which derives
 * everything from the board and the free chips. Lay changes the position in place and fills an
 * undo record, from which Lift restores it, so moves must be lifted in the reverse order of
 * laying.
 */
#include "engine/flavour_begin.h"

#include "engine/search_position.h"

#include "engine/bits.h"
#include "engine/cell_counts.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {
namespace {

// Entry v: the chip index of code v, -1 for a number that is no chip code.
struct CodeTable {
    std::int8_t chip[445]{};
    constexpr CodeTable() {
        for (int v = 0; v < 445; ++v) chip[v] = static_cast<std::int8_t>(IsChipCode(v) ? ChipIndex(v) : -1);
    }
};
constexpr CodeTable codeTable{};

// The range test comes before the lookup, so negative and oversized board values give -1 instead
// of reading outside the table.
constexpr int ChipOfCode(std::int32_t v) { return v >= 0 && v < 445 ? codeTable.chip[v] : -1; }

SearchPosition Build(NeighbourhoodType type, const TBoard& board, TChipSet stockFree) {
    SearchPosition p;
    p.rule = NeighbourTable[TypeSlot(type)].data();
    std::array<int, 64> chipOn{};
    TChipSet onBoard = 0;
    for (int cell = 0; cell < 64; ++cell) {
        const std::int32_t v = Cell(board, CellX(cell), CellY(cell));
        chipOn[cell] = ChipOfCode(v);
        // A neutral cell is open but not empty; any other value that is no chip code makes the
        // cell empty.
        if (chipOn[cell] >= 0) {
            onBoard |= ChipBit(chipOn[cell]);
        } else if (v == NeutralCell) {
            p.open |= CellBit(cell);
        } else {
            p.open |= CellBit(cell);
            p.empty |= CellBit(cell);
        }
    }
    // A chip already on the board is never free, even if the stock still lists it.
    p.free = stockFree & ~onBoard;
    // Each chip narrows the cells around it; the neighbourhoods are symmetric,
    // so these are the cells whose neighbourhood holds the chip.
    p.admitted.fill(~TChipSet{0});
    // Entry d ends up with the cells that have no chip around whose apart mask holds bit d.
    p.digitCells.fill(~TCellSet{0});
    for (TCellSet chips = ~p.open; chips != 0; chips &= chips - 1) {
        const int cell = std::countr_zero(chips);
        const TChipSet kin = Kin(chipOn[cell]);
        for (TCellSet n = p.rule[cell]; n != 0; n &= n - 1) p.admitted[std::countr_zero(n)] &= kin;
        for (unsigned apart = DigitTable.apart[chipOn[cell]]; apart != 0; apart &= apart - 1)
            p.digitCells[std::countr_zero(apart)] &= ~p.rule[cell];
    }
    for (int cell = 0; cell < 64; ++cell) {
        if (p.admitted[cell] != ~TChipSet{0}) p.constrained |= CellBit(cell);
    }
    // A count is at most 64, so 255 marks a cell without one and never wins a search for the
    // fewest.
    for (int cell = 0; cell < 64; ++cell)
        p.counts[cell] = (p.open & p.constrained & CellBit(cell))
                             ? static_cast<std::uint8_t>(Count(p.admitted[cell] & p.free))
                             : 255;
    for (int chip = 0; chip < 64; ++chip) p.partners[chip] = static_cast<std::uint8_t>(Count(Kin(chip) & p.free));
    return p;
}

}  // namespace

// A chip is free only if slot i holds exactly the code of chip i.
SearchPosition SearchPosition::Of(NeighbourhoodType type, const TBoard& board, const TStock& stock) {
    TChipSet free = 0;
    for (int i = 0; i < 64; ++i)
        if (stock[i] == ChipCode(i)) free |= ChipBit(i);
    return Build(type, board, free);
}

SearchPosition SearchPosition::OfBoard(NeighbourhoodType type, const TBoard& board) {
    return Build(type, board, ~TChipSet{0});
}

// The cell must be empty, since Lift marks it empty again without checking what it was.
void SearchPosition::Lay(int chip, int cell, LaidChip& undo) {
    undo.chip = chip;
    undo.cell = cell;
    undo.counts = counts;
    undo.partners = partners;
    undo.constrained = constrained;
    undo.digitCells = digitCells;
    const TChipSet compatible = Kin(chip);
    // This must precede the recounts below: if a neighbour admits free chips 3, 7 and 9 and chip
    // 7, whose kin include 3 but not 9, is laid, its count must be 1, for chip 3 alone.
    free &= ~ChipBit(chip);
    // The partners of the chip lose one partner each.
    DecrementWhere(partners.data(), compatible);
    empty &= ~CellBit(cell);
    open &= ~CellBit(cell);
    // Every cell that admitted the chip loses it; the neighbours are counted afresh.
#if KV_ENGINE_AVX2
    CountBlock block = DecrementedWhere(LoadBlock(counts.data()), Admitting(chip) & open & constrained);
#else
    // Cells outside constrained hold 255 and stay out of the mask, or the marker would drop to
    // 254.
    DecrementWhere(counts.data(), Admitting(chip) & open & constrained);
#endif
    for (unsigned apart = DigitTable.apart[chip]; apart != 0; apart &= apart - 1)
        digitCells[std::countr_zero(apart)] &= ~rule[cell];
    constrained |= rule[cell];
    // Only open cells need their admitted chips: a cell under a chip of the
    // search opens again only after this move is lifted.
    undo.narrowedCells = rule[cell] & open;
    // The old sets are saved in ascending cell order, and Lift reads them back by walking the same
    // mask.
    int k = 0;
    for (TCellSet n = undo.narrowedCells; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        undo.narrowed[k++] = admitted[q];
        admitted[q] &= compatible;
#if KV_ENGINE_AVX2
        block = WithCount(block, q, Count(admitted[q] & free));
#else
        counts[q] = static_cast<std::uint8_t>(Count(admitted[q] & free));
#endif
    }
#if KV_ENGINE_AVX2
    StoreBlock(counts.data(), WithCount(block, cell, 255));
#else
    counts[cell] = 255;
#endif
}

void SearchPosition::Lift(const LaidChip& undo) {
    const int chip = undo.chip, cell = undo.cell;
    free |= ChipBit(chip);
    empty |= CellBit(cell);
    open |= CellBit(cell);
    int k = 0;
    for (TCellSet n = undo.narrowedCells; n != 0; n &= n - 1) admitted[std::countr_zero(n)] = undo.narrowed[k++];
    // The counts come back whole from the snapshot, so nothing is recounted here.
    counts = undo.counts;
    partners = undo.partners;
    digitCells = undo.digitCells;
    constrained = undo.constrained;
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine

#include "engine/flavour_end.h"
