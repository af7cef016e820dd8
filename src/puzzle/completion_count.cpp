/*
 * Counts the ways a position can be completed by a depth-first search that reasons as far as it
 * can at each node and splits only where reasoning stalls. CountCompletions runs one Counter from
 * the given position. CheckStrikes runs a fresh one for each strike that needs a search, and
 * charges the nodes it used to a common budget. In both, the exact flag tells a finished search
 * from one cut short.
 */
#include "puzzle/completion_count.h"

#include <bit>

#include "puzzle/reasoning.h"

namespace kvadrilon {

namespace {

// One search; its count, remaining nodes and exact flag are shared by all branches, so a Counter
// serves for a single Count from outside.
class Counter {
public:
    Counter(int cap, std::int64_t nodeLimit) : cap_(cap), nodesLeft_(nodeLimit) {}

    // The board is taken by value, so Settle fills in this node's copy and the caller's stays as
    // it was.
    void Count(ReasoningBoard board) {
        if (Stopped()) return;
        if (--nodesLeft_ < 0) {
            exact_ = false;
            return;
        }
        const ReasoningOutcome outcome = Settle(board, Technique::Subsets);
        if (outcome == ReasoningOutcome::Lost) return;
        if (outcome == ReasoningOutcome::Finished) {
            // Reaching the cap clears exact even if no further completion exists: with cap 2 and
            // just two completions, the result is 2 and not exact.
            if (++count_ >= cap_) exact_ = false;
            return;
        }
        // The cell with the fewest candidates, or, when every free chip
        // must be laid, the chip with the fewest places if it has fewer:
        // either split is exhaustive.
        int cell = -1, fewest = 65;
        for (TCellSet e = board.Empty(); e != 0; e &= e - 1) {
            const int c = std::countr_zero(e);
            const int n = MemberCount(board.Candidates(c));
            if (n < fewest) fewest = n, cell = c;
        }
        int chip = -1;
        // The places are gathered only when each cell has at least three candidates; with two or
        // fewer, the cell is split at once.
        if (fewest > 2 && board.EveryChipPlaced()) {
            TCellSet places[64] = {};
            for (TCellSet e = board.Empty(); e != 0; e &= e - 1) {
                const int c = std::countr_zero(e);
                for (TChipSet s = board.Candidates(c); s != 0; s &= s - 1) places[std::countr_zero(s)] |= CellSetOf(c);
            }
            for (TChipSet f = board.Free(); f != 0; f &= f - 1) {
                const int n = MemberCount(places[std::countr_zero(f)]);
                if (n > 0 && n < fewest) fewest = n, chip = std::countr_zero(f);
            }
            if (chip >= 0) {
                for (TCellSet p = places[chip]; p != 0 && !Stopped(); p &= p - 1) {
                    ReasoningBoard next = board;
                    next.Lay(std::countr_zero(p), chip);
                    Count(next);
                }
                return;
            }
        }
        for (TChipSet s = board.Candidates(cell); s != 0 && !Stopped(); s &= s - 1) {
            ReasoningBoard next = board;
            next.Lay(cell, std::countr_zero(s));
            Count(next);
        }
    }

    CompletionCount Result() const { return {count_, exact_}; }
    // The node that breaks the limit leaves -1 here, which is reported as 0 so that callers never
    // charge more than the limit they gave.
    std::int64_t NodesLeft() const { return nodesLeft_ < 0 ? 0 : nodesLeft_; }

private:
    bool Stopped() const { return !exact_; }

    int cap_;
    std::int64_t nodesLeft_;
    int count_ = 0;
    bool exact_ = true;
};

}  // namespace

CompletionCount CountCompletions(NeighbourhoodType type, const TBoard& board, int cap, std::int64_t nodeLimit) {
    return CountCompletions(ReasoningBoard(type, board), cap, nodeLimit);
}

CompletionCount CountCompletions(const ReasoningBoard& board, int cap, std::int64_t nodeLimit) {
    Counter counter(cap < 1 ? 1 : cap, nodeLimit);
    counter.Count(board);
    return counter.Result();
}

StrikeCheck CheckStrikes(const ReasoningBoard& board, const std::array<TChipSet, 64>& strikes, std::int64_t nodeLimit,
                         std::int64_t nodeBudget) {
    StrikeCheck check;
    for (int c = 0; c < 64; ++c) {
        // A strike on a cell that is no longer empty is neither right nor wrong.
        if (strikes[c] == 0 || (board.Empty() & CellSetOf(c)) == 0) continue;
        check.right[c] = strikes[c] & ~board.Candidates(c);
        for (TChipSet s = strikes[c] & board.Candidates(c); s != 0; s &= s - 1) {
            const int chip = std::countr_zero(s);
            // Once the budget is spent, the strikes left are not decided.
            if (nodeBudget <= 0) return check;
            const std::int64_t limit = nodeLimit < nodeBudget ? nodeLimit : nodeBudget;
            ReasoningBoard laid = board;
            laid.Lay(c, chip);
            // A cap of 1 is enough: a single completion proves the strike wrong.
            Counter counter(1, limit);
            counter.Count(laid);
            // With a limit of 2000 and 1500 nodes left over, 500 are taken from the budget.
            nodeBudget -= limit - counter.NodesLeft();
            const CompletionCount found = counter.Result();
            if (found.count > 0) {
                check.wrongCell = c;
                check.wrongChip = chip;
                return check;
            }
            // Zero completions prove the strike right only if the search ran to its end.
            if (found.exact) check.right[c] |= ChipSetOf(chip);
        }
    }
    return check;
}

}  // namespace kvadrilon
