// The evaluation written the plain way: every routine works on its own copies
// of the board and stock through the model's routines, products are formed
// factor by factor, the candidates are bubble sorted.  Slow, but easy to check
// against the rules line by line; the fast engine must agree with it exactly.
#pragma once

#include <array>
#include <cstdint>

#include "engine/search.h"
#include "model/chips.h"

namespace kvadrilon::literal {

struct RankedList {
    std::array<std::int32_t, 64> chip{};
    std::array<long double, 64> score{};
    std::array<std::int32_t, 64> compat{};
};

int PickNextCell(int type, TBoard board, TStock stock);
long double StockFreedom(TStock stock);
long double BoardFreedom(int type, TBoard board);
void RankCandidates(int width, int type, TStock stock, TBoard board, int x, int y, TChipSet& candidates,
                    RankedList& list, std::int32_t& positive);

void SearchChains(SearchHost& host, int type, int x, int y, TBoard board, TStock stock, int depth, SearchOutput& out);

}  // namespace kvadrilon::literal
