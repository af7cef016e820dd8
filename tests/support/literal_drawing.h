// DrawBoards computed the slow way, word for word: the warning cross asks
// CandidateChips of every empty cell for every free chip.  The drawing's own
// form gathers the same answers with bit sets; the two must paint the same
// pixels.
#pragma once

#include "model/rules.h"
#include "ui/drawing.h"

namespace kvadrilon::testing {

inline void LiteralDrawBoards(TCanvas& boardImage, TCanvas& stockImage, int type, const TBoard& board,
                              const TStock& stock) {
    ClearImage(boardImage);
    DrawGrid(boardImage);
    ClearImage(stockImage);
    DrawGrid(stockImage);
    for (int i = 0; i < 64; ++i) {
        const int column = i / 8, row = i % 8;
        const bool used = stock[i] == UsedChip;
        const std::int32_t code = used ? ChipCode(i) : stock[i];
        const int count = ChipCount(CompatibleChips(stock, code));
        FillCell(stockImage, column, row, used || count == 1 ? clWhite : CountColour(count));
        if (!used) {
            int best = 0;
            for (int c = 0; c < 64; ++c) {
                const int x = CellX(c), y = CellY(c);
                if (Cell(board, x, y) != 0 || !Contains(CandidateChips(TypeOfKeyOrFirst(type), stock, board, x, y), i))
                    continue;
                const int around = ChipCount(NeighbourChips(TypeOfKeyOrFirst(type), x, y, board));
                if (around > best) best = around;
            }
            if (count + best < 4) CrossCell(stockImage, column, row, clRed, 1);
        }
        DrawGlyph(stockImage, column, row, ChipCode(i));
        if (used) CrossCell(stockImage, column, row, clBlack, 2);
    }
    for (int c = 0; c < 64; ++c) {
        const int x = CellX(c), y = CellY(c);
        const std::int32_t v = Cell(board, x, y);
        if (v == 0) continue;
        if (v > 10) FillCell(boardImage, x, y, ChipColour(v));
        DrawGlyph(boardImage, x, y, v);
    }
    for (int c = 0; c < 64; ++c) {
        const int x = CellX(c), y = CellY(c);
        if (Cell(board, x, y) != 0) continue;
        // Left, right, up, down; type 6 adds up-right and down-left, type 8
        // the other two diagonals.  The border ring reads as 0.
        static constexpr int Steps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}};
        const int around = type == 8 ? 8 : type == 6 ? 6 : 4;
        bool nextToChip = false;
        for (int n = 0; n < around; ++n) {
            const std::int32_t v = board[x + Steps[n][0] + 1][y + Steps[n][1] + 1];
            nextToChip |= v != 0 && v != NeutralCell;
        }
        if (!nextToChip) continue;
        const int n = ChipCount(CandidateChips(TypeOfKeyOrFirst(type), stock, board, x, y));
        FillCell(boardImage, x, y, n == 0 ? clRed : CountColour(n));
        if (n == 0) CrossCell(boardImage, x, y, clBlack, 2);
    }
}

}  // namespace kvadrilon::testing
