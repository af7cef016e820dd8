#include "engine/flavour_begin.h"

#include "engine/last_move.h"

#include "engine/bits.h"
#include "engine/candidate_ranking.h"
#include "engine/cell_counts.h"
#include "engine/log_tables.h"
#include "engine/next_cell.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

bool LookAtLastMove(const SearchPosition& p, int cell, int chip, double boardAfter, double stockAfter,
                    double ceiling, LastMoveOutlook& outlook) {
    const LogTables& logs = Logs();
    // The position after the move, as far as the last move needs it.
    const TChipSet kin = Kin(chip);
    const TChipSet free = p.free & ~ChipBit(chip);
    const TCellSet empty = p.empty & ~CellBit(cell);
    const TCellSet open = p.open & ~CellBit(cell);
    const TCellSet narrowed = p.rule[cell] & open;  // they admit only the chip's partners now
    const TCellSet constrained = p.constrained | p.rule[cell];
    const int freeCount = Count(free);
    const auto admittedAfter = [&](int q) { return (narrowed & CellBit(q)) ? p.admitted[q] & kin : p.admitted[q]; };

    // The candidate counts after the move of the open cells with a chip
    // around; the cells of the fewest, as PickNextCell finds them; and the
    // cells that no chip or one chip fits.
    alignas(32) std::uint8_t count[64];
#if KV_ENGINE_AVX2
    CountBlock block = DecrementedWhere(LoadBlock(p.counts.data()), p.Admitting(chip) & open & p.constrained & ~narrowed);
    for (TCellSet n = narrowed; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        block = WithCount(block, q, Count(p.admitted[q] & kin & free));
    }
    block = WithCount(block, cell, 255);
    StoreBlock(count, block);
    outlook.cell = PickNextCell(block, empty, open, constrained, freeCount);
    outlook.candidates = 0;
    outlook.positive = 0;
    if (outlook.cell < 0) return true;
    const TCellSet dead = CellsCounting(block, 0), single = CellsCounting(block, 1);
#else
    std::memcpy(count, p.counts.data(), sizeof count);
    DecrementWhere(count, p.Admitting(chip) & open & p.constrained & ~narrowed);
    for (TCellSet n = narrowed; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        count[q] = static_cast<std::uint8_t>(Count(p.admitted[q] & kin & free));
    }
    count[cell] = 255;
    outlook.cell = PickNextCell(count, empty, open, constrained, freeCount);
    outlook.candidates = 0;
    outlook.positive = 0;
    if (outlook.cell < 0) return true;
    const TCellSet dead = CellsCounting(count, 0), single = CellsCounting(count, 1);
#endif

    const int last = outlook.cell;
    const TCellSet lastBit = CellBit(last);
    const auto countAfter = [&](int q) { return (constrained & CellBit(q)) ? static_cast<int>(count[q]) : freeCount; };
    outlook.candidates = (constrained & lastBit) ? admittedAfter(last) & free : free;
    // Another cell that nothing fits leaves every candidate at 0.
    if (outlook.candidates == 0 || (dead & ~lastBit) != 0) return true;

    const TCellSet others = open & ~lastBit;
    const TCellSet near = others & p.rule[last];
    const TCellSet far = others & ~near;
    // A chip that alone fits a cell away from the last move cannot be laid
    // there: that cell would be left with nothing.
    TChipSet killers = 0;
    for (TCellSet s = single & far; s != 0; s &= s - 1) killers |= admittedAfter(std::countr_zero(s)) & free;
    if (freeCount == 1 && (far & ~constrained) != 0) killers |= free;

    // The far cells as they are after the move: a bound on what they are
    // after the last one.  The stock's drops are left out as well.
    double board = boardAfter - logs.log2[countAfter(last)];
    TChipSet nearFits[8];  // what fits each cell next to the last move
    int nearCells = 0;
    for (TCellSet n = near; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        board -= logs.log2[countAfter(q)];
        nearFits[nearCells++] = admittedAfter(q) & free;
    }
    double highest = -std::numeric_limits<double>::infinity();
    int positive = 0;
    for (TChipSet a = outlook.candidates & ~killers; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        const TChipSet keep = Kin(c) & ~ChipBit(c);
        double sum = 0;
        bool alive = true;
        for (int j = 0; j < nearCells; ++j) {
            const int k = Count(nearFits[j] & keep);
            if (k == 0) {
                alive = false;
                break;
            }
            sum += logs.log2[k];
        }
        if (!alive) continue;
        ++positive;
        const int partners = p.partners[c] - static_cast<int>((kin >> c) & 1);
        highest = std::max(highest, sum - logs.log2[partners]);
    }
    outlook.positive = positive;
    if (positive == 0) return true;
    return board + highest + stockAfter + CandidateScores::Margin < ceiling;
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine

#include "engine/flavour_end.h"
