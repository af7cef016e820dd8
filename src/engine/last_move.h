// What the last move of a chain would find, worked out at the move before it
// without laying that move.
//
// Most chains end on a last move that cannot beat the best chain its first chip
// already has: all the search needs of it is how many of its candidates score
// above 0.  Laying the move before, choosing the next cell afresh and lifting
// the move again costs several times what the look-ahead does: it reads the
// position as it stands and the move's scores from the level before.
#pragma once

#include "engine/search_position.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

struct LastMoveOutlook {
    int cell = -1;            // the cell of the last move; -1: no empty cell is left
    TChipSet candidates = 0;  // the chips that fit it
    int positive = 0;         // how many of them score above 0
};

// The outlook after laying chip on cell, when that move scored boardAfter and
// stockAfter (log2 estimates of its two freedoms, as CandidateScores gives them)
// and its score is above 0.  False when some positive candidate of the last
// move may score 2^ceiling or more: then the move has to be laid and its
// last move scored as usual.
bool LookAtLastMove(const SearchPosition& position, int cell, int chip, double boardAfter, double stockAfter,
                    double ceiling, LastMoveOutlook& outlook);

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
