// Which empty cell the search fills next: the one with the fewest candidates,
// among those the one with the greatest weight (occupied neighbours, edge and
// corner), among those the first in column-by-column order.  An interior cell
// with no occupied cell around it is never chosen.
#pragma once

#include <cstdint>

#include "engine/search_position.h"
#include "model/chips.h"

namespace kvadrilon {

// Cell index 0..63, or -1 when no playfield cell holds 0.
int PickNextCell(int type, TBoard board, TStock stock);

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

int PickNextCell(const SearchPosition& position);

// Among the tied cells, the one of the greatest weight when the occupied cells
// are these; the first such cell on equal weights; -1 when every one weighs 0.
int HeaviestCell(TCellSet tied, TCellSet occupied);

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine
}  // namespace kvadrilon
