// Numbered puzzles: a start position with some chips laid (the givens) and
// perhaps some 777 cells, proven solvable.  The type, the difficulty and the
// number alone decide the puzzle, on every machine: it is laid out from a
// complete board drawn from the puzzle's own random numbers, and the solver
// only proves and measures it.  Its answers are facts (solvable or not,
// asked without a time limit), so neither the threads nor the clock nor a
// faster solver can change a puzzle.
#pragma once

#include <cstdint>
#include <vector>

#include "model/chips.h"
#include "puzzle/complete_board.h"
#include "puzzle/difficulty.h"

namespace kvadrilon {

inline constexpr int FirstPuzzleNumber = 1;
inline constexpr int LastPuzzleNumber = 999999;

struct PuzzleIdentity {
    int type = 4;  // 4, 6 or 8
    Difficulty difficulty = Difficulty::Easy;
    int number = FirstPuzzleNumber;

    bool operator==(const PuzzleIdentity&) const = default;
};

bool IsPuzzleIdentity(const PuzzleIdentity& identity);

struct Puzzle {
    PuzzleIdentity identity;
    TBoard board{};  // the start position
    TStock stock{};
    std::vector<int> givenCells;    // cell indices, ascending
    std::vector<int> neutralCells;  // cell indices, ascending
    CellCodes completion{};         // the complete board it was laid out from, 777 on the neutral cells
    DifficultyFigures figures;
};

// The puzzle of an identity (IsPuzzleIdentity must hold).
Puzzle MakePuzzle(const PuzzleIdentity& identity);

// How many of the legal moves from a start position are drawn and proven
// one by one for its figures.
inline constexpr int SampledMoves = 20;

}  // namespace kvadrilon
