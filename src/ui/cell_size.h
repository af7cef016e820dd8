// The three images' geometry: 8 by 8 cells of CellSize pixels each, which
// fill the canvas.  The drawing, the window's marks over the images and the
// form's conversion of a click into a cell all read it here.
#pragma once

#include "toolkit/canvas.h"

namespace kvadrilon {

inline constexpr int CellSize = 30;
inline constexpr int ImageSize = 8 * CellSize;
static_assert(ImageSize == TCanvas::Width && ImageSize == TCanvas::Height);

// The pixel position lies on one of the images.  The front end forwards only
// clicks inside an image, but a click handler must never turn any other
// position into a cell or a chip outside the board and the stock.
inline bool OnImage(int x, int y) { return x >= 0 && x < ImageSize && y >= 0 && y < ImageSize; }

// The cell or stock place under an image pixel.
inline int PlaceOf(int pixel) { return pixel / CellSize; }

}  // namespace kvadrilon
