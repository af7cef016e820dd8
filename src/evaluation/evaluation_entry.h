// The one way into an evaluation, for the window and the command line alike:
// the request, the rules that refuse it, and the search it runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/search.h"
#include "model/chips.h"

namespace kvadrilon {

// The largest depth the two-character depth box can hold.  A larger depth
// changes no search (no chain is longer than 63 moves) and is taken as this,
// which keeps the search's own counters in range.
inline constexpr std::int32_t DeepestSearch = 99;

enum class EvaluationRefusal {
    None,
    EmptyBoard,     // no chip on the board: "Сделайте первый ход сначала!"
    DepthBelowOne,  // nothing to search, nothing said
};

// The depth box's text as a number, converted as the window's toolkit
// converts it; throws PlatformError for a text that is no number.
std::int32_t DepthOfText(const std::string& text);

// Checked in this order: the board, then the depth.
EvaluationRefusal CheckEvaluation(const SearchRequest& request);

// Runs the search of a request that CheckEvaluation let pass (its Column and
// Row the clicked cell).  The proposed cell starts as the clicked cell, counted
// from 1, for a search that names none.
void RunEvaluation(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics);

}  // namespace kvadrilon
