// Laying and lifting a chip on copies of a position, in the shape the
// evaluation's plain form and many fixtures are written in: the position by
// value, the result through out-parameters that may be the very arrays passed
// in.  Both go through the model's one move function.
#pragma once

#include <cstdint>

#include "model/chips.h"

namespace kvadrilon {

// Lays the chip when the cell is exactly 0 and the chip's stock entry holds
// its code; otherwise the outputs equal the inputs.  No compatibility test.
void PlaceChip(TBoard board, TStock stock, int x, int y, std::int32_t code, TBoard& outBoard, TStock& outStock);

// Puts the chip on (x, y) back into the stock and empties the cell.  Only the
// 64 playable cells of outBoard are written.
void LiftChip(TBoard board, TStock stock, int x, int y, TBoard& outBoard, TStock& outStock);

}  // namespace kvadrilon
