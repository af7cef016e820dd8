/*
 * Works out which chips may lie together as 64-bit sets, so that finding candidates is a matter of
 * intersections. CandidateChips takes the masks of the stock once, starts from the free chips and
 * narrows them by CompatibleChips for each occupied neighbour. That routine relies on
 * DigitCompatible, which reads the compatibility table for chip codes and the digit tables for
 * other numbers. The forms with an out-parameter work on copies and pass the job on.
 */
#include "model/rules.h"

#include <cstdlib>

#include "model/relations.h"

namespace kvadrilon {
namespace {

// All 16 digit sets have an entry, the empty one included, so a digit out of reach finds an empty
// chip set without a special test. For example, byDigits[0][3] holds the chips with hundreds 1 or
// 2, chips 0 to 31.
struct DigitTables {
    // For attribute a (0 hundreds, 1 tens, 2 units) and a set of digit values
    // (bit v-1 for value v): the chips whose digit a is in the set.
    TChipSet byDigits[3][16]{};

    constexpr DigitTables() {
        for (int a = 0; a < 3; ++a)
            for (int values = 0; values < 16; ++values)
                for (int i = 0; i < 64; ++i) {
                    const int code = ChipCode(i);
                    const int digit = a == 0 ? code / 100 : a == 1 ? (code / 10) % 10 : code % 10;
                    if (values & (1 << (digit - 1))) byDigits[a][values] |= TChipSet{1} << i;
                }
    }
};

constexpr DigitTables Tables{};

// The digit values 1..4 within 1 of d, as a 4-bit set.
constexpr int ValuesNear(int d) {
    // For d = 1 the values 1 and 2 give 3, for d = 5 only the value 4 gives 8, and for d = 7 the
    // set stays 0.
    int set = 0;
    for (int v = 1; v <= 4; ++v)
        if (relations::Distance(d, v) < 2) set |= 1 << (v - 1);
    return set;
}

}  // namespace

TChipSet CompatMask(std::int32_t chip) { return CompatibleWith(chip); }

TChipSet DigitCompatible(std::int32_t code) {
    if (IsChipCode(code)) return CompatibleWith(ChipIndex(code));
    // For 523 the hundreds allow only 4, the tens 1 to 3 and the units 2 to 4, which leaves 9
    // chips.
    return Tables.byDigits[0][ValuesNear(code / 100)] & Tables.byDigits[1][ValuesNear((code / 10) % 10)] &
           Tables.byDigits[2][ValuesNear(code % 10)];
}

StockMasks MasksOf(const TStock& stock) {
    StockMasks m;
    for (int i = 0; i < 64; ++i) {
        m.free |= TChipSet{stock[i] != UsedChip} << i;
        m.canonical |= TChipSet{stock[i] == ChipCode(i)} << i;
    }
    return m;
}

TChipSet CompatibleChips(const TStock& stock, const StockMasks& masks, std::int32_t code) {
    if (code == NeutralCell) return masks.free;
    // The code's own chip is included even when it is used; CandidateChips drops it again, because
    // its result starts from the free chips.
    TChipSet result = ChipSetOf(ChipIndex(code)) | (DigitCompatible(code) & masks.canonical);
    // A free entry that does not hold its own code: compare its digits.
    for (TChipSet odd = masks.free & ~masks.canonical; odd != 0; odd &= odd - 1) {
        const int i = std::countr_zero(odd);
        if (relations::DigitsClose(code, stock[i])) result |= TChipSet{1} << i;
    }
    return result;
}

TChipSet CompatibleChips(const TStock& stock, std::int32_t code) {
    return CompatibleChips(stock, MasksOf(stock), code);
}

void CompatibleChips(TStock stock, std::int32_t code, TChipSet& result) { result = CompatibleChips(stock, code); }

TChipSet CandidateChips(NeighbourhoodType type, const TStock& stock, const TBoard& board, int x, int y) {
    if (board[x + 1][y + 1] >= 100) return 0;
    const StockMasks masks = MasksOf(stock);
    TChipSet result = masks.free;
    for (TCellSet around = NeighbourCells(type, CellIndex(x, y)); around != 0; around &= around - 1) {
        const int q = std::countr_zero(around);
        const std::int32_t v = Cell(board, CellX(q), CellY(q));
        // A NeutralCell yields the whole free set, so it leaves the result as it is.
        if (v != 0) result &= CompatibleChips(stock, masks, v);
    }
    return result;
}

void CandidateChips(NeighbourhoodType type, TStock stock, TBoard board, int x, int y, TChipSet& result) {
    result = CandidateChips(type, stock, board, x, y);
}

TChipSet NeighbourChips(NeighbourhoodType type, int x, int y, const TBoard& board) {
    TChipSet result = 0;
    for (TCellSet around = NeighbourCells(type, CellIndex(x, y)); around != 0; around &= around - 1) {
        const int q = std::countr_zero(around);
        const std::int32_t v = Cell(board, CellX(q), CellY(q));
        // ChipSetOf is empty for an index outside 0..63, so such a value adds nothing.
        if (v != 0 && v != NeutralCell) result |= ChipSetOf(ChipIndex(v));
    }
    return result;
}

void NeighbourChips(NeighbourhoodType type, int x, int y, TBoard board, TChipSet& result) {
    result = NeighbourChips(type, x, y, board);
}

}  // namespace kvadrilon
