// The candidate counts of the 64 cells, one byte each, asked about all at once:
// the cells of the fewest candidates, or those of one count, come from a few
// vector comparisons instead of a walk over the cells.
#pragma once

#include <immintrin.h>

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

struct Fewest {
    int count = 255;     // 255 when no cell has a count
    TCellSet cells = 0;  // the cells that have it
};

#if KV_ENGINE_AVX2
// The 64 counts in two 32-byte registers, for the build with AVX2: a move
// changes them there and writes them once, whole, so that the next reads of
// the block are served from that write instead of waiting for single bytes.
struct CountBlock {
    __m256i low, high;  // cells 0..31, 32..63
};

inline CountBlock LoadBlock(const std::uint8_t* counts) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(counts)),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(counts + 32))};
}

inline void StoreBlock(std::uint8_t* counts, const CountBlock& block) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(counts), block.low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(counts + 32), block.high);
}

// 32 bits of a set as bytes: 0xff for a member, 0 for any other.
inline __m256i HalfMask(std::uint32_t bits) {
    const __m256i spread = _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(bits)),
                                               _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                                                2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
    const __m256i select = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
    return _mm256_cmpeq_epi8(_mm256_and_si256(spread, select), select);
}

// Each count of the set less 1; no count of the set is 0.
inline CountBlock DecrementedWhere(const CountBlock& block, std::uint64_t set) {
    return {_mm256_add_epi8(block.low, HalfMask(static_cast<std::uint32_t>(set))),
            _mm256_add_epi8(block.high, HalfMask(static_cast<std::uint32_t>(set >> 32)))};
}

// The block with one cell's count replaced.
inline CountBlock WithCount(const CountBlock& block, int cell, int count) {
    const __m256i at = _mm256_set1_epi8(static_cast<char>(cell));
    const __m256i value = _mm256_set1_epi8(static_cast<char>(count));
    const __m256i low = _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                         22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    const __m256i high = _mm256_add_epi8(low, _mm256_set1_epi8(32));
    return {_mm256_blendv_epi8(block.low, value, _mm256_cmpeq_epi8(low, at)),
            _mm256_blendv_epi8(block.high, value, _mm256_cmpeq_epi8(high, at))};
}

inline TCellSet CellsCounting(const CountBlock& block, int v) {
    const __m256i value = _mm256_set1_epi8(static_cast<char>(v));
    const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block.low, value)));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block.high, value)));
    return TCellSet{low} | TCellSet{high} << 32;
}

inline Fewest FewestOf(const CountBlock& block) {
    const __m256i both = _mm256_min_epu8(block.low, block.high);
    __m128i m = _mm_min_epu8(_mm256_castsi256_si128(both), _mm256_extracti128_si256(both, 1));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 8));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 4));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 2));
    m = _mm_min_epu8(m, _mm_srli_si128(m, 1));
    const int fewest = _mm_cvtsi128_si32(m) & 0xff;
    if (fewest == 255) return {};
    return {fewest, CellsCounting(block, fewest)};
}

// The same among some of the cells only.
inline Fewest FewestOf(const CountBlock& block, TCellSet among) {
    const __m256i all = _mm256_set1_epi8(-1);
    const __m256i outLow = _mm256_andnot_si256(HalfMask(static_cast<std::uint32_t>(among)), all);
    const __m256i outHigh = _mm256_andnot_si256(HalfMask(static_cast<std::uint32_t>(among >> 32)), all);
    return FewestOf(CountBlock{_mm256_or_si256(block.low, outLow), _mm256_or_si256(block.high, outHigh)});
}

// The reads and writes of a block in memory, as the build without AVX2 has them.
inline void DecrementWhere(std::uint8_t* bytes, std::uint64_t set) {
    StoreBlock(bytes, DecrementedWhere(LoadBlock(bytes), set));
}
inline Fewest FewestOf(const std::uint8_t* counts) { return FewestOf(LoadBlock(counts)); }
inline Fewest FewestOf(const std::uint8_t* counts, TCellSet among) { return FewestOf(LoadBlock(counts), among); }
inline TCellSet CellsCounting(const std::uint8_t* counts, int v) { return CellsCounting(LoadBlock(counts), v); }

#else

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

#endif

}  // namespace KV_ENGINE_FLAVOUR
}  // namespace kvadrilon::engine
