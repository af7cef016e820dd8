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

namespace {

// Fewest candidates, then greatest weight, then lowest index: the least key.
constexpr std::uint32_t Key(int count, int weight, int cell) {
    return (static_cast<std::uint32_t>(count) << 16) | (static_cast<std::uint32_t>(255 - weight) << 8) |
           static_cast<std::uint32_t>(cell);
}

}  // namespace

int PickNextCell(const SearchPosition& position) {
    constexpr std::uint32_t None = ~std::uint32_t{0};
    std::uint32_t best = None;
    for (TCellSet e = position.empty & position.constrained; e != 0; e &= e - 1) {
        const int q = std::countr_zero(e);
        if (position.weight[q] == 0) continue;
        best = std::min(best, Key(position.counts[q], position.weight[q], q));
    }
    // A cell with no chip around admits every free chip, as many as any cell
    // can: it matters only when no cell admits fewer.
    const int freeCount = Count(position.free);
    if (best == None || static_cast<int>(best >> 16) >= freeCount)
        for (TCellSet e = position.empty & ~position.constrained; e != 0; e &= e - 1) {
            const int q = std::countr_zero(e);
            if (position.weight[q] == 0) continue;
            best = std::min(best, Key(freeCount, position.weight[q], q));
        }
    return best == None ? -1 : static_cast<int>(best & 0xff);
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine
}  // namespace kvadrilon
