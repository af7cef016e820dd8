#include "engine/flavour_begin.h"

#include "engine/last_move.h"

#include "engine/bits.h"
#include "engine/candidate_ranking.h"
#include "engine/cell_counts.h"
#include "engine/log_tables.h"
#include "engine/next_cell.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

namespace {

// The position after the move, as far as the last move needs it.
struct AfterMove {
    TChipSet kin, free;
    TCellSet empty, open;
    TCellSet narrowed;  // they admit only the chip's partners now
    TCellSet constrained;
    int freeCount;
    // The candidate counts of the open cells with a chip around, and the
    // cells that no chip or one chip fits.
    alignas(32) std::uint8_t count[64];
    TCellSet dead, single;
};

// The counts after laying chip on cell; returns the cell of the last move, as
// PickNextCell finds it, or -1 (and then leaves dead and single unset).
[[gnu::always_inline]] inline int CountAfterMove(const SearchPosition& p, int cell, int chip, AfterMove& a) {
#if KV_ENGINE_AVX2
    CountBlock block =
        DecrementedWhere(LoadBlock(p.counts.data()), p.Admitting(chip) & a.open & p.constrained & ~a.narrowed);
    for (TCellSet n = a.narrowed; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        block = WithCount(block, q, Count(p.admitted[q] & a.kin & a.free));
    }
    block = WithCount(block, cell, 255);
    StoreBlock(a.count, block);
    const int last = PickNextCell(block, a.empty, a.open, a.constrained, a.freeCount);
    if (last < 0) return last;
    a.dead = CellsCounting(block, 0);
    a.single = CellsCounting(block, 1);
#else
    std::memcpy(a.count, p.counts.data(), sizeof a.count);
    DecrementWhere(a.count, p.Admitting(chip) & a.open & p.constrained & ~a.narrowed);
    for (TCellSet n = a.narrowed; n != 0; n &= n - 1) {
        const int q = std::countr_zero(n);
        a.count[q] = static_cast<std::uint8_t>(Count(p.admitted[q] & a.kin & a.free));
    }
    a.count[cell] = 255;
    const int last = PickNextCell(a.count, a.empty, a.open, a.constrained, a.freeCount);
    if (last < 0) return last;
    a.dead = CellsCounting(a.count, 0);
    a.single = CellsCounting(a.count, 1);
#endif
    return last;
}

}  // namespace

bool LookAtLastMove(const SearchPosition& p, int cell, int chip, double boardAfter, double stockAfter, double ceiling,
                    LastMoveOutlook& outlook) {
    const LogTables& logs = Logs();
    AfterMove a;
    a.kin = Kin(chip);
    a.free = p.free & ~ChipBit(chip);
    a.empty = p.empty & ~CellBit(cell);
    a.open = p.open & ~CellBit(cell);
    a.narrowed = p.rule[cell] & a.open;
    a.constrained = p.constrained | p.rule[cell];
    a.freeCount = Count(a.free);
    const TChipSet kin = a.kin, free = a.free;
    const TCellSet open = a.open, narrowed = a.narrowed, constrained = a.constrained;
    const int freeCount = a.freeCount;
    const std::uint8_t* count = a.count;
    const auto admittedAfter = [&](int q) { return (narrowed & CellBit(q)) ? p.admitted[q] & kin : p.admitted[q]; };

    outlook.cell = CountAfterMove(p, cell, chip, a);
    outlook.candidates = 0;
    outlook.positive = 0;
    if (outlook.cell < 0) return true;
    const TCellSet dead = a.dead, single = a.single;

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
