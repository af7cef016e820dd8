// The puzzles' own random numbers.  A puzzle is known by its type,
// difficulty and number alone, so every draw that shapes it has to come out
// the same on every machine and in every later version: the generator is
// written here (SplitMix64 to seed xoshiro256**) and reduces to a range with
// integers only, never through a standard library distribution, whose
// output differs between libraries.  Changing anything here changes every
// puzzle.
#pragma once

#include <cstdint>

namespace kvadrilon {

class PuzzleRandom {
public:
    explicit PuzzleRandom(std::uint64_t seed);
    // The generator in a given state, to compare it with the published one.
    static PuzzleRandom FromState(const std::uint64_t (&state)[4]);

    std::uint64_t Next();
    // Uniform in 0..n-1 (n >= 1), by rejection: no value is favoured.
    std::uint32_t Below(std::uint32_t n);
    // Uniform in lo..hi (lo <= hi).
    int Between(int lo, int hi);

private:
    PuzzleRandom() = default;
    std::uint64_t state_[4] = {};
};

// One step of SplitMix64: the seed's mixing, also used to derive seeds.
std::uint64_t SplitMix64(std::uint64_t& state);

}  // namespace kvadrilon
