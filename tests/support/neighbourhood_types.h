// The neighbourhood types as the tests that run over all of them take them:
// their keys, in the model's order.
#pragma once

#include <array>

#include "model/neighbourhood.h"

namespace kvadrilon {

inline constexpr std::array<int, NeighbourhoodTypeCount> TypeKeys = [] {
    std::array<int, NeighbourhoodTypeCount> keys{};
    for (int k = 0; k < NeighbourhoodTypeCount; ++k) keys[k] = NeighbourhoodRows[k].key;
    return keys;
}();

}  // namespace kvadrilon
