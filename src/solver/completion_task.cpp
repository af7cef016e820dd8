#include "solver/completion_task.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "model/neighbourhood.h"
#include "model/relations.h"
#include "model/rules.h"

namespace kvadrilon {

int BoardNeighbours(NeighbourhoodType type, int c, int out[8]) {
    int n = 0;
    for (TCellSet around = NeighbourCells(type, c); around != 0; around &= around - 1)
        out[n++] = std::countr_zero(around);
    return n;
}

namespace {

// A chip on a cell needs a distinct chip that fits it on every neighbour
// that holds a chip in the end.  Where fewer such chips can reach the
// neighbours than there are neighbours, or one neighbour has none, the chip
// cannot go there.  A search sees this only by trying every way to fill the
// neighbours (a chip with seven partners in the middle of a type-8 board, say).
void NarrowDomains(CompletionTask& task, const int openAt[64]) {
    // Removing a chip can take the last partner from a neighbour's chip, so passes repeat until
    // one removes nothing. Domains only shrink, so this ends.
    for (bool narrowed = true; narrowed;) {
        narrowed = false;
        for (std::size_t o = 0; o < task.openCells.size(); ++o) {
            const int c = task.openCells[o];
            int around[8];
            const int n = BoardNeighbours(task.type, c, around);
            TChipSet reach = 0;
            int filled = 0;
            for (int k = 0; k < n; ++k) {
                const std::int32_t v = Cell(task.board, CellX(around[k]), CellY(around[k]));
                // A neutral neighbour never holds a chip and so asks for no partner.
                if (v == NeutralCell) continue;
                ++filled;
                reach |= v == 0 ? task.domains[openAt[around[k]]] : ChipSetOf(ChipIndex(v));
            }
            // Walks a copy, so chips can be struck from the domain on the way. reach stays valid
            // meanwhile, as it is built from the neighbours' domains only.
            for (TChipSet left = task.domains[o]; left != 0; left &= left - 1) {
                const int chip = std::countr_zero(left);
                const TChipSet partners = CompatibleWith(chip) & ~ChipSetOf(chip);
                // With four neighbours to fill and only three partners within reach, the chip is
                // struck.
                bool fits = ChipCount(reach & partners) >= filled;
                // The union can be large enough while one neighbour has no partner at all, so each
                // open neighbour is tested by itself.
                for (int k = 0; k < n && fits; ++k)
                    if (Cell(task.board, CellX(around[k]), CellY(around[k])) == 0 &&
                        (task.domains[openAt[around[k]]] & partners) == 0)
                        fits = false;
                if (!fits) {
                    task.domains[o] &= ~ChipSetOf(chip);
                    narrowed = true;
                }
            }
        }
    }
    // The same count for the chips already laid.
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(task.board, CellX(c), CellY(c));
        if (!IsChipCode(v)) continue;
        int around[8];
        const int n = BoardNeighbours(task.type, c, around);
        TChipSet reach = 0;
        int filled = 0;
        for (int k = 0; k < n; ++k) {
            const std::int32_t w = Cell(task.board, CellX(around[k]), CellY(around[k]));
            if (w == NeutralCell) continue;
            ++filled;
            reach |= w == 0 ? task.domains[openAt[around[k]]] : ChipSetOf(ChipIndex(w));
        }
        if (ChipCount(reach & CompatibleWith(ChipIndex(v)) & ~ChipSetOf(ChipIndex(v))) < filled)
            task.strandedChip = true;
    }
}

// Finds a chip for open cell o among those not yet seen on this path, moving
// the chips of other cells along where that frees one (an augmenting path).
bool Match(const CompletionTask& task, int o, int owner[64], TChipSet& seen) {
    for (TChipSet left = task.domains[o] & ~seen; left != 0; left &= left - 1) {
        const int chip = std::countr_zero(left);
        seen |= ChipSetOf(chip);
        if (owner[chip] < 0 || Match(task, owner[chip], owner, seen)) {
            owner[chip] = o;
            return true;
        }
    }
    return false;
}

// Whether every open cell can have a chip of its own domain, all distinct.  A
// search finds the lack of such a matching only by counting, as in a
// pigeonhole, which is slow for it; a matching of 64 cells takes
// microseconds.
bool EveryCellMatched(const CompletionTask& task) {
    int owner[64];
    std::fill(std::begin(owner), std::end(owner), -1);
    for (std::size_t o = 0; o < task.openCells.size(); ++o) {
        TChipSet seen = 0;
        if (!Match(task, static_cast<int>(o), owner, seen)) return false;
    }
    return true;
}

}  // namespace

CompletionTask MakeCompletionTask(NeighbourhoodType type, const TBoard& board, const TStock& stock,
                                  const std::array<TChipSet, 64>* deadPlacements) {
    CompletionTask task;
    task.type = type;
    task.board = board;
    task.freeChips = FreeChips(stock);
    bool neutral = false;
    for (int c = 0; c < 64; ++c) neutral |= Cell(board, CellX(c), CellY(c)) == NeutralCell;
    if (!neutral) task.deadPlacements = deadPlacements;
    int openAt[64];
    for (int c = 0; c < 64; ++c) {
        openAt[c] = -1;
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        if (v == 0) {
            openAt[c] = static_cast<int>(task.openCells.size());
            task.openCells.push_back(c);
            TChipSet domain = CandidateChips(task.type, stock, board, CellX(c), CellY(c));
            if (task.deadPlacements) domain &= ~(*task.deadPlacements)[c];
            task.domains.push_back(domain);
        } else if (task.deadPlacements && IsChipCode(v) && Contains((*task.deadPlacements)[c], ChipIndex(v))) {
            task.deadPlacement = true;
        }
    }
    for (int c = 0; c < 64; ++c) {
        int around[8];
        const int n = BoardNeighbours(task.type, c, around);
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        for (int k = 0; k < n; ++k) {
            const int d = around[k];
            if (d < c) continue;
            const std::int32_t w = Cell(board, CellX(d), CellY(d));
            if (openAt[c] >= 0 && openAt[d] >= 0) task.openPairs.emplace_back(openAt[c], openAt[d]);
            if (IsChipCode(v) && IsChipCode(w) && !Contains(CompatibleWith(ChipIndex(v)), ChipIndex(w)))
                task.clashingChips = true;
        }
    }
    task.tooFewChips = static_cast<int>(task.openCells.size()) > ChipCount(task.freeChips);
    NarrowDomains(task, openAt);
    task.tooFewForCells = !task.tooFewChips && !EveryCellMatched(task);
    return task;
}

}  // namespace kvadrilon
