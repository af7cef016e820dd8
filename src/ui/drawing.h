// Everything drawn into the three images: the board, the stock and the hint
// board, each 8 by 8 cells of CellSize pixels (ui/cell_size.h), drawn only
// with the pen and MoveTo/LineTo (areas are filled with vertical lines side
// by side).
#pragma once

#include "model/chips.h"
#include "model/neighbourhood.h"
#include "toolkit/canvas.h"

namespace kvadrilon {

inline constexpr TColor FrameBlue = 0xFFAA00;
// The fill of a board cell that is occupied by no chip (NeutralCell, or any
// other value above 10 that is not a chip code): a flat mid grey with no
// glyph, which reads as "blocked" next to the coloured chips.
inline constexpr TColor BlockedCellColour = 0x808080;

// How the images are drawn.  The plain drawing is the game's own; with
// legible digits ("Чёткие цифры") each glyph is black or white, whichever
// stands out more from the fill beneath it, with strokes two pixels wide,
// and an open cell of the board shows its count as a light tint of the
// count's colour hatched with that colour, so that it does not pass for a
// chip.
struct DrawingStyle {
    bool LegibleDigits = false;
};

TColor CountColour(int count);         // count 1..27
TColor ChipColour(std::int32_t code);  // BlockedCellColour for a non-chip code

void ClearImage(TCanvas& image);
void DrawGrid(TCanvas& image);
void FillCell(TCanvas& image, int column, int row, TColor colour);
void DrawGlyph(TCanvas& image, int column, int row, std::int32_t code);
// The glyph as the style draws it over a cell filled with `fill`.
void DrawGlyph(TCanvas& image, int column, int row, std::int32_t code, TColor fill, const DrawingStyle& style);
// Black or white, whichever contrasts more with the colour.
TColor DigitColour(TColor fill);
// An open cell of the board, filled by its count's colour as the style
// draws it.
void FillOpenCell(TCanvas& image, int column, int row, TColor colour, const DrawingStyle& style);
void CrossCell(TCanvas& image, int column, int row, TColor colour, int width);
void FrameCell(TCanvas& image, int column, int row);
void DrawHintChip(TCanvas& hintImage, int chip, const TStock& stock, const DrawingStyle& style = {});

// Repaints the board and the stock images completely.
void DrawBoards(TCanvas& boardImage, TCanvas& stockImage, NeighbourhoodType neighbourhood, const TBoard& board,
                const TStock& stock, const DrawingStyle& style = {});

}  // namespace kvadrilon
