// Each build of the engine's search (see flavour.h), for the choice among
// them and for the test that compares them.  For code built once only.
#pragma once

#include "engine/flavour.h"
#include "engine/search.h"

#ifdef KV_ENGINE_FLAVOURED
#error "search_run.h names every build; the hot code of one build must not include it"
#endif

namespace kvadrilon::engine {

inline namespace any_processor {
void RunSearch(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics);
}

// The build for processors with a population-count instruction, BMI1 and BMI2.
namespace hardware_count {
void RunSearch(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics);
}

// The build for processors that also have AVX2.
namespace avx2 {
void RunSearch(SearchHost& host, const SearchRequest& request, SearchOutput& out, SearchStatistics& statistics);
}

// Whether this processor has the instructions of hardware_count; asked once.
inline bool HardwareCount() {
    static const bool has =
        __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return has;
}

// Whether it has those of avx2 as well.
inline bool Avx2() {
    static const bool has = HardwareCount() && __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace kvadrilon::engine
