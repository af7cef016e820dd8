/*
 * Judges a request by its prepared stock and its depth, and searches a copy of it with the depth
 * capped.
 */
#include "evaluation/evaluation_entry.h"

#include <algorithm>

#include "toolkit/platform.h"

namespace kvadrilon {

std::int32_t DepthOfText(const std::string& text) { return StrToInt(text); }

EvaluationRefusal CheckEvaluation(const SearchRequest& request) {
    TBoard searchBoard;
    TStock searchStock;
    PrepareSearchBoard(request.Board, searchBoard, searchStock);
    // With all 64 chips still free, none has been placed.
    if (FreeChipCount(searchStock) == 64) return EvaluationRefusal::EmptyBoard;
    if (request.Depth < 1) return EvaluationRefusal::DepthBelowOne;
    return EvaluationRefusal::None;
}

void RunEvaluation(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics) {
    // Reset first, as it would wipe the proposed cell set below.
    out = SearchOutput{};
    out.ProposedColumn = request.Column + 1;
    out.ProposedRow = request.Row + 1;
    SearchRequest search = request;
    // A depth of 120 becomes 99 in the copy only.
    search.Depth = std::min(request.Depth, DeepestSearch);
    SearchChains(host, search, out, statistics);
}

}  // namespace kvadrilon
