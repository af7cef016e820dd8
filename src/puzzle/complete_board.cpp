/*
 * Draws a seed board, turns its cells and chips, then rearranges small windows of it until the
 * board has moved away from the seed. Each draw comes from the one PuzzleRandom, so the order of
 * the draws is part of the result: the same random state gives the same board only while that
 * order stands. FitsNeighbours is the local test that the window search leans on, while
 * IsCompleteBoard judges a whole board afterwards and takes no part in the making.
 */
#include "puzzle/complete_board.h"

#include <utility>

#include "model/chips.h"
#include "model/full_board.h"
#include "model/relations.h"
#include "puzzle/seed_boards.h"

namespace kvadrilon {

namespace {

// Windows laid anew per board, their size, and the most steps one re-laying
// may take before the window is left as it was.
constexpr int StirRounds = 24;
constexpr int WindowSide = 3;
constexpr int WindowSteps = 4000;

// Lays the window's chips on its cells again, in the order the draws gave
// them; the first arrangement that fits the board around it wins.  The
// chips' old arrangement always fits, so there is one to find.
class WindowLayer {
public:
    WindowLayer(NeighbourhoodType type, CellCodes& cells, const int* windowCells, const std::int32_t* chips, int count)
        : type_(type), cells_(cells), windowCells_(windowCells), chips_(chips), count_(count) {}

    // Fills windowCells_[at] and, by recursion, the cells after it. Bit k of used marks chips_[k]
    // as laid, so each chip is used once.
    bool Lay(int at, unsigned used) {
        if (at == count_) return true;
        const int cell = windowCells_[at];
        for (int k = 0; k < count_; ++k) {
            if (used & (1u << k)) continue;
            // steps_ runs on through the whole recursion and is not reset, so past the limit each
            // pending level gives up at its next try.
            if (++steps_ > WindowSteps) return false;
            cells_[cell] = chips_[k];
            if (FitsNeighbours(type_, cells_, cell) && Lay(at + 1, used | (1u << k))) return true;
        }
        // Cleared on the way back, so that an earlier cell's next chip is not tested against a
        // chip that has been taken up.
        cells_[cell] = 0;
        return false;
    }

private:
    NeighbourhoodType type_;
    CellCodes& cells_;
    const int* windowCells_;
    const std::int32_t* chips_;
    int count_;
    int steps_ = 0;
};

void StirWindow(NeighbourhoodType type, CellCodes& cells, PuzzleRandom& random) {
    const int wx = random.Between(0, 8 - WindowSide), wy = random.Between(0, 8 - WindowSide);
    int windowCells[WindowSide * WindowSide];
    std::int32_t chips[WindowSide * WindowSide];
    int count = 0;
    for (int x = wx; x < wx + WindowSide; ++x)
        for (int y = wy; y < wy + WindowSide; ++y) {
            windowCells[count] = CellIndex(x, y);
            chips[count++] = cells[CellIndex(x, y)];
        }
    // Shuffles from the end: with nine chips, k runs from 8 down to 1 and swaps with a drawn
    // position.
    for (int k = count - 1; k > 0; --k) std::swap(chips[k], chips[random.Below(static_cast<std::uint32_t>(k + 1))]);
    // A failed Lay leaves the window's cells at zero, so the whole board is kept for putting back.
    const CellCodes before = cells;
    for (int k = 0; k < count; ++k) cells[windowCells[k]] = 0;
    WindowLayer layer(type, cells, windowCells, chips, count);
    if (!layer.Lay(0, 0)) cells = before;
}

}  // namespace

bool FitsNeighbours(NeighbourhoodType type, const CellCodes& cells, int cell) {
    const std::int32_t code = cells[cell];
    // n &= n - 1 drops the lowest set bit, so each neighbour is visited once.
    for (TCellSet n = NeighbourCells(type, cell); n != 0; n &= n - 1) {
        const std::int32_t other = cells[std::countr_zero(n)];
        if (IsChipCode(other) && !relations::DigitsClose(code, other)) return false;
    }
    return true;
}

bool IsCompleteBoard(NeighbourhoodType type, const CellCodes& cells) {
    TBoard board{};
    for (int c = 0; c < 64; ++c) {
        if (cells[c] == NeutralCell) return false;
        Cell(board, CellX(c), CellY(c)) = cells[c];
    }
    return IsFullAndFitting(type, board);
}

CellCodes MakeCompleteBoard(NeighbourhoodType type, PuzzleRandom& random) {
    const auto& seed =
        SeedBoardCodes(type, static_cast<int>(random.Below(static_cast<std::uint32_t>(SeedBoardCount(type)))));
    const int boardTurn = static_cast<int>(random.Below(static_cast<std::uint32_t>(BoardSymmetryCount(type))));
    const int chipTurn = static_cast<int>(random.Below(ChipSymmetryCount));
    CellCodes cells{};
    for (int c = 0; c < 64; ++c) cells[TurnCell(type, boardTurn, c)] = TurnChipCode(chipTurn, seed[c]);
    for (int round = 0; round < StirRounds; ++round) StirWindow(type, cells, random);
    return cells;
}

}  // namespace kvadrilon
