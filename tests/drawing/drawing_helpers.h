// Reading a drawn image by cell: pixel (dx, dy) of the cell in column c, row r.
#pragma once

#include "toolkit/canvas.h"

namespace kvadrilon::testing {

inline TColor At(const TCanvas& image, int column, int row, int dx, int dy) {
    return image.Pixel(30 * column + dx, 30 * row + dy);
}
// A point of the interior that no glyph and neither diagonal touches.
inline TColor FillOf(const TCanvas& image, int column, int row) { return At(image, column, row, 3, 22); }
// A point on the main diagonal below the glyphs: the cross's colour when
// there is one, the fill otherwise.
inline TColor DiagonalOf(const TCanvas& image, int column, int row) { return At(image, column, row, 20, 20); }
// The same on the other diagonal.
inline TColor AntiDiagonalOf(const TCanvas& image, int column, int row) { return At(image, column, row, 8, 22); }

}  // namespace kvadrilon::testing
