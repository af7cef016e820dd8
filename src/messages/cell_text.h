// How the player sees a board cell: column and row counted from 1, "3:5".
#pragma once

#include <string>

namespace kvadrilon {

inline std::string CellText(int column, int row) { return std::to_string(column + 1) + ":" + std::to_string(row + 1); }

// The pixel position lies on one of the 240 by 240 images.  The front end
// forwards only clicks inside an image, but a click handler must never turn
// any other position into a cell or a chip outside the board and the stock.
inline bool OnImage(int x, int y) { return x >= 0 && x < 240 && y >= 0 && y < 240; }

// The cell or stock place under an image pixel: 30 pixels to a cell.
inline int PlaceOf(int pixel) { return pixel / 30; }

}  // namespace kvadrilon
