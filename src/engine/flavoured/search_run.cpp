#include "engine/flavour_begin.h"

#include "engine/chain_walk.h"
#include "engine/shared_search.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

void RunSearch(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics) {
    if (request.Stop != nullptr && request.Stop->load()) {
        // Stopped before it began: what Cancel leaves, with nothing counted.
        out.VariantCount = 0;
        out.ChipResults.fill(-1);
        out.ChainCells.fill(-1);
        out.ChainSets.fill(0);
        return;
    }
    int threads = request.Threads;
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, 256);
    // A candidate budget stops the search at one exact candidate: only the
    // walk on one thread knows where that is.
    if (threads > 1 && statistics.CandidateLimit == 0 && request.Depth >= 2 &&
        RunShared(host, request, out, statistics, threads))
        return;
    RunAlone(host, request, out, statistics);
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine

#include "engine/flavour_end.h"
