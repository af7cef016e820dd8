/*
 * Both functions let the model's move code change by-value copies and write the outputs last.
 */
#include "chip_moves.h"

#include "model/move.h"

namespace kvadrilon {

void PlaceChip(TBoard board, TStock stock, int x, int y, std::int32_t code, TBoard& outBoard, TStock& outStock) {
    const std::int32_t k = ChipIndex(code);
    // The range test on k comes before stock[k], so a code without a valid index reads nothing
    // outside the stock.
    if (board[x + 1][y + 1] == 0 && k >= 0 && k < 64 && stock[k] == code)
        LayMove(board, stock, {CellIndex(x, y), code});
    outBoard = board;
    outStock = stock;
}

void LiftChip(TBoard board, TStock stock, int x, int y, TBoard& outBoard, TStock& outStock) {
    LiftMove(board, stock, CellIndex(x, y));
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b) outBoard[a][b] = board[a][b];
    outStock = stock;
}

}  // namespace kvadrilon
