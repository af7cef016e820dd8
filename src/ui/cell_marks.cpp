#include <algorithm>

#include "ui/cell_size.h"
#include "ui/drawing.h"

namespace kvadrilon {

void ClearImage(TCanvas& image) {
    // The width is left as it is: a wide pen whitens the same raster.
    image.Pen.Color = clWhite;
    for (int x = 0; x <= ImageSize; ++x) {
        image.MoveTo(x, 0);
        image.LineTo(x, ImageSize);
    }
}

void DrawGrid(TCanvas& image) {
    image.Pen.Color = clBlack;
    image.Pen.Width = 2;
    for (int k = 0; k <= 8; ++k) {
        image.MoveTo(CellSize * k, 0);
        image.LineTo(CellSize * k, ImageSize);
    }
    for (int k = 0; k <= 8; ++k) {
        image.MoveTo(0, CellSize * k);
        image.LineTo(ImageSize, CellSize * k);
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

namespace {

// Three parts white to one of the colour.
TColor Tint(TColor colour) {
    TColor tint = 0;
    for (int shift : {0, 8, 16}) {
        const TColor v = (colour >> shift) & 0xFF;
        tint |= (v + (255 - v) * 3 / 4) << shift;
    }
    return tint;
}

}  // namespace

void FillOpenCell(TCanvas& image, int column, int row, TColor colour, const DrawingStyle& style) {
    if (!style.LegibleDigits) {
        FillCell(image, column, row, colour);
        return;
    }
    FillCell(image, column, row, Tint(colour));
    // Hatched rising to the right every six pixels, across the interior
    // (1..28 each way); the lines are the diagonals x + y = c of the cell.
    const int x = CellSize * column, y = CellSize * row;
    image.Pen.Color = colour;
    image.Pen.Width = 1;
    for (int c = 6; c <= 54; c += 6) {
        const int first = std::max(1, c - 28), last = std::min(28, c - 1);
        image.MoveTo(x + first, y + c - first);
        // One step past the last point, which LineTo leaves unpainted.
        image.LineTo(x + last + 1, y + c - last - 1);
    }
}

void CrossCell(TCanvas& image, int column, int row, TColor colour, int width) {
    const int x = CellSize * column, y = CellSize * row;
    image.Pen.Color = colour;
    image.Pen.Width = width;
    image.MoveTo(x, y);
    image.LineTo(x + CellSize, y + CellSize);
    image.MoveTo(x, y + CellSize);
    image.LineTo(x + CellSize, y);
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
