#include "engine/grades.h"

#include <cmath>

namespace kvadrilon::engine {

std::int32_t RoundToInt(long double v) {
    // Halves to even in the default rounding mode.  rintl rounds as nearbyintl
    // does and becomes one instruction, where nearbyintl saves and restores the
    // whole floating-point environment.
    const long double r = std::rintl(v);
    if (r >= 2147483647.0L) return 2147483647;
    if (r <= -2147483648.0L) return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

// e^(ln s / R) in extended precision.  The double-precision root lies within
// about 10^-13 of it relatively (ln s is at most some 500); unless it is within
// 10^-9 of a half, it rounds to the same whole number at a fraction of the cost.
std::int32_t RootOf(long double s, int spare) {
    const double quick = std::exp(std::log(static_cast<double>(s)) / spare);
    if (quick < 1e9) {
        const double half = std::floor(quick) + 0.5;
        if (std::fabs(quick - half) > 1e-9 * (quick + 1)) return static_cast<std::int32_t>(std::rint(quick));
    }
    return RoundToInt(std::exp(std::log(s) / static_cast<long double>(spare)));
}

void GradeChips(const std::array<long double, 64>& chipBest, long double bestScore, int spare,
                std::array<std::int32_t, 64>& grades) {
    for (int c = 0; c < 64; ++c) {
        const long double s = chipBest[c];
        if (s < 0) continue;
        if (s == 0) {
            grades[c] = 0;
        } else if (spare > 0) {
            std::int32_t v = RootOf(s, spare);
            if (s == bestScore && bestScore > v) v = v + 1;
            grades[c] = v;
        } else {
            grades[c] = -2;
        }
    }
}

}  // namespace kvadrilon::engine
