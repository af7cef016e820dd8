#include "engine/next_cell.h"

#include <algorithm>
#include <bit>

#include "engine/bits.h"
#include "engine/cell_counts.h"

namespace kvadrilon {

#if !KV_ENGINE_HARDWARE_COUNT
int PickNextCell(int type, TBoard board, TStock stock) {
    return engine::PickNextCell(engine::SearchPosition::Of(type, board, stock));
}
#endif

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

int PickNextCell(const SearchPosition& position) {
    // The fewest candidates first: the cells that have that many.
    // Only open cells with a chip around have counts; NeutralCells among them
    // are never chosen.
    const TCellSet neutral = position.open & ~position.empty & position.constrained;
    const Fewest fewest = neutral == 0 ? FewestOf(position.counts.data())
                                       : FewestOf(position.counts.data(), position.empty & position.constrained);
    TCellSet tied = fewest.cells;
    // A cell with no chip around admits every free chip, as many as any cell
    // can: it matters only when no cell admits fewer.  Such a cell counts only
    // with an occupied cell around it or on the edge.
    if (tied == 0 || fewest.count >= Count(position.free)) tied |= position.empty & ~position.constrained;
    return HeaviestCell(tied, ~position.empty);
}

int HeaviestCell(TCellSet tied, TCellSet occupied) {
    int best = -1, bestWeight = 0;
    for (; tied != 0; tied &= tied - 1) {
        const int q = std::countr_zero(tied);
        const int w = Weight(q, occupied);
        if (w > bestWeight) {
            best = q;
            bestWeight = w;
        }
    }
    return best;
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine
}  // namespace kvadrilon
