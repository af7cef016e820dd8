// The levels of a puzzle, each named by the reasoning it needs: a puzzle's
// grade is the hardest technique the weakest-first reasoner uses to fill
// its board (puzzle/reasoning.h), and each level takes a range of grades.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/neighbourhood.h"
#include "puzzle/reasoning.h"

namespace kvadrilon {

// Easy: single cells and single places; medium: partners; hard: subsets;
// expert: one move ahead.  Kept games and records name the first three as
// they always have.
enum class Difficulty { Easy, Medium, Hard, Expert };
inline constexpr Difficulty Difficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard,
                                              Difficulty::Expert};

// "easy", "medium", "hard", "expert": the names in files, settings and on the command line.
std::string_view DifficultyName(Difficulty difficulty);
std::optional<Difficulty> ParseDifficulty(std::string_view name);

// The grades a level takes, both ends included.
Technique EasiestTechnique(Difficulty difficulty);
Technique HardestTechnique(Difficulty difficulty);
// The level a grade belongs to.
Difficulty DifficultyOf(Technique grade);

// Type 8 has no expert puzzles: with eight neighbours a chip constrains so
// much that a minimal puzzle is always filled without looking a move ahead.
bool HasDifficulty(NeighbourhoodType type, Difficulty difficulty);
// The same for a type read as its key: no level for a key of no type.
bool HasDifficulty(std::int64_t key, Difficulty difficulty);

}  // namespace kvadrilon
