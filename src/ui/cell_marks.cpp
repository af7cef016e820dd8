/*
 * Draws the marks laid out on the 30-pixel cells: white background, grid, cell fill, cross and
 * frame. Each function sets the pen colour, and all but ClearImage the width too, without
 * restoring them, so a caller cannot count on its own pen afterwards. FillCell paints over the
 * inside of a cell, so a glyph, cross or frame has to be drawn after it.
 */
#include "ui/drawing.h"

namespace kvadrilon {
namespace {

constexpr int CellSize = 30;

}  // namespace

void ClearImage(TCanvas& image) {
    // The width is left as it is: a wide pen whitens the same raster.
    image.Pen.Color = clWhite;
    for (int x = 0; x <= 240; ++x) {
        image.MoveTo(x, 0);
        image.LineTo(x, 240);
    }
}

void DrawGrid(TCanvas& image) {
    image.Pen.Color = clBlack;
    image.Pen.Width = 2;
    for (int k = 0; k <= 8; ++k) {
        image.MoveTo(CellSize * k, 0);
        image.LineTo(CellSize * k, 240);
    }
    for (int k = 0; k <= 8; ++k) {
        image.MoveTo(0, CellSize * k);
        image.LineTo(240, CellSize * k);
    }
}

void FillCell(TCanvas& image, int column, int row, TColor colour) {
    const int x = CellSize * column, y = CellSize * row;
    image.Pen.Color = colour;
    image.Pen.Width = 1;
    // LineTo leaves its end out, so rows y + 1 to y + 28 are painted: 28 by 28 pixels, for column
    // 2 those from x = 61 to 88.
    for (int s = 1; s <= 28; ++s) {
        image.MoveTo(x + s, y + 1);
        image.LineTo(x + s, y + 29);
    }
}

void CrossCell(TCanvas& image, int column, int row, TColor colour, int width) {
    const int x = CellSize * column, y = CellSize * row;
    image.Pen.Color = colour;
    image.Pen.Width = width;
    image.MoveTo(x, y);
    image.LineTo(x + 30, y + 30);
    image.MoveTo(x, y + 30);
    image.LineTo(x + 30, y);
}

void FrameCell(TCanvas& image, int column, int row) {
    const int x = CellSize * column, y = CellSize * row;
    image.Pen.Color = FrameBlue;
    image.Pen.Width = 2;
    image.MoveTo(x + 2, y + 2);
    image.LineTo(x + 2, y + 28);
    image.LineTo(x + 28, y + 28);
    image.LineTo(x + 28, y + 2);
    // Back to the start: each line leaves out its end point, which the next line paints as its
    // first, and this end was painted by the first line.
    image.LineTo(x + 2, y + 2);
}

}  // namespace kvadrilon
