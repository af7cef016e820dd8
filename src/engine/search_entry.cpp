/*
 * Hands each search to one of three RunSearch variants, testing Avx2 first, then HardwareCount,
 * with any_processor as the fallback.
 */
#include "engine/search.h"

#include "engine/search_run.h"

namespace kvadrilon {

void SearchChains(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics) {
    if (engine::Avx2()) engine::avx2::RunSearch(host, request, out, statistics);
    else if (engine::HardwareCount()) engine::hardware_count::RunSearch(host, request, out, statistics);
    else engine::any_processor::RunSearch(host, request, out, statistics);
}

void SearchChains(SearchHost& host, const SearchRequest& request, SearchOutput& out) {
    // The default record has a CandidateLimit of 0, so this overload searches without a candidate
    // limit.
    SearchStatistics statistics;
    SearchChains(host, request, out, statistics);
}

}  // namespace kvadrilon
