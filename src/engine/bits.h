// Member counts of 64-bit sets in the engine's inner loops.
//
// Without a population-count instruction in the target, std::popcount becomes a
// library call; the parallel bit count below is a dozen instructions inline.
#pragma once

#include <cstdint>

#include "engine/flavour.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

inline int Count(std::uint64_t v) {
#if KV_ENGINE_HARDWARE_COUNT || defined(__POPCNT__)
    return __builtin_popcountll(v);
#else
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((v * 0x0101010101010101ull) >> 56);
#endif
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
