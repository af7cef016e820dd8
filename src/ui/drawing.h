// Everything drawn into the three images: the board, the stock and the hint
// board, each 8 by 8 cells of 30 pixels, drawn only with the pen and
// MoveTo/LineTo (areas are filled with vertical lines side by side).
#pragma once

#include "model/chips.h"
#include "toolkit/canvas.h"

namespace kvadrilon {

inline constexpr TColor FrameBlue = 0xFFAA00;
// The fill of a board cell that is occupied by no chip (NeutralCell, or any
// other value above 10 that is not a chip code): a flat mid grey with no
// glyph, which reads as "blocked" next to the coloured chips.
inline constexpr TColor BlockedCellColour = 0x808080;

TColor CountColour(int count);         // count 1..27
TColor ChipColour(std::int32_t code);  // BlockedCellColour for a non-chip code

void ClearImage(TCanvas& image);
void DrawGrid(TCanvas& image);
void FillCell(TCanvas& image, int column, int row, TColor colour);
void DrawGlyph(TCanvas& image, int column, int row, std::int32_t code);
void CrossCell(TCanvas& image, int column, int row, TColor colour, int width);
void FrameCell(TCanvas& image, int column, int row);
void DrawHintChip(TCanvas& hintImage, int chip, const TStock& stock);

// Repaints the board and the stock images completely.
void DrawBoards(TCanvas& boardImage, TCanvas& stockImage, int neighbourhood, const TBoard& board, const TStock& stock);

}  // namespace kvadrilon
