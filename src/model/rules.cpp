#include "model/rules.h"

#include <cstdlib>

namespace kvadrilon {
namespace {

struct DigitTables {
    // For attribute a (0 hundreds, 1 tens, 2 units) and a set of digit values
    // (bit v-1 for value v): the chips whose digit a is in the set.
    TChipSet byDigits[3][16]{};
    TChipSet compat[64]{};

    constexpr DigitTables() {
        for (int a = 0; a < 3; ++a)
            for (int values = 0; values < 16; ++values)
                for (int i = 0; i < 64; ++i) {
                    const int code = ChipCode(i);
                    const int digit = a == 0 ? code / 100 : a == 1 ? (code / 10) % 10 : code % 10;
                    if (values & (1 << (digit - 1))) byDigits[a][values] |= TChipSet{1} << i;
                }
        for (int i = 0; i < 64; ++i)
            for (int j = 0; j < 64; ++j)
                if (DigitsClose(ChipCode(i), ChipCode(j))) compat[i] |= TChipSet{1} << j;
    }

    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr bool DigitsClose(int a, int b) {
        return Abs(a / 100 - b / 100) < 2 && Abs((a / 10) % 10 - (b / 10) % 10) < 2 &&
               Abs(a % 10 - b % 10) < 2;
    }
};

constexpr DigitTables Tables{};

// The digit values 1..4 within 1 of d, as a 4-bit set.
constexpr int ValuesNear(int d) {
    int set = 0;
    for (int v = 1; v <= 4; ++v)
        if (DigitTables::Abs(d - v) < 2) set |= 1 << (v - 1);
    return set;
}

}  // namespace

TChipSet CompatMask(std::int32_t chip) { return Tables.compat[chip]; }

TChipSet DigitCompatible(std::int32_t code) {
    if (IsChipCode(code)) return Tables.compat[ChipIndex(code)];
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
    TChipSet result = ChipSetOf(ChipIndex(code)) | (DigitCompatible(code) & masks.canonical);
    // A free entry that does not hold its own code: compare its digits.
    for (TChipSet odd = masks.free & ~masks.canonical; odd != 0; odd &= odd - 1) {
        const int i = std::countr_zero(odd);
        if (DigitTables::DigitsClose(code, stock[i])) result |= TChipSet{1} << i;
    }
    return result;
}

TChipSet CompatibleChips(const TStock& stock, std::int32_t code) {
    return CompatibleChips(stock, MasksOf(stock), code);
}

void CompatibleChips(TStock stock, std::int32_t code, TChipSet& result) {
    result = CompatibleChips(stock, code);
}

TChipSet CandidateChips(int type, const TStock& stock, const TBoard& board, int x, int y) {
    if (board[x + 1][y + 1] >= 100) return 0;
    const StockMasks masks = MasksOf(stock);
    const std::int32_t* entries = &board[0][0];
    const int self = 10 * (x + 1) + (y + 1);
    TChipSet result = masks.free;
    for (int n = 0, count = NeighbourCount(type); n < count; ++n) {
        const std::int32_t v = entries[self + NeighbourOffsets[n]];
        if (v != 0) result &= CompatibleChips(stock, masks, v);
    }
    return result;
}

void CandidateChips(int type, TStock stock, TBoard board, int x, int y, TChipSet& result) {
    result = CandidateChips(type, stock, board, x, y);
}

TChipSet NeighbourChips(int type, int x, int y, const TBoard& board) {
    const std::int32_t* entries = &board[0][0];
    const int self = 10 * (x + 1) + (y + 1);
    TChipSet result = 0;
    for (int n = 0, count = NeighbourCount(type); n < count; ++n) {
        const std::int32_t v = entries[self + NeighbourOffsets[n]];
        if (v != 0 && v != NeutralCell) result |= ChipSetOf(ChipIndex(v));
    }
    return result;
}

void NeighbourChips(int type, int x, int y, TBoard board, TChipSet& result) {
    result = NeighbourChips(type, x, y, board);
}

void PlaceChip(TBoard board, TStock stock, int x, int y, std::int32_t code, TBoard& outBoard,
               TStock& outStock) {
    const std::int32_t k = ChipIndex(code);
    if (board[x + 1][y + 1] == 0 && k >= 0 && k < 64 && stock[k] == code) {
        board[x + 1][y + 1] = code;
        stock[k] = UsedChip;
    }
    outBoard = board;
    outStock = stock;
}

void LiftChip(TBoard board, TStock stock, int x, int y, TBoard& outBoard, TStock& outStock) {
    const std::int32_t v = board[x + 1][y + 1];
    if (IsChipCode(v)) stock[ChipIndex(v)] = v;
    board[x + 1][y + 1] = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) outBoard[a][b] = board[a][b];
    outStock = stock;
}

}  // namespace kvadrilon
