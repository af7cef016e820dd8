#include "model/chips.h"

namespace kvadrilon {

TChipSet FreeChips(const TStock& stock) {
    TChipSet set = 0;
    for (int i = 0; i < 64; ++i) set |= TChipSet{stock[i] != UsedChip} << i;
    return set;
}

std::int32_t FreeChipCount(const TStock& stock) { return ChipCount(FreeChips(stock)); }

void PrepareSearchBoard(TBoard board, TBoard& searchBoard, TStock& searchStock) {
    searchBoard = board;
    for (int i = 0; i < 64; ++i) searchStock[i] = ChipCode(i);
    for (int j = 0; j < 64; ++j) {
        const int x = CellX(j), y = CellY(j);
        const std::int32_t v = board[x + 1][y + 1];
        // Every value 111..444 on a board that keeps the invariants is a chip
        // code; the range test is what the search position is defined by.
        if (v >= 111 && v <= 444) {
            const std::int32_t k = ChipIndex(v);
            if (k >= 0 && k < 64) searchStock[k] = UsedChip;
        } else {
            searchBoard[x + 1][y + 1] = 0;
        }
    }
}

void ResetPosition(TBoard& board, TStock& stock) {
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) board[x + 1][y + 1] = 0;
    for (int i = 0; i < 64; ++i) stock[i] = ChipCode(i);
}

TStock FullStock() {
    TStock stock{};
    for (int i = 0; i < 64; ++i) stock[i] = ChipCode(i);
    return stock;
}

}  // namespace kvadrilon
