// The three difficulties of a puzzle and how each is measured.
//
// A puzzle's difficulty is read off its start position: how many of the
// legal moves from it keep it solvable (the safe share, from a fixed sample
// of the moves, each proven by the solver), with the number of given chips
// as the generator's lever.  Fewer givens leave more open cells and more
// moves that lead nowhere.
#pragma once

#include <optional>
#include <string_view>

namespace kvadrilon {

enum class Difficulty { Easy, Medium, Hard };
inline constexpr Difficulty Difficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

// "easy", "medium", "hard": the names in files, settings and on the command line.
std::string_view DifficultyName(Difficulty difficulty);
std::optional<Difficulty> ParseDifficulty(std::string_view name);

// What the generator aims at for a level of a type.  The safe share is in thousandths
// (integers only, so that a share on a threshold falls the same way
// everywhere); a level takes a share from shareFrom up to, not including,
// shareBelow.
struct DifficultyPlan {
    int givensFrom, givensTo;    // the given chips, both ends included
    int neutralFrom, neutralTo;  // the 777 cells, both ends included
    int shareFrom, shareBelow;
};
const DifficultyPlan& PlanOf(int type, Difficulty difficulty);
// A puzzle whose share missed its level is laid out again with fewer givens
// (too easy) or more (too hard), at most this many beyond its plan's.
inline constexpr int GivensReach = 4;

// The measured figures of a start position.
struct DifficultyFigures {
    int givens = 0;        // chips laid at the start
    int neutralCells = 0;  // 777 cells
    int openCells = 0;     // cells still to fill
    int legalMoves = 0;    // chip and cell pairs the rule allows at the start
    int sampledMoves = 0;  // of them, the ones proven one by one
    int safeMoves = 0;     // of the sampled, those after which the position can still be completed

    // safeMoves / sampledMoves in thousandths, rounded half up.
    int SafeShare() const;
};

// Which level the figures fall in, by the share thresholds (the same for every type).
Difficulty MeasuredDifficulty(const DifficultyFigures& figures);

}  // namespace kvadrilon
