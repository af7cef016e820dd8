// Which moves from a start position leave it completable, each proven: by
// a completion already known, or by the solver.  The answers are facts, so
// the moves are proven side by side on several threads and the count is the
// same however the threads ran.
#pragma once

#include <functional>
#include <vector>

#include "model/chips.h"
#include "model/move.h"
#include "puzzle/complete_board.h"

namespace kvadrilon {

struct SafeMoveCount {
    int safe = 0;
    int unsafe = 0;
    // False when the count stopped early: settled said the rest could not
    // change the verdict.
    bool complete = true;
};

// completion completes the start position.  settled(safe, unsafe) is asked
// after every answer; once it holds, the moves still open are not proven.
// It must depend on the two counts alone, so that where the count stops
// does not depend on which answers came first.
SafeMoveCount CountSafeMoves(int type, const TBoard& board, const TStock& stock, const CellCodes& completion,
                             const std::vector<TMove>& moves,
                             const std::function<bool(int safe, int unsafe)>& settled = {});

}  // namespace kvadrilon
