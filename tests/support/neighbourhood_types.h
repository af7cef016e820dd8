// The neighbourhood types as the tests that run over all of them take them:
// the types and their keys, in the model's order.
#pragma once

#include <array>
#include <ostream>

#include "model/neighbourhood.h"

namespace kvadrilon {

inline constexpr std::array<int, NeighbourhoodTypeCount> TypeKeys = [] {
    std::array<int, NeighbourhoodTypeCount> keys{};
    for (int k = 0; k < NeighbourhoodTypeCount; ++k) keys[k] = NeighbourhoodRows[k].key;
    return keys;
}();

inline constexpr std::array<NeighbourhoodType, NeighbourhoodTypeCount> Types = [] {
    std::array<NeighbourhoodType, NeighbourhoodTypeCount> types{};
    for (int k = 0; k < NeighbourhoodTypeCount; ++k) types[k] = NeighbourhoodRows[k].type;
    return types;
}();

// A value of the type's kind that names no type, as a broken value would.
inline constexpr NeighbourhoodType NoType = static_cast<NeighbourhoodType>(5);

// A failing check names the type by its key.
inline std::ostream& operator<<(std::ostream& out, NeighbourhoodType type) { return out << KeyOf(type); }

}  // namespace kvadrilon
