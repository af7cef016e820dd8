#include "engine/flavour_begin.h"

#include "engine/next_cell.h"

#include "engine/bits.h"
#include "engine/cell_counts.h"

namespace kvadrilon {

namespace engine {
inline namespace KV_ENGINE_FLAVOUR {

namespace {

// Among the tied cells, the one of the greatest weight when the occupied cells
// are these; the first such cell on equal weights; -1 when every one weighs 0.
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

// Counts: the counts in memory, or in a block of registers.
template <class Counts>
int PickFrom(const Counts& counts, TCellSet empty, TCellSet open, TCellSet constrained, int freeCount) {
    // The fewest candidates first: the cells that have that many.
    // Only open cells with a chip around have counts; NeutralCells among them
    // are never chosen.
    const TCellSet neutral = open & ~empty & constrained;
    const Fewest fewest = neutral == 0 ? FewestOf(counts) : FewestOf(counts, empty & constrained);
    TCellSet tied = fewest.cells;
    // A cell with no chip around admits every free chip, as many as any cell
    // can: it matters only when no cell admits fewer.  Such a cell counts only
    // with an occupied cell around it or on the edge.
    if (tied == 0 || fewest.count >= freeCount) tied |= empty & ~constrained;
    return HeaviestCell(tied, ~empty);
}

}  // namespace

int PickNextCell(const SearchPosition& position) {
    return PickNextCell(position.counts.data(), position.empty, position.open, position.constrained,
                        Count(position.free));
}

int PickNextCell(const std::uint8_t* counts, TCellSet empty, TCellSet open, TCellSet constrained, int freeCount) {
    return PickFrom(counts, empty, open, constrained, freeCount);
}

#if KV_ENGINE_AVX2
int PickNextCell(const CountBlock& counts, TCellSet empty, TCellSet open, TCellSet constrained, int freeCount) {
    return PickFrom(counts, empty, open, constrained, freeCount);
}
#endif

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine
}  // namespace kvadrilon

#include "engine/flavour_end.h"
