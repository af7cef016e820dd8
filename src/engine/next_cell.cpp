#include "engine/next_cell.h"

#include <bit>

#include "engine/bits.h"

namespace kvadrilon {

int PickNextCell(int type, TBoard board, TStock stock) {
    return engine::PickNextCell(engine::SearchPosition::Of(type, board, stock));
}

namespace engine {

int PickNextCell(const SearchPosition& position) {
    const std::uint8_t* counts = position.counts.data();
    // Fewest candidates, then greatest weight, then lowest index: the least key.
    std::uint32_t best = ~std::uint32_t{0};
    for (TCellSet e = position.empty; e != 0; e &= e - 1) {
        const int q = std::countr_zero(e);
        const std::uint32_t weight = position.weight[q];
        if (weight == 0) continue;
        const std::uint32_t key = (std::uint32_t{counts[q]} << 16) | ((255 - weight) << 8) | std::uint32_t(q);
        if (key < best) best = key;
    }
    return best == ~std::uint32_t{0} ? -1 : static_cast<int>(best & 0xff);
}

}  // namespace engine
}  // namespace kvadrilon
