// Opens the hot code of one build of the engine: a file of that code includes
// this first and flavour_end.h last.
//
// Everything outside the engine that the hot code uses is included here,
// before the build's instructions are switched on, so that no inline function
// shared with the other builds (the standard library's, the model's) is
// compiled for instructions that some processor running it lacks.  The
// engine's own headers come after: their functions are the build's own.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/branch_product.h"
#include "engine/flavour.h"
#include "engine/search.h"
#include "model/chips.h"
#include "model/relations.h"
#include "model/rules.h"
#include "threads/job_pool.h"

#if KV_ENGINE_AVX2
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("popcnt,bmi,bmi2,avx,avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("popcnt,bmi,bmi2,avx,avx2")
#endif
#elif KV_ENGINE_HARDWARE_COUNT
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("popcnt,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("popcnt,bmi,bmi2")
#endif
#endif
