// The rule of the game: compatibility, candidate sets and neighbour chips.
//
// Two codes are compatible when each of their three digits differs by at
// most 1.  Boards and stocks are taken by value, so an out-parameter may be
// the very array passed in.
#pragma once

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

// Chips whose digits each lie within 1 of the digits of chip i (i included).
// Only the stock decides which of them are free.
TChipSet CompatMask(std::int32_t chip);

// The chips whose digits each lie within 1 of the digits of an arbitrary
// number c (digits c/100, c/10%10, c%10); empty where a digit is out of reach.
TChipSet DigitCompatible(std::int32_t code);

// The chip of the code (also when it lies on the board) and every free chip
// compatible with it; for NeutralCell every free chip.  The digits of a free
// chip are taken from its stock entry.
void CompatibleChips(TStock stock, std::int32_t code, TChipSet& result);
TChipSet CompatibleChips(const TStock& stock, std::int32_t code);

// The chips that may be laid on (x, y): free and compatible with the chip on
// every neighbour of the type.  Empty for a cell holding 100 or more.
void CandidateChips(NeighbourhoodType type, TStock stock, TBoard board, int x, int y, TChipSet& result);
TChipSet CandidateChips(NeighbourhoodType type, const TStock& stock, const TBoard& board, int x, int y);

// The chips lying on the neighbours of (x, y); empty cells and NeutralCells add nothing.
void NeighbourChips(NeighbourhoodType type, int x, int y, TBoard board, TChipSet& result);
TChipSet NeighbourChips(NeighbourhoodType type, int x, int y, const TBoard& board);

// The masks of a stock that the fast forms of the routines above need: the
// free chips, and those free chips whose entry holds their own code (the
// others, possible only in a position that breaks the invariants, are tested
// digit by digit).
struct StockMasks {
    TChipSet free = 0;
    TChipSet canonical = 0;
};
StockMasks MasksOf(const TStock& stock);
TChipSet CompatibleChips(const TStock& stock, const StockMasks& masks, std::int32_t code);

}  // namespace kvadrilon
