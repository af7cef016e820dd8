#include "puzzle/reasoning.h"

#include <algorithm>
#include <bit>

namespace kvadrilon {

namespace {

int Count(std::uint64_t set) { return MemberCount(set); }
bool Single(std::uint64_t set) { return set != 0 && (set & (set - 1)) == 0; }
int Lowest(std::uint64_t set) { return std::countr_zero(set); }

// One pass of a technique.  Without `all` it stops at its first step and
// hands it back untaken; with `all` it takes every step it finds at once,
// each from the position the steps before it left, and counts them.
class Pass {
public:
    Pass(ReasoningBoard& board, bool all) : board_(board), all_(all) {}

    // False once the pass is to stop.
    bool Found(const ReasoningStep& step) {
        ++found_;
        if (!all_) {
            first_ = step;
            return false;
        }
        ApplyStep(board_, step);
        return true;
    }
    ReasoningBoard& Board() { return board_; }
    bool All() const { return all_; }
    int FoundCount() const { return found_; }
    const std::optional<ReasoningStep>& First() const { return first_; }

private:
    ReasoningBoard& board_;
    bool all_;
    int found_ = 0;
    std::optional<ReasoningStep> first_;
};

// The chips whose partners may have changed on a cell that lost these:
// the chips that fit one of them (a few lost chips) or any chip.
TChipSet Unsettled(TChipSet lost) {
    if (lost == 0) return 0;
    TChipSet fit = 0;
    int n = 0;
    for (; lost != 0 && n < 4; lost &= lost - 1, ++n) fit |= CompatibleWith(std::countr_zero(lost));
    return lost == 0 ? fit : ~TChipSet{0};
}

// The chips of each cell a neighbour-watching pass looks at: all of them
// for a single step, else those whose partners on some empty neighbour may
// have changed since the technique's last pass.
class ChipsToWatch {
public:
    ChipsToWatch(Pass& pass, ReasoningBoard::NeighbourWatcher watcher) : all_(!pass.All()) {
        if (!all_) lost_ = pass.Board().TakeLostChips(watcher);
    }
    TChipSet At(const ReasoningBoard& b, int cell) const {
        if (all_) return b.Candidates(cell);
        TChipSet unsettled = 0;
        for (TCellSet n = NeighbourCells(b.Type(), cell) & b.Empty(); n != 0; n &= n - 1)
            unsettled |= Unsettled(lost_[std::countr_zero(n)]);
        return b.Candidates(cell) & unsettled;
    }

private:
    bool all_;
    std::array<TChipSet, 64> lost_{};
};

ReasoningStep Strike(StepReason reason, int cell, int chip, TCellSet reasonCells = 0, TChipSet reasonChips = 0) {
    ReasoningStep step;
    step.reason = reason;
    step.cell = cell, step.chip = chip;
    step.struckCells = CellSetOf(cell), step.struckChips = ChipSetOf(chip);
    step.reasonCells = reasonCells, step.reasonChips = reasonChips;
    return step;
}

void SingleCell(Pass& pass) {
    const ReasoningBoard& b = pass.Board();
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) {
        const int c = Lowest(e);
        if (!(b.Empty() & CellSetOf(c)) || !Single(b.Candidates(c))) continue;
        ReasoningStep step;
        step.reason = StepReason::OnlyChipOfCell;
        step.cell = c, step.chip = Lowest(b.Candidates(c));
        if (!pass.Found(step)) return;
    }
}

void SinglePlace(Pass& pass) {
    const ReasoningBoard& b = pass.Board();
    if (!b.EveryChipPlaced()) return;
    TChipSet once = 0, twice = 0;
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) {
        const TChipSet s = b.Candidates(Lowest(e));
        twice |= once & s;
        once |= s;
    }
    for (TChipSet single = once & ~twice; single != 0; single &= single - 1) {
        const int chip = Lowest(single);
        // A chip laid before may have taken this chip's cell or its place.
        if (pass.All() && !b.EveryChipPlaced()) return;
        const TCellSet places = b.Places(chip);
        if (!Single(places)) continue;
        ReasoningStep step;
        step.reason = StepReason::OnlyCellOfChip;
        step.cell = Lowest(places), step.chip = chip;
        if (!pass.Found(step)) return;
    }
}

// The candidates of a neighbour that could lie beside chip p on the cell.
TChipSet PartnersOf(const ReasoningBoard& b, int neighbour, int p) {
    return b.Candidates(neighbour) & CompatibleWith(p) & ~ChipSetOf(p);
}

void Partner(Pass& pass) {
    const ReasoningBoard& b = pass.Board();
    const ChipsToWatch watch(pass, ReasoningBoard::PartnerWatch);
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) {
        const int c = Lowest(e);
        const TCellSet neighbours = NeighbourCells(b.Type(), c) & b.Empty();
        for (TChipSet s = watch.At(b, c); s != 0; s &= s - 1) {
            if (!(b.Candidates(c) & ChipSetOf(Lowest(s)))) continue;
            const int p = Lowest(s);
            for (TCellSet n = neighbours; n != 0; n &= n - 1) {
                const int neighbour = Lowest(n);
                if (PartnersOf(b, neighbour, p) != 0) continue;
                if (!pass.Found(Strike(StepReason::NoPartnerLeft, c, p, CellSetOf(neighbour)))) return;
                break;
            }
        }
    }
}

// The step of a subset of cells whose chips are to leave the other cells or
// of chips whose cells are to keep only them; none when nothing changes.
std::optional<ReasoningStep> SubsetStep(const ReasoningBoard& b, StepReason reason, TCellSet cells, TChipSet chips) {
    ReasoningStep step;
    step.reason = reason;
    step.reasonCells = cells, step.reasonChips = chips;
    if (reason == StepReason::CellsShareChips) {
        step.struckChips = chips;
        for (TCellSet e = b.Empty() & ~cells; e != 0; e &= e - 1)
            if (b.Candidates(Lowest(e)) & chips) step.struckCells |= CellSetOf(Lowest(e));
    } else {
        step.struckChips = b.Free() & ~chips;
        for (TCellSet e = cells; e != 0; e &= e - 1)
            if (b.Candidates(Lowest(e)) & ~chips) step.struckCells |= CellSetOf(Lowest(e));
    }
    if (step.struckCells == 0) return std::nullopt;
    step.cell = Lowest(step.struckCells);
    step.chip = Lowest(b.Candidates(step.cell) & step.struckChips);
    return step;
}

bool CellsShareChips(Pass& pass) {
    ReasoningBoard& b = pass.Board();
    // A subset none of whose cells changed struck what it could before.
    const TCellSet changed = pass.All() ? b.TakeChangedCells() : ~TCellSet{0};
    int small[64], n = 0;
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) {
        const int c = Lowest(e);
        const int k = Count(b.Candidates(c));
        if (k >= 2 && k <= 3) small[n++] = c;
    }
    const auto fresh = [&](int i) { return (changed & CellSetOf(small[i])) != 0; };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const TChipSet two = b.Candidates(small[i]) | b.Candidates(small[j]);
            if (Count(two) == 2 && (fresh(i) || fresh(j))) {
                if (const auto step = SubsetStep(b, StepReason::CellsShareChips,
                                                 CellSetOf(small[i]) | CellSetOf(small[j]), two))
                    if (!pass.Found(*step)) return false;
                continue;
            }
            if (Count(two) != 3) continue;
            for (int k = j + 1; k < n; ++k) {
                const TChipSet three = two | b.Candidates(small[k]);
                if (Count(three) != 3 || !(fresh(i) || fresh(j) || fresh(k))) continue;
                if (const auto step =
                        SubsetStep(b, StepReason::CellsShareChips,
                                   CellSetOf(small[i]) | CellSetOf(small[j]) | CellSetOf(small[k]), three))
                    if (!pass.Found(*step)) return false;
            }
        }
    return true;
}

bool ChipsShareCells(Pass& pass) {
    const ReasoningBoard& b = pass.Board();
    if (!b.EveryChipPlaced()) return true;
    TCellSet places[64] = {};
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) {
        const int c = Lowest(e);
        for (TChipSet s = b.Candidates(c); s != 0; s &= s - 1) places[Lowest(s)] |= CellSetOf(c);
    }
    int few[64], n = 0;
    for (TChipSet f = b.Free(); f != 0; f &= f - 1) {
        const int k = Count(places[Lowest(f)]);
        if (k >= 2 && k <= 3) few[n++] = Lowest(f);
    }
    const auto chip = [&](int i) { return ChipSetOf(few[i]); };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const TCellSet two = places[few[i]] | places[few[j]];
            if (Count(two) == 2) {
                if (const auto step = SubsetStep(b, StepReason::ChipsShareCells, two, chip(i) | chip(j)))
                    if (!pass.Found(*step)) return false;
                continue;
            }
            if (Count(two) != 3) continue;
            for (int k = j + 1; k < n; ++k) {
                const TCellSet three = two | places[few[k]];
                if (Count(three) != 3) continue;
                if (const auto step = SubsetStep(b, StepReason::ChipsShareCells, three, chip(i) | chip(j) | chip(k)))
                    if (!pass.Found(*step)) return false;
            }
        }
    return true;
}

// At least m members (m small): cheaper than counting them all.
bool AtLeast(std::uint64_t set, int m) {
    for (int i = 1; i < m && set != 0; ++i) set &= set - 1;
    return set != 0;
}

// The empty neighbours of a cell with their candidates, gathered once for
// all the cell's chips.
struct Neighbours {
    int count = 0;
    int cells[8];
    TChipSet candidates[8];
};

// The neighbours that cannot all get different partners of p: the smallest
// such group, first in subset order; none when they all can (Hall's
// condition).
TCellSet NeighboursShortOfPartners(const Neighbours& around, int p) {
    const int k = around.count;
    const TChipSet fits = CompatibleWith(p) & ~ChipSetOf(p);
    TChipSet partners[8];
    // A group is short when its partners together are fewer than its
    // members, so a neighbour with as many partners as there are neighbours
    // is in none: most of the time every one has.
    bool tight = false;
    for (int i = 0; i < k; ++i) {
        partners[i] = around.candidates[i] & fits;
        tight |= !AtLeast(partners[i], k);
    }
    if (!tight) return 0;
    int counts[8];
    for (int i = 0; i < k; ++i) counts[i] = Count(partners[i]);
    // Narrowing the candidates for membership until none goes leaves only
    // the few tight neighbours.
    unsigned members = (1u << k) - 1;
    for (;;) {
        const int size = MemberCount(members);
        unsigned keep = 0;
        for (unsigned m = members; m != 0; m &= m - 1)
            if (counts[std::countr_zero(m)] < size) keep |= 1u << std::countr_zero(m);
        if (keep == members) break;
        members = keep;
    }
    if (members == 0) return 0;
    int tightOnes[8], t = 0;
    for (unsigned m = members; m != 0; m &= m - 1) tightOnes[t++] = std::countr_zero(m);
    TChipSet together[256];
    together[0] = 0;
    TCellSet shortest = 0;
    int shortestSize = 9;
    for (unsigned mask = 1; mask < (1u << t); ++mask) {
        together[mask] = together[mask & (mask - 1)] | partners[tightOnes[std::countr_zero(mask)]];
        const int size = MemberCount(mask);
        if (size < shortestSize && Count(together[mask]) < size) {
            shortestSize = size;
            shortest = 0;
            for (unsigned m = mask; m != 0; m &= m - 1)
                shortest |= CellSetOf(around.cells[tightOnes[std::countr_zero(m)]]);
        }
    }
    return shortest;
}

bool DistinctPartners(Pass& pass) {
    const ReasoningBoard& b = pass.Board();
    const ChipsToWatch watch(pass, ReasoningBoard::DistinctPartnersWatch);
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) {
        const int c = Lowest(e);
        if (!(b.Empty() & CellSetOf(c))) continue;
        Neighbours around;
        for (TCellSet n = NeighbourCells(b.Type(), c) & b.Empty(); n != 0; n &= n - 1) {
            around.cells[around.count] = Lowest(n);
            around.candidates[around.count++] = b.Candidates(Lowest(n));
        }
        if (around.count < 2) continue;
        for (TChipSet s = watch.At(b, c); s != 0; s &= s - 1) {
            const int p = Lowest(s);
            if (!(b.Candidates(c) & ChipSetOf(p))) continue;
            if (const TCellSet group = NeighboursShortOfPartners(around, p))
                if (!pass.Found(Strike(StepReason::NoDistinctPartners, c, p, group))) return false;
        }
    }
    return true;
}

void Subsets(Pass& pass) {
    if (!CellsShareChips(pass)) return;
    if (pass.All() && pass.FoundCount() > 0) return;
    if (!ChipsShareCells(pass)) return;
    if (pass.All() && pass.FoundCount() > 0) return;
    DistinctPartners(pass);
}

// Laying p on the cell and reasoning on up to the depth meets a contradiction.
bool DeadEnd(const ReasoningBoard& b, int cell, int p, Technique depth) {
    ReasoningBoard probe = b;
    probe.Lay(cell, p);
    return Settle(probe, depth) == ReasoningOutcome::Lost;
}

// The probes of one depth in cell order, cells with few candidates first:
// their probes are the likeliest to fail and the cheapest to settle.
void ProbeAhead(Pass& pass, Technique depth) {
    ReasoningBoard& b = pass.Board();
    int order[64], n = 0;
    for (TCellSet e = b.Empty(); e != 0; e &= e - 1) order[n++] = Lowest(e);
    std::stable_sort(order, order + n,
                     [&](int x, int y) { return Count(b.Candidates(x)) < Count(b.Candidates(y)); });
    for (int i = 0; i < n; ++i) {
        const int c = order[i];
        for (TChipSet s = b.Candidates(c); s != 0; s &= s - 1) {
            const int p = Lowest(s);
            if (!(b.Candidates(c) & ChipSetOf(p)) || !DeadEnd(b, c, p, depth)) continue;
            if (!pass.Found(Strike(StepReason::DeadEndAhead, c, p))) return;
            // What the strike settles is settled at once, so that the probes
            // after it start from a narrower position.
            if (Settle(b, Technique::Subsets) != ReasoningOutcome::Stalled) return;
            s &= b.Candidates(c);
        }
    }
}

void OneMoveAhead(Pass& pass) { ProbeAhead(pass, Technique::Subsets); }

void RunPass(Pass& pass, Technique technique) {
    switch (technique) {
        case Technique::SingleCell: SingleCell(pass); break;
        case Technique::SinglePlace: SinglePlace(pass); break;
        case Technique::Partner: Partner(pass); break;
        case Technique::Subsets: Subsets(pass); break;
        case Technique::OneMoveAhead: OneMoveAhead(pass); break;
    }
}

}  // namespace

std::string_view TechniqueName(Technique technique) {
    switch (technique) {
        case Technique::SingleCell: return "single_cell";
        case Technique::SinglePlace: return "single_place";
        case Technique::Partner: return "partner";
        case Technique::Subsets: return "subsets";
        case Technique::OneMoveAhead: return "one_move_ahead";
    }
    return "single_cell";
}

Technique TechniqueOf(StepReason reason) {
    switch (reason) {
        case StepReason::OnlyChipOfCell: return Technique::SingleCell;
        case StepReason::OnlyCellOfChip: return Technique::SinglePlace;
        case StepReason::NoPartnerLeft: return Technique::Partner;
        case StepReason::CellsShareChips:
        case StepReason::ChipsShareCells:
        case StepReason::NoDistinctPartners: return Technique::Subsets;
        case StepReason::DeadEndAhead: return Technique::OneMoveAhead;
    }
    return Technique::SingleCell;
}

std::optional<ReasoningStep> FindStep(const ReasoningBoard& board, Technique technique) {
    // A pass that stops at its first step changes nothing.
    Pass pass(const_cast<ReasoningBoard&>(board), false);
    RunPass(pass, technique);
    return pass.First();
}

void ApplyStep(ReasoningBoard& board, const ReasoningStep& step) {
    if (step.Lays()) board.Lay(step.cell, step.chip);
    else board.Strike(step.struckCells, step.struckChips);
}

NextStepAnswer NextStep(const ReasoningBoard& board, Technique cap) {
    NextStepAnswer answer;
    if ((answer.contradiction = board.FindContradiction())) {
        answer.kind = NextStepAnswer::Kind::Lost;
        return answer;
    }
    if (board.Finished()) {
        answer.kind = NextStepAnswer::Kind::Finished;
        return answer;
    }
    for (const Technique t : Techniques) {
        if (t > cap) break;
        if ((answer.step = FindStep(board, t))) {
            answer.kind = NextStepAnswer::Kind::Step;
            return answer;
        }
    }
    answer.kind = NextStepAnswer::Kind::Stalled;
    return answer;
}

ReasoningRun Reason(const ReasoningBoard& start, Technique cap, bool keepSteps) {
    ReasoningRun run;
    run.end = start;
    for (;;) {
        const NextStepAnswer next = NextStep(run.end, cap);
        if (next.kind != NextStepAnswer::Kind::Step) {
            run.outcome = next.kind == NextStepAnswer::Kind::Finished ? ReasoningOutcome::Finished
                          : next.kind == NextStepAnswer::Kind::Lost   ? ReasoningOutcome::Lost
                                                                      : ReasoningOutcome::Stalled;
            return run;
        }
        const ReasoningStep& step = *next.step;
        ApplyStep(run.end, step);
        ++run.stepsTaken;
        run.chipsLaid += step.Lays() ? 1 : 0;
        if (!run.hardest || step.GetTechnique() > *run.hardest) run.hardest = step.GetTechnique();
        if (keepSteps) run.steps.push_back(step);
    }
}

ReasoningOutcome Settle(ReasoningBoard& board, Technique cap) {
    for (;;) {
        if (board.FindContradiction()) return ReasoningOutcome::Lost;
        if (board.Finished()) return ReasoningOutcome::Finished;
        bool progressed = false;
        for (const Technique t : Techniques) {
            if (t > cap) break;
            Pass pass(board, true);
            RunPass(pass, t);
            if (pass.FoundCount() > 0) {
                progressed = true;
                break;
            }
        }
        if (!progressed) return ReasoningOutcome::Stalled;
    }
}

std::optional<Technique> Grade(const ReasoningBoard& start) {
    // Each closure goes on from the one below it: it contains it.
    ReasoningBoard board = start;
    for (const Technique t : Techniques) {
        const ReasoningOutcome outcome = Settle(board, t);
        if (outcome == ReasoningOutcome::Finished) return t;
        if (outcome == ReasoningOutcome::Lost) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kvadrilon
