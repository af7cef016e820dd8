// The search's hot code once more, compiled for processors with a
// population-count instruction and the bit-manipulation sets BMI1 and BMI2:
// candidate counts are most of the work, and without the instruction each one
// costs a dozen; the walks over the members of a set take fewer instructions
// with BMI1's lowest-bit operations, and variable shifts with BMI2's.
// SearchChains picks this build when the processor has all three (see
// flavour.h).
//
// Everything outside the engine is included first, so that no inline function
// shared with the other build is compiled for these instructions.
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
#pragma clang attribute push(__attribute__((target("popcnt,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("popcnt,bmi,bmi2")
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
