// Which empty cell the search fills next: the one with the fewest candidates,
// among those the one with the greatest weight (occupied neighbours, edge and
// corner), among those the first in column-by-column order.  An interior cell
// with no occupied cell around it is never chosen.
#pragma once

#include <cstdint>

#include "engine/cell_counts.h"
#include "engine/search_position.h"
#include "model/chips.h"

namespace kvadrilon {

// Cell index 0..63, or -1 when no playfield cell holds 0.
int PickNextCell(NeighbourhoodType type, TBoard board, TStock stock);

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

int PickNextCell(const SearchPosition& position);

// The same choice from candidate counts (255 for a cell without one, see
// SearchPosition::counts) and the cell sets of a position: for a position
// worked out without being laid.
int PickNextCell(const std::uint8_t* counts, TCellSet empty, TCellSet open, TCellSet constrained, int freeCount);
#if KV_ENGINE_AVX2
int PickNextCell(const CountBlock& counts, TCellSet empty, TCellSet open, TCellSet constrained, int freeCount);
#endif

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine
}  // namespace kvadrilon
