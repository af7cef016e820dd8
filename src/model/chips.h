// Chips, cells, the bordered board, the stock and chip sets.
//
// A chip code is three digits 1..4 (111..444); chips are numbered 0..63 in
// ascending code order.  A cell is column x, row y (0..7), cell index 8x + y.
// The board is 10 by 10 with a ring of zeros around the playfield, so that
// every neighbour of an edge cell can be read without a bounds test.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace kvadrilon {

// [column][row]; the playable cell (x, y) is entry [x+1][y+1].
using TBoard = std::array<std::array<std::int32_t, 10>, 10>;
// Entry i: the chip's code while it is free, 1 once it lies on the board.
using TStock = std::array<std::int32_t, 64>;
// Bit i stands for chip i.
using TChipSet = std::uint64_t;

// A cell that is occupied, but by no chip of the stock.
inline constexpr std::int32_t NeutralCell = 777;
// The stock entry of a chip that lies on the board.
inline constexpr std::int32_t UsedChip = 1;

// Division and remainder truncate toward zero, as C++ does for int.
constexpr std::int32_t ChipCode(std::int32_t i) { return 111 + (i % 4) + 10 * ((i / 4) % 4) + 100 * (i / 16); }

constexpr std::int32_t ChipIndex(std::int32_t c) {
    const std::int32_t b = c - 111;
    return (b / 100) * 16 + ((b / 10) % 10) * 4 + (b % 10);
}

// True for the 64 codes whose three digits all lie in 1..4.
constexpr bool IsChipCode(std::int32_t c) {
    if (c < 111 || c > 444) return false;
    const std::int32_t h = c / 100, t = (c / 10) % 10, u = c % 10;
    return t >= 1 && t <= 4 && u >= 1 && u <= 4 && h >= 1 && h <= 4;
}

constexpr std::int32_t CellIndex(std::int32_t x, std::int32_t y) { return 8 * x + y; }
constexpr std::int32_t CellX(std::int32_t index) { return index / 8; }
constexpr std::int32_t CellY(std::int32_t index) { return index % 8; }
constexpr std::int32_t Positive(std::int32_t v) { return v > 0 ? 1 : 0; }

// The one-member set {i}; empty for a number outside 0..63.
constexpr TChipSet ChipSetOf(std::int32_t i) { return (i >= 0 && i < 64) ? (TChipSet{1} << i) : TChipSet{0}; }
constexpr bool Contains(TChipSet set, std::int32_t i) { return (set & ChipSetOf(i)) != 0 && i >= 0; }
constexpr std::int32_t LowestChip(TChipSet set) { return set == 0 ? -1 : std::countr_zero(set); }
constexpr std::int32_t ChipCount(TChipSet set) { return std::popcount(set); }

TChipSet FreeChips(const TStock& stock);
std::int32_t FreeChipCount(const TStock& stock);

// The search position: only chips stay on the board (a NeutralCell becomes
// empty) and the stock is rebuilt from the board alone.
void PrepareSearchBoard(TBoard board, TBoard& searchBoard, TStock& searchStock);

// The start position: empty playfield, every chip free.  The border ring is
// not written.
void ResetPosition(TBoard& board, TStock& stock);

// The full stock, every chip free.
TStock FullStock();

// Board entry of the playable cell (x, y).
inline std::int32_t& Cell(TBoard& board, std::int32_t x, std::int32_t y) { return board[x + 1][y + 1]; }
inline std::int32_t Cell(const TBoard& board, std::int32_t x, std::int32_t y) { return board[x + 1][y + 1]; }

}  // namespace kvadrilon
