// A count of a position's completions written apart from the reasoning: a
// plain search over the rule's candidate sets (model/rules.h) that gives up
// a branch only when an empty cell has no candidate left or more chips fit
// nowhere than can be left over.
#pragma once

#include <cstdint>

#include "model/chips.h"

namespace kvadrilon::testing {

// The completions up to `cap`; -1 when the search passed `nodeLimit` nodes.
int CountCompletionsPlainly(int type, const TBoard& board, const TStock& stock, int cap,
                            std::int64_t nodeLimit = 5'000'000);

}  // namespace kvadrilon::testing
