// A position and its type as the key of a table of answers: the 64 cells by
// cell index, then the type.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/chips.h"
#include "model/neighbourhood.h"

namespace kvadrilon {

using PositionKey = std::array<std::int16_t, 65>;

struct PositionKeyHash {
    std::size_t operator()(const PositionKey& key) const {
        std::uint64_t h = 1469598103934665603ull;
        for (const std::int16_t v : key) h = (h ^ static_cast<std::uint16_t>(v)) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

// A cell holds 0, a chip code (111..444) or 777 in every sound position;
// anything else is clamped, and such a position is never proven.
inline PositionKey PositionKeyOf(NeighbourhoodType type, const std::array<std::int32_t, 64>& cells) {
    PositionKey key{};
    for (int q = 0; q < 64; ++q) key[q] = static_cast<std::int16_t>(std::clamp(cells[q], -1, 9999));
    key[64] = static_cast<std::int16_t>(KeyOf(type));
    return key;
}

inline PositionKey PositionKeyOf(NeighbourhoodType type, const TBoard& board) {
    std::array<std::int32_t, 64> cells{};
    for (int q = 0; q < 64; ++q) cells[q] = Cell(board, CellX(q), CellY(q));
    return PositionKeyOf(type, cells);
}

}  // namespace kvadrilon
