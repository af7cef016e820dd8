/*
 * Maps levels to their names and to the range of techniques they cover, and tells which levels a
 * neighbourhood type offers. EasiestTechnique, HardestTechnique and DifficultyOf describe the same
 * split from both sides, so a change to one must be matched in the others.
 */
#include "puzzle/difficulty.h"

#include "model/neighbourhood.h"

namespace kvadrilon {

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
        case Difficulty::Expert: return "expert";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "easy";
}

std::optional<Difficulty> ParseDifficulty(std::string_view name) {
    for (const Difficulty d : Difficulties)
        if (DifficultyName(d) == name) return d;
    return std::nullopt;
}

Technique EasiestTechnique(Difficulty difficulty) {
    // Easy is the one level that spans two grades; for the others both ends are the same.
    return difficulty == Difficulty::Easy ? Technique::SingleCell : HardestTechnique(difficulty);
}

Technique HardestTechnique(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return Technique::SinglePlace;
        case Difficulty::Medium: return Technique::Partner;
        case Difficulty::Hard: return Technique::Subsets;
        case Difficulty::Expert: return Technique::OneMoveAhead;
    }
    return Technique::SinglePlace;
}

Difficulty DifficultyOf(Technique grade) {
    switch (grade) {
        case Technique::SingleCell:
        case Technique::SinglePlace: return Difficulty::Easy;
        case Technique::Partner: return Difficulty::Medium;
        case Technique::Subsets: return Difficulty::Hard;
        case Technique::OneMoveAhead: return Difficulty::Expert;
    }
    return Difficulty::Easy;
}

bool HasDifficulty(NeighbourhoodType type, Difficulty difficulty) {
    const bool known = difficulty == Difficulty::Easy || difficulty == Difficulty::Medium ||
                       difficulty == Difficulty::Hard || difficulty == Difficulty::Expert;
    // Levels are compared by their enum value, so a type has the first puzzleLevels of them: 3
    // gives easy, medium and hard. Reordering Difficulty would change what each type offers.
    return known && IsNeighbourhoodType(type) && static_cast<int>(difficulty) < Describe(type).puzzleLevels;
}

bool HasDifficulty(std::int64_t key, Difficulty difficulty) {
    const auto type = TypeOfKey(key);
    return type && HasDifficulty(*type, difficulty);
}

}  // namespace kvadrilon
