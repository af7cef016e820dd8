/*
 * Turns a board into 64-bit sets and per-cell and per-chip counts, then updates them in place as
 * chips are laid. Build derives everything once from the board and the chips in stock; Lay saves
 * the tables it changes into the caller's record before adjusting them, and Lift copies them back.
 * Moves must therefore be lifted in reverse order, each with its own record.
 */
#include "engine/search_position.h"

#include <bit>

#include "engine/bits.h"

#include "model/rules.h"

namespace kvadrilon::engine {
namespace {

constexpr bool OnBoard(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

CellTables MakeCellTables() {
    // (dx, dy) in the order of the rule's neighbour table: right, left, below,
    // above, above right, below left, below right, above left.
    constexpr int dx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    constexpr int dy[8] = {0, 0, 1, -1, -1, 1, 1, -1};
    // Each neighbourhood takes a prefix of the offsets, so their order matters: the first four are
    // the orthogonal cells, six adds above right and below left, eight adds the other two
    // diagonals.
    constexpr int counts[3] = {4, 6, 8};
    CellTables t;
    for (int cell = 0; cell < 64; ++cell) {
        const int x = CellX(cell), y = CellY(cell);
        for (int slot = 0; slot < 3; ++slot)
            for (int n = 0; n < counts[slot]; ++n)
                if (OnBoard(x + dx[n], y + dy[n])) t.rule[slot][cell] |= CellBit(CellIndex(x + dx[n], y + dy[n]));
        for (int n = 0; n < 8; ++n) {
            if (!OnBoard(x + dx[n], y + dy[n])) continue;
            const TCellSet bit = CellBit(CellIndex(x + dx[n], y + dy[n]));
            if (n < 4) t.orthogonal[cell] |= bit;
            else t.diagonal[cell] |= bit;
        }
        int edge = 0;
        // The product is 0 when x or y is 0 or 7; the sum below is 0 only when both are. So (0, 3)
        // gets 4 and the corner (0, 7) gets 4 + 3 = 7.
        if ((7 - x) * x * y * (7 - y) == 0) edge += 4;
        if ((7 - x) * x + (7 - y) * y == 0) edge += 3;
        t.edgeWeight[cell] = static_cast<std::uint8_t>(edge);
    }
    return t;
}

const CellTables cellTables = MakeCellTables();

SearchPosition Build(int type, const TBoard& board, TChipSet stockFree) {
    SearchPosition p;
    p.rule = cellTables.rule[TypeSlot(type)];
    std::array<int, 64> chipOn{};
    TChipSet onBoard = 0;
    for (int cell = 0; cell < 64; ++cell) {
        const std::int32_t v = Cell(board, CellX(cell), CellY(cell));
        chipOn[cell] = -1;
        if (IsChipCode(v)) {
            chipOn[cell] = ChipIndex(v);
            onBoard |= ChipBit(chipOn[cell]);
        } else if (v == NeutralCell) {
            p.open |= CellBit(cell);
        } else {
            p.open |= CellBit(cell);
            p.empty |= CellBit(cell);
        }
    }
    p.free = stockFree & ~onBoard;
    for (int cell = 0; cell < 64; ++cell) {
        TChipSet admitted = ~TChipSet{0};
        for (TCellSet n = p.rule[cell]; n != 0; n &= n - 1) {
            const int chip = chipOn[std::countr_zero(n)];
            if (chip >= 0) admitted &= CompatMask(chip);
        }
        p.admitted[cell] = admitted;
        // All ones means no neighbouring chip narrowed the cell; it stays out of constrained, and
        // Lay does not keep its count current.
        if (admitted != ~TChipSet{0}) p.constrained |= CellBit(cell);
        // A NeutralCell is not in empty, so it weighs as an occupied neighbour although it stays
        // open.
        const TCellSet occupied = ~p.empty;
        p.weight[cell] = static_cast<std::uint8_t>(2 * Count(occupied & cellTables.orthogonal[cell]) +
                                                   Count(occupied & cellTables.diagonal[cell]) +
                                                   cellTables.edgeWeight[cell]);
    }
    for (int cell = 0; cell < 64; ++cell)
        p.counts[cell] = (p.open & CellBit(cell)) ? static_cast<std::uint8_t>(Count(p.admitted[cell] & p.free)) : 0;
    for (int chip = 0; chip < 64; ++chip)
        p.partners[chip] = static_cast<std::uint8_t>(Count(CompatMask(chip) & p.free));
    // Entry k holds how many free chips have exactly k free partners.
    for (TChipSet f = p.free; f != 0; f &= f - 1) ++p.partnerTally[p.partners[std::countr_zero(f)]];
    return p;
}

}  // namespace

const CellTables& Cells() { return cellTables; }

SearchPosition SearchPosition::Of(int type, const TBoard& board, const TStock& stock) {
    TChipSet free = 0;
    for (int i = 0; i < 64; ++i)
        if (stock[i] == ChipCode(i)) free |= ChipBit(i);
    return Build(type, board, free);
}

SearchPosition SearchPosition::OfBoard(int type, const TBoard& board) { return Build(type, board, ~TChipSet{0}); }

void SearchPosition::Lay(int chip, int cell, LaidChip& undo) {
    undo.chip = chip;
    undo.cell = cell;
    undo.counts = counts;
    undo.partners = partners;
    undo.weight = weight;
    undo.partnerTally = partnerTally;
    undo.constrained = constrained;
    const TChipSet compatible = CompatMask(chip);
    --partnerTally[partners[chip]];
    // Cleared before the loop so that the chip, being compatible with itself, is not tallied again
    // there.
    free &= ~ChipBit(chip);
    // The partners of the chip lose one partner each.
    for (TChipSet c = compatible; c != 0; c &= c - 1) {
        const int i = std::countr_zero(c);
        const int stillFree = static_cast<int>((free >> i) & 1);
        // A chip still free moves down one entry: with 9 partners, entry 9 loses one and entry 8
        // gains one. For a chip no longer free, stillFree is 0 and the tally stays unchanged.
        partnerTally[partners[i]] = static_cast<std::uint8_t>(partnerTally[partners[i]] - stillFree);
        --partners[i];
        partnerTally[partners[i]] = static_cast<std::uint8_t>(partnerTally[partners[i]] + stillFree);
    }
    empty &= ~CellBit(cell);
    open &= ~CellBit(cell);
    // Every cell that admitted the chip loses it; the neighbours are counted afresh.
    for (TCellSet o = open & constrained; o != 0; o &= o - 1) {
        const int q = std::countr_zero(o);
        counts[q] = static_cast<std::uint8_t>(counts[q] - ((admitted[q] >> chip) & 1));
    }
    // Widened only after the loop above: a newly constrained cell may hold an outdated count,
    // which the recount below replaces.
    constrained |= rule[cell];
    int k = 0;
    for (TCellSet n = rule[cell]; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        // Saved in ascending cell order without the cell's index; Lift must walk the same rule set
        // in the same order.
        undo.narrowed[k++] = admitted[q];
        admitted[q] &= compatible;
        counts[q] = static_cast<std::uint8_t>(Count(admitted[q] & free));
    }
    for (TCellSet n = cellTables.orthogonal[cell]; n != 0; n &= n - 1) weight[std::countr_zero(n)] += 2;
    for (TCellSet n = cellTables.diagonal[cell]; n != 0; n &= n - 1) weight[std::countr_zero(n)] += 1;
}

void SearchPosition::Lift(const LaidChip& undo) {
    const int chip = undo.chip, cell = undo.cell;
    // The chip and cell return to their sets unconditionally, so Lay must have been given a free
    // chip and an empty cell, not a NeutralCell.
    free |= ChipBit(chip);
    empty |= CellBit(cell);
    open |= CellBit(cell);
    int k = 0;
    for (TCellSet n = rule[cell]; n != 0; n &= n - 1) admitted[std::countr_zero(n)] = undo.narrowed[k++];
    counts = undo.counts;
    partners = undo.partners;
    weight = undo.weight;
    partnerTally = undo.partnerTally;
    constrained = undo.constrained;
}

}  // namespace kvadrilon::engine
