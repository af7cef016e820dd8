#include "puzzle/difficulty.h"

namespace kvadrilon {

namespace {

// The share thresholds are the same for every type: easy from 450, medium
// from 250, hard below.  The givens that reach them differ, as a chip
// constrains more cells the more neighbours it has: type 8 needs fewer
// givens than type 4 for the same share.  Changing a plan changes the
// puzzles of its level.
constexpr int EasyFrom = 450, MediumFrom = 250;
constexpr DifficultyPlan Plans[3][3] = {
    // type 4
    {{46, 52, 0, 0, EasyFrom, 1001}, {36, 42, 0, 2, MediumFrom, EasyFrom}, {26, 32, 0, 2, 0, MediumFrom}},
    // type 6
    {{46, 52, 0, 0, EasyFrom, 1001}, {35, 41, 0, 2, MediumFrom, EasyFrom}, {24, 30, 0, 2, 0, MediumFrom}},
    // type 8
    {{45, 51, 0, 0, EasyFrom, 1001}, {33, 39, 0, 2, MediumFrom, EasyFrom}, {21, 27, 0, 2, 0, MediumFrom}},
};

int TypeSlot(int type) { return type == 8 ? 2 : type == 6 ? 1 : 0; }

}  // namespace

std::string_view DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
    }
    return "easy";
}

std::optional<Difficulty> ParseDifficulty(std::string_view name) {
    for (const Difficulty d : Difficulties)
        if (DifficultyName(d) == name) return d;
    return std::nullopt;
}

const DifficultyPlan& PlanOf(int type, Difficulty difficulty) {
    return Plans[TypeSlot(type)][static_cast<int>(difficulty)];
}

int DifficultyFigures::SafeShare() const {
    if (sampledMoves <= 0) return 1000;
    return (safeMoves * 2000 + sampledMoves) / (2 * sampledMoves);
}

Difficulty MeasuredDifficulty(const DifficultyFigures& figures) {
    const int share = figures.SafeShare();
    return share >= EasyFrom ? Difficulty::Easy : share >= MediumFrom ? Difficulty::Medium : Difficulty::Hard;
}

}  // namespace kvadrilon
