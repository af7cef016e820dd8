// The numbers the search hands up: a chip's grade, the R-th root of the best
// score of its chains, and the progress position, both rounded to whole
// numbers as the extended reals of the walk give them.
#pragma once

#include <array>
#include <cstdint>

namespace kvadrilon::engine {

// Halves to even; clamped to the 32-bit range.
std::int32_t RoundToInt(long double v);

// The R-th root of a score, rounded.
std::int32_t RootOf(long double s, int spare);

// Each chip's grade from the best score of its chains: -1 where none was
// met (chipBest -1), 0 for a best of 0, -2 when the chains leave no chip to
// spare, and else the root of the best score, one higher for the chips whose
// best is the best of all when the root rounds below it.
void GradeChips(const std::array<long double, 64>& chipBest, long double bestScore, int spare,
                std::array<std::int32_t, 64>& grades);

}  // namespace kvadrilon::engine
