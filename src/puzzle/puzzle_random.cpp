#include "puzzle/puzzle_random.h"

namespace kvadrilon {

namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

PuzzleRandom::PuzzleRandom(std::uint64_t seed) {
    // SplitMix64 never yields four zero words from one seed, the one state
    // xoshiro cannot leave.
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

PuzzleRandom PuzzleRandom::FromState(const std::uint64_t (&state)[4]) {
    PuzzleRandom random;
    for (int k = 0; k < 4; ++k) random.state_[k] = state[k];
    return random;
}

std::uint64_t PuzzleRandom::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint32_t PuzzleRandom::Below(std::uint32_t n) {
    if (n <= 1) return 0;
    // The values below 2^64 mod n are the incomplete last round of n; the
    // rest fall on each remainder equally often.
    const std::uint64_t skip = (0 - static_cast<std::uint64_t>(n)) % n;
    for (;;) {
        const std::uint64_t x = Next();
        if (x >= skip) return static_cast<std::uint32_t>(x % n);
    }
}

int PuzzleRandom::Between(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::uint32_t>(hi - lo + 1)));
}

}  // namespace kvadrilon
