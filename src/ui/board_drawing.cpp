#include <bit>

#include "model/relations.h"
#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

constexpr TColor UsedCrossGrey = 0xA0A0A0;

// What the warning cross needs of the board, gathered once per redraw: the
// candidate set of every empty cell, and for each number k of neighbouring
// chips the union of the candidate sets of the empty cells with exactly k.
// A chip's best place then has the largest k whose union holds the chip,
// which is the same answer as asking every empty cell about every chip.
struct EmptyCells {
    TChipSet candidates[64]{};
    bool empty[64]{};
    TChipSet byNeighbourCount[9]{};

    EmptyCells(NeighbourhoodType neighbourhood, const TBoard& board, const TStock& stock) {
        for (int i = 0; i < 64; ++i) {
            const int x = CellX(i), y = CellY(i);
            if (Cell(board, x, y) != 0) continue;
            empty[i] = true;
            candidates[i] = CandidateChips(neighbourhood, stock, board, x, y);
            byNeighbourCount[ChipCount(NeighbourChips(neighbourhood, x, y, board))] |= candidates[i];
        }
    }

    int BestNeighbourCount(int chip) const {
        for (int k = 8; k > 0; --k)
            if (Contains(byNeighbourCount[k], chip)) return k;
        return 0;
    }
};

// True when a neighbour of the type holds something other than 0 and
// NeutralCell: only such cells are coloured by their candidate count.
bool BordersChip(NeighbourhoodType neighbourhood, const TBoard& board, int x, int y) {
    for (TCellSet around = NeighbourCells(neighbourhood, CellIndex(x, y)); around != 0; around &= around - 1) {
        const int q = std::countr_zero(around);
        const std::int32_t v = Cell(board, CellX(q), CellY(q));
        if (v != 0 && v != NeutralCell) return true;
    }
    return false;
}

void DrawStock(TCanvas& image, const TStock& stock, const EmptyCells& cells, const DrawingStyle& style) {
    const StockMasks masks = MasksOf(stock);
    for (int i = 0; i < 64; ++i) {
        const int column = i / 8, row = i % 8;
        const bool used = stock[i] == UsedChip;
        const std::int32_t code = used ? ChipCode(i) : stock[i];
        const int count = ChipCount(CompatibleChips(stock, masks, code));
        const TColor fill = used || count == 1 ? clWhite : CountColour(count);
        FillCell(image, column, row, fill);
        // A free chip with few partners and no crowded place to go is about
        // to become impossible to lay.
        if (!used && count + cells.BestNeighbourCount(i) < 4) CrossCell(image, column, row, clRed, 1);
        // With legible digits a used chip is crossed out in grey beneath
        // its digits, which a black cross over the wide strokes would hide.
        if (used && style.LegibleDigits) CrossCell(image, column, row, UsedCrossGrey, 2);
        DrawGlyph(image, column, row, ChipCode(i), fill, style);
        if (used && !style.LegibleDigits) CrossCell(image, column, row, clBlack, 2);
    }
}

void DrawBoard(TCanvas& image, NeighbourhoodType neighbourhood, const TBoard& board, const EmptyCells& cells,
               const DrawingStyle& style) {
    for (int i = 0; i < 64; ++i) {
        const int x = CellX(i), y = CellY(i);
        const std::int32_t v = Cell(board, x, y);
        if (v == 0) continue;
        const TColor fill = v > 10 ? ChipColour(v) : clWhite;
        if (v > 10) FillCell(image, x, y, fill);
        DrawGlyph(image, x, y, v, fill, style);
    }
    // The open cells come after every laid chip.
    for (int i = 0; i < 64; ++i) {
        const int x = CellX(i), y = CellY(i);
        if (!cells.empty[i] || !BordersChip(neighbourhood, board, x, y)) continue;
        const int n = ChipCount(cells.candidates[i]);
        FillOpenCell(image, x, y, n == 0 ? clRed : CountColour(n), style);
        if (n == 0) CrossCell(image, x, y, clBlack, 2);
    }
}

}  // namespace

void DrawBoards(TCanvas& boardImage, TCanvas& stockImage, NeighbourhoodType neighbourhood, const TBoard& board,
                const TStock& stock, const DrawingStyle& style) {
    ClearImage(boardImage);
    DrawGrid(boardImage);
    ClearImage(stockImage);
    DrawGrid(stockImage);
    const EmptyCells cells(neighbourhood, board, stock);
    DrawStock(stockImage, stock, cells, style);
    DrawBoard(boardImage, neighbourhood, board, cells, style);
}

void DrawHintChip(TCanvas& hintImage, int chip, const TStock& stock, const DrawingStyle& style) {
    DrawGrid(hintImage);
    if (chip < 0 || chip > 63) return;
    // Unlike the stock, a chip with no partner but itself stays red here.
    const int count = ChipCount(CompatibleChips(stock, ChipCode(chip)));
    FillCell(hintImage, chip / 8, chip % 8, CountColour(count));
    DrawGlyph(hintImage, chip / 8, chip % 8, ChipCode(chip), CountColour(count), style);
}

}  // namespace kvadrilon
