// The product of the branching factors along the current chain, held exactly.
//
// A chain has at most 63 levels and a level at most 63 candidates, so the
// product stays below 2^384: twelve 32-bit limbs always hold it, and both the
// comparison with the confirmation threshold and the count the player reads
// are exact whatever the depth.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kvadrilon {

class BranchProduct {
public:
    BranchProduct() { limbs_[0] = 1; }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t v = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
    }

    // Integer division, rounding down.
    void DivideBy(std::uint32_t divisor) { DivideRest(divisor); }

    bool Exceeds(std::uint32_t bound) const {
        for (int i = 1; i < Limbs; ++i)
            if (limbs_[i] != 0) return true;
        return limbs_[0] > bound;
    }

    // Decimal, rounded down to whole thousands, without separators.
    std::string ThousandsText() const {
        BranchProduct q = *this;
        q.DivideBy(1000);
        std::string digits;
        // Nine decimal digits at a time, lowest first.
        while (true) {
            BranchProduct next = q;
            const std::uint32_t group = next.DivideRest(1000000000);
            const bool last = next.IsZero();
            std::string part = std::to_string(group);
            if (!last) part.insert(0, 9 - part.size(), '0');
            digits.insert(0, part);
            if (last) break;
            q = next;
        }
        return digits == "0" ? "0" : digits + "000";
    }

private:
    static constexpr int Limbs = 12;

    // Divides and returns the remainder.
    std::uint32_t DivideRest(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (int i = Limbs - 1; i >= 0; --i) {
            const std::uint64_t v = (rest << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(v / divisor);
            rest = v % divisor;
        }
        return static_cast<std::uint32_t>(rest);
    }

    bool IsZero() const {
        for (auto limb : limbs_)
            if (limb != 0) return false;
        return true;
    }

    std::array<std::uint32_t, Limbs> limbs_{};
};

}  // namespace kvadrilon
