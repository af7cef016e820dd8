/*
 * Both functions walk a 64-bit set from its lowest member up and multiply in one count per member.
 */
#include "engine/freedom.h"

#include <bit>

#include "engine/bits.h"

#include "engine/exact_product.h"
#include "engine/search_position.h"
#include "model/relations.h"
#include "model/rules.h"

namespace kvadrilon {

using engine::Count;

long double StockFreedom(TStock stock) {
    TChipSet free = 0;
    for (int i = 0; i < 64; ++i)
        if (stock[i] != UsedChip) free |= engine::ChipBit(i);
    engine::ExactProduct product;
    // Only f shrinks; free stays whole, so partners already visited still count.
    for (TChipSet f = free; f != 0; f &= f - 1)
        product.Times(static_cast<std::uint32_t>(Count(CompatibleWith(std::countr_zero(f)) & free)));
    return product.Value();
}

long double BoardFreedom(NeighbourhoodType type, TBoard board) {
    const engine::SearchPosition p = engine::SearchPosition::OfBoard(type, board);
    engine::ExactProduct product;
    // Cells count independently: two open cells admitting 3 and 4 free chips give 12, even if they
    // share some.
    for (engine::TCellSet open = p.open; open != 0; open &= open - 1)
        product.Times(static_cast<std::uint32_t>(Count(p.admitted[std::countr_zero(open)] & p.free)));
    return product.Value();
}

}  // namespace kvadrilon
