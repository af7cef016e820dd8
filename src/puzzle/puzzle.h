// Numbered puzzles: a start position with some chips laid (the givens) and
// perhaps one or two 777 cells, whose completion is the only one and which
// reasoning fills at exactly its level.  The type, the difficulty and the
// number alone decide the puzzle, on every machine: a complete board is
// drawn from the puzzle's own random numbers, and its givens are dropped in
// an order drawn from them too, one after the other, as long as reasoning
// up to the level's hardest technique still fills the board.  Reasoning
// that fills the board proves its completion unique, so every dropped
// given keeps the puzzle a puzzle.  Integers only, one thread: nothing but
// the identity can change a puzzle.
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
    NeighbourhoodType type = NeighbourhoodType::Four;
    Difficulty difficulty = Difficulty::Easy;
    int number = FirstPuzzleNumber;

    bool operator==(const PuzzleIdentity&) const = default;
};

// A type, a level the type has (HasDifficulty) and a number in range.
bool IsPuzzleIdentity(const PuzzleIdentity& identity);

struct PuzzleFigures {
    int givens = 0;        // chips laid at the start
    int neutralCells = 0;  // 777 cells
    int openCells = 0;     // cells to fill
    Technique grade = Technique::SingleCell;
    int boardsTried = 1;  // complete boards drawn until one graded at the level
};

struct Puzzle {
    PuzzleIdentity identity;
    TBoard board{};  // the start position
    TStock stock{};
    std::vector<int> givenCells;    // cell indices, ascending
    std::vector<int> neutralCells;  // cell indices, ascending
    CellCodes completion{};         // its one completion, 777 on the neutral cells
    PuzzleFigures figures;
};

// The puzzle of an identity (IsPuzzleIdentity must hold).
Puzzle MakePuzzle(const PuzzleIdentity& identity);

}  // namespace kvadrilon
