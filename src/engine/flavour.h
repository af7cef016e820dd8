// The search's hot code is built once per processor variant (see
// flavoured/CMakeLists.txt): for any x86-64 processor, and for processors with
// a population-count instruction and the bit-manipulation sets BMI1 and BMI2,
// and for those that also have AVX2, whose 32-byte registers hold the 64
// cells' candidate counts in two.
// Each build lives in an inline namespace of its own, so the builds never
// share a symbol, and the choice is made once per search rather than in every
// call.  Code outside those builds sees the one for any processor.
#pragma once

#ifndef KV_ENGINE_FLAVOUR
#define KV_ENGINE_FLAVOUR any_processor
#endif
#ifndef KV_ENGINE_HARDWARE_COUNT
#define KV_ENGINE_HARDWARE_COUNT 0
#endif
#ifndef KV_ENGINE_AVX2
#define KV_ENGINE_AVX2 0
#endif

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {}
}  // namespace kvadrilon::engine
