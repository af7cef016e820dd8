// The search itself, in each build of the engine (see flavour.h).
#pragma once

#include "engine/flavour.h"
#include "engine/search.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

void RunSearch(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
               int depth, SearchOutput& out, SearchStatistics& statistics,
               const SearchOptions& options = {});

}  // namespace KV_ENGINE_FLAVOUR

#if !KV_ENGINE_HARDWARE_COUNT
// The build for processors with a population-count instruction, BMI1 and BMI2.
namespace hardware_count {
void RunSearch(SearchHost& host, int neighbourhood, int x, int y, const TBoard& board, const TStock& stock,
               int depth, SearchOutput& out, SearchStatistics& statistics,
               const SearchOptions& options = {});
}
#endif

// Whether this processor has those instructions; asked once.
inline bool HardwareCount() {
    static const bool has =
        __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return has;
}

}  // namespace kvadrilon::engine
