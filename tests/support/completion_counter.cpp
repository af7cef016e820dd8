/*
 * Counts by a depth-first search on one board and one stock that are changed in place: each chip
 * laid is lifted again after its branch, even when the cap or the node limit has ended the search.
 * The count, the node budget and the overrun flag are shared by the whole recursion, so reaching a
 * limit in one branch stops the others too.
 */
#include "completion_counter.h"

#include "model/move.h"
#include "model/rules.h"

namespace kvadrilon::testing {

namespace {

// Each node fills either the cell with the fewest candidates or, when every
// free chip must be laid, the chip with the fewest places, whichever splits
// into fewer branches; both splits are exhaustive and never count a
// completion twice.
struct PlainCounter {
    int type;
    int cap;
    std::int64_t nodesLeft;
    int count = 0;
    bool overrun = false;

    void Count(TBoard& board, TStock& stock) {
        if (count >= cap || overrun) return;
        if (--nodesLeft < 0) {
            overrun = true;
            return;
        }
        TChipSet candidates[64];
        // The candidate sets turned round: bit c of places[i] is set when chip i fits empty cell
        // c. LowestChip therefore yields a cell number when it is applied to one of these masks.
        std::uint64_t places[64] = {};
        int empty = 0, bestCell = -1, fewest = 65;
        for (int c = 0; c < 64; ++c) {
            if (Cell(board, CellX(c), CellY(c)) != 0) continue;
            ++empty;
            candidates[c] = CandidateChips(TypeOfKeyOrFirst(type), stock, board, CellX(c), CellY(c));
            if (candidates[c] == 0) return;
            for (TChipSet s = candidates[c]; s != 0; s &= s - 1) places[LowestChip(s)] |= std::uint64_t{1} << c;
            if (ChipCount(candidates[c]) < fewest) fewest = ChipCount(candidates[c]), bestCell = c;
        }
        if (empty == 0) {
            ++count;
            return;
        }
        const TChipSet free = FreeChips(stock);
        int homeless = 0;
        for (TChipSet f = free; f != 0; f &= f - 1) homeless += places[LowestChip(f)] == 0;
        // A completion leaves exactly this many free chips over. With 10 free chips and 8 empty
        // cells that is 2, so 3 homeless chips would leave only 7 for 8 cells. A negative value,
        // too few chips, also ends the branch below.
        const int spare = ChipCount(free) - empty;
        if (homeless > spare) return;
        int bestChip = -1;
        // Here the homeless chips use up the whole surplus, so every chip that still has a place
        // must be laid. Otherwise a chip might be left over, and branching on its places would
        // miss those completions.
        if (homeless == spare)
            for (TChipSet f = free; f != 0; f &= f - 1) {
                const int n = ChipCount(places[LowestChip(f)]);
                if (n > 0 && n < fewest) fewest = n, bestChip = LowestChip(f);
            }
        if (bestChip >= 0) {
            for (std::uint64_t p = places[bestChip]; p != 0; p &= p - 1) {
                const int cell = LowestChip(p);
                LayMove(board, stock, TMove{cell, ChipCode(bestChip)});
                Count(board, stock);
                LiftMove(board, stock, cell);
            }
            return;
        }
        for (TChipSet s = candidates[bestCell]; s != 0; s &= s - 1) {
            LayMove(board, stock, TMove{bestCell, ChipCode(LowestChip(s))});
            Count(board, stock);
            LiftMove(board, stock, bestCell);
        }
    }
};

}  // namespace

int CountCompletionsPlainly(int type, const TBoard& board, const TStock& stock, int cap, std::int64_t nodeLimit) {
    PlainCounter counter{type, cap, nodeLimit};
    TBoard b = board;
    TStock s = stock;
    counter.Count(b, s);
    // An overrun hides the completions found so far, since that partial count could be mistaken
    // for the full one.
    return counter.overrun ? -1 : counter.count;
}

}  // namespace kvadrilon::testing
