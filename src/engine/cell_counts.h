// The candidate counts of the 64 cells, one byte each, asked about all at once:
// the cells of the fewest candidates, or those of one count, come from a few
// vector comparisons instead of a walk over the cells.
#pragma once

#include <emmintrin.h>

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/flavour.h"
#include "model/relations.h"

namespace kvadrilon::engine {
inline namespace KV_ENGINE_FLAVOUR {

static_assert(std::endian::native == std::endian::little);

// Entry b: the byte b spread over eight bytes, bit j of b becoming byte j.
struct ByteSpread {
    std::uint64_t of[256]{};
    constexpr ByteSpread() {
        for (int b = 0; b < 256; ++b)
            for (int j = 0; j < 8; ++j)
                if (b & (1 << j)) of[b] |= std::uint64_t{1} << (8 * j);
    }
};
inline constexpr ByteSpread byteSpread{};

// bytes[i] -= 1 for every bit i of the set; no byte of the set is 0.
inline void DecrementWhere(std::uint8_t* bytes, std::uint64_t set) {
    for (int block = 0; block < 8; ++block) {
        const std::uint64_t spread = byteSpread.of[(set >> (8 * block)) & 0xff];
        if (spread == 0) continue;
        std::uint64_t word;
        std::memcpy(&word, bytes + 8 * block, 8);
        word -= spread;  // no byte borrows: each one hit is at least 1
        std::memcpy(bytes + 8 * block, &word, 8);
    }
}

// The bits of the set as bytes: 0xff for a member, 0 for any other.
inline void ByteMask(std::uint64_t set, __m128i mask[4]) {
    std::uint64_t words[8];
    for (int block = 0; block < 8; ++block) words[block] = byteSpread.of[(set >> (8 * block)) & 0xff] * 0xff;
    for (int k = 0; k < 4; ++k) mask[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 2 * k));
}

// The cells whose byte holds the value.
inline TCellSet CellsEqual(const __m128i bytes[4], __m128i value) {
    TCellSet cells = 0;
    for (int k = 0; k < 4; ++k)
        cells |= static_cast<TCellSet>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes[k], value))))
                 << (16 * k);
    return cells;
}

inline void LoadCounts(const std::uint8_t* counts, __m128i bytes[4]) {
    for (int k = 0; k < 4; ++k) bytes[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts + 16 * k));
}

struct Fewest {
    int count = 255;     // 255 when no cell has a count
    TCellSet cells = 0;  // the cells that have it
};

inline Fewest FewestIn(const __m128i bytes[4]) {
    __m128i m = _mm_min_epu8(_mm_min_epu8(bytes[0], bytes[1]), _mm_min_epu8(bytes[2], bytes[3]));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 8));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 4));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 2));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 1));
    const int fewest = _mm_cvtsi128_si32(m) & 0xff;
    if (fewest == 255) return {};
    return {fewest, CellsEqual(bytes, _mm_set1_epi8(static_cast<char>(fewest)))};
}

// The smallest count and the cells that have it, where a cell without a
// count holds 255.
inline Fewest FewestOf(const std::uint8_t* counts) {
    __m128i bytes[4];
    LoadCounts(counts, bytes);
    return FewestIn(bytes);
}

// The same among some of the cells only.
inline Fewest FewestOf(const std::uint8_t* counts, TCellSet among) {
    __m128i bytes[4], mask[4];
    LoadCounts(counts, bytes);
    ByteMask(among, mask);
    for (int k = 0; k < 4; ++k) bytes[k] = _mm_or_si128(bytes[k], _mm_andnot_si128(mask[k], _mm_set1_epi8(-1)));
    return FewestIn(bytes);
}

// The cells whose count is v.
inline TCellSet CellsCounting(const std::uint8_t* counts, int v) {
    __m128i bytes[4];
    LoadCounts(counts, bytes);
    return CellsEqual(bytes, _mm_set1_epi8(static_cast<char>(v)));
}

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
