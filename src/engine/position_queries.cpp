// The next cell and the ranking of one cell asked of a game position as the
// board and the stock hold it, outside a search; built once, on the build for
// any processor.
#include <algorithm>
#include <array>
#include <bit>

#include "engine/candidate_ranking.h"
#include "engine/next_cell.h"
#include "engine/search_position.h"
#include "model/rules.h"

namespace kvadrilon {

int PickNextCell(NeighbourhoodType type, TBoard board, TStock stock) {
    return engine::PickNextCell(engine::SearchPosition::Of(type, board, stock));
}

using engine::Count;

void RankCandidates(int width, NeighbourhoodType type, TStock stock, TBoard board, int x, int y, TChipSet& candidates,
                    RankedList& list, std::int32_t& positive) {
    list.chip.fill(-1);
    list.score.fill(0);
    list.compat.fill(0);
    candidates = 0;
    positive = 0;
    if (x < 0 || x >= 8 || y < 0 || y >= 8) return;
    const engine::SearchPosition p = engine::SearchPosition::Of(type, board, stock);
    engine::CandidateScores scores;
    scores.Score(p, CellIndex(x, y), engine::CandidateScores::StockEstimate(p));
    const TChipSet c = scores.Candidates();
    int k = 0;
    for (TChipSet m = c; m != 0; m &= m - 1) {
        const int chip = std::countr_zero(m);
        ++k;
        list.chip[k] = chip;
        list.score[k] = (scores.Positive() & engine::ChipBit(chip)) ? scores.Exact(chip) : 0.0L;
        list.compat[k] = p.partners[chip];
    }
    // Score descending, then fewer partners, then the lower chip: the order a
    // stable sort on the first two keys leaves.
    std::array<int, 64> at{};
    for (int j = 0; j < k; ++j) at[j] = j + 1;
    std::stable_sort(at.begin(), at.begin() + k, [&](int a, int b) {
        if (list.score[a] != list.score[b]) return list.score[a] > list.score[b];
        return list.compat[a] < list.compat[b];
    });
    RankedList sorted = list;
    for (int j = 0; j < k; ++j) {
        sorted.chip[j + 1] = list.chip[at[j]];
        sorted.score[j + 1] = list.score[at[j]];
        sorted.compat[j + 1] = list.compat[at[j]];
    }
    list = sorted;
    int count = scores.PositiveCount();
    if (width >= 1 && count > width) count = width;
    candidates = c;
    positive = count;
}

}  // namespace kvadrilon
