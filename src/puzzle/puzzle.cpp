#include "puzzle/puzzle.h"

#include <algorithm>

#include "model/move.h"
#include "puzzle/reasoning.h"

namespace kvadrilon {

namespace {

// Complete boards drawn at most for one puzzle; the last is taken whatever
// its grade.  No level of any type has come near it.
constexpr int MostBoards = 200;

std::uint64_t PuzzleSeed(const PuzzleIdentity& identity) {
    // The tag in the high bits keeps the puzzles' streams apart from any
    // other use of the generator; the number takes 20 bits.
    return 0x4B76'5A12'0000'0000ull ^ (static_cast<std::uint64_t>(KeyOf(identity.type)) << 24) ^
           (static_cast<std::uint64_t>(identity.difficulty) << 20) ^ static_cast<std::uint64_t>(identity.number);
}

TBoard BoardOf(const CellCodes& cells) {
    TBoard board{};
    for (int c = 0; c < 64; ++c) Cell(board, CellX(c), CellY(c)) = cells[c];
    return board;
}

bool Fills(NeighbourhoodType type, const TBoard& board, Technique cap) {
    ReasoningBoard reasoning(type, board);
    return Settle(reasoning, cap) == ReasoningOutcome::Finished;
}

// A puzzle from one complete board: its 777 cells and its drop order drawn,
// then every given that reasoning up to the cap can do without dropped.
Puzzle LayOut(const PuzzleIdentity& identity, const CellCodes& complete, PuzzleRandom& random) {
    const NeighbourhoodType type = identity.type;
    // No 777 cell half the time, one or two the other half.
    constexpr int NeutralDraws[4] = {0, 0, 1, 2};
    const int neutral = NeutralDraws[random.Below(4)];
    int order[64];
    for (int c = 0; c < 64; ++c) order[c] = c;
    for (int k = 63; k > 0; --k) std::swap(order[k], order[random.Below(static_cast<std::uint32_t>(k + 1))]);

    Puzzle puzzle;
    puzzle.identity = identity;
    puzzle.completion = complete;
    for (int k = 0; k < neutral; ++k) puzzle.completion[order[k]] = NeutralCell;
    TBoard board = BoardOf(puzzle.completion);
    const Technique cap = HardestTechnique(identity.difficulty);
    for (int k = neutral; k < 64; ++k) {
        const int c = order[k];
        std::int32_t& cell = Cell(board, CellX(c), CellY(c));
        const std::int32_t given = cell;
        cell = 0;
        if (!Fills(type, board, cap)) cell = given;
    }

    ResetPosition(puzzle.board, puzzle.stock);
    for (int c = 0; c < 64; ++c) {
        const std::int32_t v = Cell(board, CellX(c), CellY(c));
        if (v == 0) continue;
        LayMove(puzzle.board, puzzle.stock, TMove{c, v});
        (v == NeutralCell ? puzzle.neutralCells : puzzle.givenCells).push_back(c);
    }
    puzzle.figures.givens = static_cast<int>(puzzle.givenCells.size());
    puzzle.figures.neutralCells = neutral;
    puzzle.figures.openCells = 64 - puzzle.figures.givens - neutral;
    return puzzle;
}

}  // namespace

bool IsPuzzleIdentity(const PuzzleIdentity& identity) {
    return HasDifficulty(identity.type, identity.difficulty) && identity.number >= FirstPuzzleNumber &&
           identity.number <= LastPuzzleNumber;
}

Puzzle MakePuzzle(const PuzzleIdentity& identity) {
    PuzzleRandom random(PuzzleSeed(identity));
    const Technique easiest = EasiestTechnique(identity.difficulty);
    for (int boards = 1;; ++boards) {
        const CellCodes complete = MakeCompleteBoard(identity.type, random);
        Puzzle puzzle = LayOut(identity, complete, random);
        // Filled at the cap, so graded at most at it: a grade below the
        // level's lowest takes the next board.
        const auto grade = Grade(ReasoningBoard(identity.type, puzzle.board));
        puzzle.figures.grade = grade.value_or(Technique::OneMoveAhead);
        puzzle.figures.boardsTried = boards;
        if ((grade && *grade >= easiest) || boards >= MostBoards) return puzzle;
    }
}

}  // namespace kvadrilon
