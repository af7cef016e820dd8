// How much freedom a position leaves: the product, over the chips still in
// the stock, of their free partners, and the product, over the open cells of
// the board, of the chips that could still go there.  Both are extended reals
// formed factor by factor in ascending chip or cell order.
#pragma once

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

// At least 1; 1 for an empty stock.
long double StockFreedom(TStock stock);
// 0 as soon as one open cell admits no chip; 1 when no open cell is left.
// The stock is the one the board implies.  NeutralCells count as open cells.
long double BoardFreedom(NeighbourhoodType type, TBoard board);

}  // namespace kvadrilon
