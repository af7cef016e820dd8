// A product of small non-negative integers with the value the extended
// precision gives when it is formed factor by factor in a fixed order.
//
// While the true product fits in 64 bits every partial product is an integer
// that the 64-bit mantissa holds exactly, so the integer product is that value.
// From the first factor that would overflow on, the product goes on in
// extended precision, rounded at each step as the plain form rounds it.
#pragma once

#include <cstdint>

#include "engine/flavour.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "scores need the 80-bit extended type with a 64-bit mantissa");

class ExactProduct {
public:
    void Times(std::uint32_t factor) {
        std::uint64_t next = 0;
        if (extended_) {
            value_ *= factor;
        } else if (__builtin_mul_overflow(whole_, std::uint64_t{factor}, &next)) {
            extended_ = true;
            value_ = static_cast<long double>(whole_) * factor;
        } else {
            whole_ = next;
        }
    }

    long double Value() const { return extended_ ? value_ : static_cast<long double>(whole_); }

private:
    std::uint64_t whole_ = 1;
    long double value_ = 0;
    bool extended_ = false;
};

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
