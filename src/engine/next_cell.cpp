#include "engine/next_cell.h"

#include <algorithm>
#include <bit>

#include "engine/bits.h"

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
    int fewest = 1000;
    TCellSet tied = 0;
    for (TCellSet e = position.empty & position.constrained; e != 0; e &= e - 1) {
        const int q = std::countr_zero(e);
        const int c = position.counts[q];
        if (c < fewest) {
            fewest = c;
            tied = CellBit(q);
        } else if (c == fewest) {
            tied |= CellBit(q);
        }
    }
    // A cell with no chip around admits every free chip, as many as any cell
    // can: it matters only when no cell admits fewer.  Such a cell counts only
    // with an occupied cell around it or on the edge.
    const int freeCount = Count(position.free);
    if (tied == 0 || fewest >= freeCount) tied |= position.empty & ~position.constrained;
    int best = -1, bestWeight = 0;
    for (; tied != 0; tied &= tied - 1) {
        const int q = std::countr_zero(tied);
        const int w = position.Weight(q);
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
