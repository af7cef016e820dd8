// The search's hot code once more, compiled for processors with a
// population-count instruction: candidate counts are most of the work, and
// without the instruction each one costs a dozen.  SearchChains picks this build
// when the processor has it (see flavour.h).
//
// Everything outside the engine is included first, so that no inline function
// shared with the other build is compiled for the instruction.
#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/branch_product.h"
#include "engine/search.h"
#include "model/chips.h"
#include "model/rules.h"

#define KV_ENGINE_FLAVOUR hardware_count
#define KV_ENGINE_HARDWARE_COUNT 1

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("popcnt")
#endif

#include "engine/search_position.cpp"
#include "engine/candidate_ranking.cpp"
#include "engine/next_cell.cpp"
#include "engine/last_move.cpp"
#include "engine/search.cpp"

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
