// The symmetries of the chips that keep the rule: an order of the three
// digits, and each digit d read as 5 - d or not.  Both keep every distance
// between digits, so compatible chips stay compatible.
#pragma once

#include <cstdint>

namespace kvadrilon {

inline constexpr int ChipSymmetryCount = 48;

// Symmetry `turn` takes the digits in the order turn / 8 and reads digit d
// (0 the hundreds) as 5 - d where bit d of turn is set.
constexpr std::int32_t TurnChipCode(int turn, std::int32_t code) {
    constexpr int DigitOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const int digits[3] = {code / 100, (code / 10) % 10, code % 10};
    const int* order = DigitOrders[turn / 8];
    std::int32_t turned = 0;
    for (int d = 0; d < 3; ++d) {
        const int digit = digits[order[d]];
        turned = turned * 10 + ((turn >> d) & 1 ? 5 - digit : digit);
    }
    return turned;
}

}  // namespace kvadrilon
