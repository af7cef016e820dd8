#include "engine/flavour_begin.h"

#include "engine/candidate_ranking.h"

#include "engine/bits.h"
#include "engine/cell_counts.h"
#include "engine/exact_product.h"
#include "engine/log_tables.h"

namespace kvadrilon {
namespace engine {
inline namespace KV_ENGINE_FLAVOUR {
namespace {

// Why Margin is safe: every table entry is within 2^-52 of its logarithm, and
// an estimate adds at most about 250 terms of magnitude 6 or less, each
// addition off by at most 2^-44 (the sums stay below 1024).  The stock part is
// carried from level to level, each level adding at most 100 more roundings,
// so after 63 levels an estimate is still within 2^-31 of log2 of the true
// product.  The extended product is within 128 * 2^-64 of the true one, under
// 2^-55 in log2.  Two estimates more than 2^-26 apart therefore order the
// extended scores the same way.

}  // namespace

// The parts of Score, each inlined into it: it runs for every ranked cell.
#define KV_HOT_INLINE [[gnu::always_inline]] inline

// Cells away from the move lose at most the laid chip itself.  An open cell
// with no chip around it admits every free chip: those cells are taken
// together.  False when every candidate scores 0.
KV_HOT_INLINE bool CandidateScores::ScoreFarCells(const SearchPosition& p, TCellSet far, FarCells& part) {
    const LogTables& logs = Logs();
    const std::uint8_t* counts = p.counts.data();
    const TCellSet farFrontier = far & p.constrained;
    const int plainCells = Count(far & ~p.constrained);
    const int freeCount = Count(p.free);
    double board0 = 0, board1 = 0;
    part.common = 0;
    part.killers = 0;
    if (plainCells > 0) {
        if (freeCount == 0) return false;
        if (freeCount == 1) part.killers = p.free;
        board0 = plainCells * logs.log2[freeCount];
        part.common = plainCells * logs.drop[freeCount];
    }
    for (TChipSet a = candidates_; a != 0; a &= a - 1) estimate_[std::countr_zero(a)] = 0;
    // A far cell that nothing fits leaves every candidate at 0; one that a
    // single chip fits rules that chip out.
    if ((CellsCounting(counts, 0) & farFrontier) != 0) return false;
    const TCellSet single = CellsCounting(counts, 1) & farFrontier;
    for (TCellSet s = single; s != 0; s &= s - 1) part.killers |= p.admitted[std::countr_zero(s)] & p.free;
    part.spread = farFrontier & ~single;
    for (TCellSet f = part.spread; f != 0;) {
        // Two sums in turn keep the additions from waiting on each other.
        board0 += logs.log2[counts[std::countr_zero(f)]];
        f &= f - 1;
        if (f == 0) break;
        board1 += logs.log2[counts[std::countr_zero(f)]];
        f &= f - 1;
    }
    part.board = board0 + board1;
    return true;
}

// A candidate takes one chip from each far cell that admits it.  Most such
// cells admit every candidate: their drop is common to all.
KV_HOT_INLINE void CandidateScores::AddDrops(const SearchPosition& p, TCellSet cells, double& common) {
    const LogTables& logs = Logs();
    const std::uint8_t* counts = p.counts.data();
    TCellSet all = cells;
    for (TChipSet a = candidates_; a != 0; a &= a - 1) all &= p.Admitting(std::countr_zero(a));
    for (TCellSet f = all; f != 0; f &= f - 1) common += logs.drop[counts[std::countr_zero(f)]];
    for (TChipSet a = candidates_; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        double drops = 0;
        for (TCellSet f = cells & ~all & p.Admitting(c); f != 0; f &= f - 1)
            drops += logs.drop[counts[std::countr_zero(f)]];
        estimate_[c] -= drops;
    }
}

// Cells next to the move are narrowed to the laid chip's partners; the
// candidates that leave one of them without a chip drop out.
KV_HOT_INLINE TChipSet CandidateScores::NarrowNear(const SearchPosition& p, TCellSet near, double board,
                                                   TChipSet alive) {
    const LogTables& logs = Logs();
    for (TChipSet a = alive; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        const TChipSet keep = p.free & Kin(c) & ~ChipBit(c);
        double sum = board;
        for (TCellSet n = near; n != 0; n &= n - 1) {
            const int k = Count(p.admitted[std::countr_zero(n)] & keep);
            if (k == 0) {
                alive &= ~ChipBit(c);
                break;
            }
            sum += logs.log2[k];
        }
        estimate_[c] += sum;
    }
    return alive;
}

KV_HOT_INLINE double CandidateScores::Highest(const SearchPosition& p, TChipSet alive) const {
    const LogTables& logs = Logs();
    double h = -std::numeric_limits<double>::infinity();
    for (TChipSet a = alive; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        h = std::max(h, estimate_[c] - logs.log2[p.partners[c]]);
    }
    return h;
}

KV_HOT_INLINE void CandidateScores::StockParts(const SearchPosition& p, TChipSet alive, double stockEstimate,
                                               double common) {
    const LogTables& logs = Logs();
    for (TChipSet a = alive; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        double sum0 = stockEstimate - logs.log2[p.partners[c]], sum1 = 0;
        for (TChipSet m = Kin(c) & p.free & ~ChipBit(c); m != 0;) {
            sum0 -= logs.drop[p.partners[std::countr_zero(m)]];
            m &= m - 1;
            if (m == 0) break;
            sum1 -= logs.drop[p.partners[std::countr_zero(m)]];
            m &= m - 1;
        }
        stockAfter_[c] = sum0 + sum1;
        boardAfter_[c] = estimate_[c] - common;
        estimate_[c] = boardAfter_[c] + stockAfter_[c];
    }
}

// Many candidates: the partners of a chip form a box of digits around it, so
// the drops of all candidates' partners come from one box sum.
KV_HOT_INLINE void CandidateScores::StockPartsFromBoxes(const SearchPosition& p, TChipSet alive, double stockEstimate,
                                                        double common) {
    const LogTables& logs = Logs();
    double own[64], box[64];
    for (int i = 0; i < 64; ++i) own[i] = box[i] = (p.free >> i & 1) ? logs.drop[p.partners[i]] : 0.0;
    for (int stride : {1, 4, 16}) {
        double next[64];
        for (int i = 0; i < 64; ++i) {
            const int digit = (i / stride) % 4;
            double v = box[i];
            if (digit > 0) v += box[i - stride];
            if (digit < 3) v += box[i + stride];
            next[i] = v;
        }
        for (int i = 0; i < 64; ++i) box[i] = next[i];
    }
    for (TChipSet a = alive; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        stockAfter_[c] = stockEstimate - logs.log2[p.partners[c]] - (box[c] - own[c]);
        boardAfter_[c] = estimate_[c] - common;
        estimate_[c] = boardAfter_[c] + stockAfter_[c];
    }
}

void CandidateScores::Score(const SearchPosition& p, int cell, double stockEstimate, double ceiling) {
    position_ = &p;
    cell_ = cell;
    exactKnown_ = 0;
    belowCeiling_ = false;
    candidates_ = p.Candidates(cell);
    positive_ = 0;
    if (candidates_ == 0) return;

    const TCellSet others = p.open & ~CellBit(cell);
    const TCellSet near = others & p.rule[cell];
    FarCells far;
    if (!ScoreFarCells(p, others & ~near, far)) return;
    // Under a ceiling the drops wait: most cells are settled without them.
    const bool bounded = ceiling < std::numeric_limits<double>::infinity();
    if (!bounded) AddDrops(p, far.spread, far.common);
    const TChipSet alive = NarrowNear(p, near, far.board, candidates_ & ~far.killers);
    positive_ = alive;
    if (alive == 0) return;
    if (bounded) {
        // Without its partners' drops a candidate's stock part is stockEstimate
        // - log2 partners, and without the far cells' drops its board part is
        // what it is now: an upper bound, and a closer one once those drops
        // are in.
        if (Highest(p, alive) + stockEstimate + Margin < ceiling) {
            belowCeiling_ = true;
            return;
        }
        AddDrops(p, far.spread, far.common);
        if (Highest(p, alive) + stockEstimate - far.common + Margin < ceiling) {
            belowCeiling_ = true;
            return;
        }
    }
    if (Count(alive) <= BoxThreshold) StockParts(p, alive, stockEstimate, far.common);
    else StockPartsFromBoxes(p, alive, stockEstimate, far.common);
}

#undef KV_HOT_INLINE

double CandidateScores::StockEstimate(const SearchPosition& p) {
    const LogTables& logs = Logs();
    double sum[4] = {0, 0, 0, 0};
    int turn = 0;
    for (TChipSet f = p.free; f != 0; f &= f - 1) {
        sum[turn] += logs.log2[p.partners[std::countr_zero(f)]];
        turn = (turn + 1) & 3;
    }
    return (sum[0] + sum[1]) + (sum[2] + sum[3]);
}

long double CandidateScores::Exact(int chip) {
    if (exactKnown_ & ChipBit(chip)) return exact_[chip];
    const SearchPosition& p = *position_;
    const TChipSet bit = ChipBit(chip);
    const TChipSet keep = p.free & Kin(chip) & ~bit;
    const TCellSet near = p.rule[cell_];
    ExactProduct board;
    for (TCellSet o = p.open & ~CellBit(cell_); o != 0; o &= o - 1) {
        const int q = std::countr_zero(o);
        const int factor = (near & CellBit(q)) ? Count(p.admitted[q] & keep)
                                               : p.CountOf(q) - static_cast<int>((p.admitted[q] >> chip) & 1);
        board.Times(static_cast<std::uint32_t>(factor));
    }
    ExactProduct stock;
    const TChipSet compatible = Kin(chip);
    for (TChipSet f = p.free & ~bit; f != 0; f &= f - 1) {
        const int i = std::countr_zero(f);
        stock.Times(static_cast<std::uint32_t>(p.partners[i] - static_cast<int>((compatible >> i) & 1)));
    }
    exact_[chip] = board.Value() * stock.Value();
    exactKnown_ |= bit;
    return exact_[chip];
}

bool CandidateScores::Before(int a, int b) {
    const double d = estimate_[a] - estimate_[b];
    if (d > Margin) return true;
    if (d < -Margin) return false;
    const long double ea = Exact(a), eb = Exact(b);
    if (ea != eb) return ea > eb;
    const int pa = position_->partners[a], pb = position_->partners[b];
    if (pa != pb) return pa < pb;
    return a < b;
}

int CandidateScores::Best() {
    int best = -1;
    for (TChipSet a = positive_; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        if (best < 0 || Before(c, best)) best = c;
    }
    return best;
}

int CandidateScores::Rank(std::int8_t* order) {
    int n = 0;
    for (TChipSet a = positive_; a != 0; a &= a - 1) {
        const int c = std::countr_zero(a);
        int j = n++;
        while (j > 0 && Before(c, order[j - 1])) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = static_cast<std::int8_t>(c);
    }
    return n;
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace engine

}  // namespace kvadrilon

#include "engine/flavour_end.h"
