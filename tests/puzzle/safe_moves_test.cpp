// The count of safe moves against the solver asked move by move, with the
// completions it knows (and their swaps) standing in for most answers, and
// stopping early once a rule on the counts is met.
#include <gtest/gtest.h>

#include "model/rules.h"
#include "puzzle/puzzle.h"
#include "puzzle/safe_moves.h"
#include "solver/solve_position.h"

namespace kvadrilon {
namespace {

std::vector<TMove> Legal(const Puzzle& p, std::size_t most) {
    std::vector<TMove> moves;
    for (int c = 0; c < 64 && moves.size() < most; ++c)
        if (Cell(p.board, CellX(c), CellY(c)) == 0)
            for (TChipSet s = CandidateChips(p.identity.type, p.stock, p.board, CellX(c), CellY(c));
                 s != 0 && moves.size() < most; s &= s - 1)
                moves.push_back(TMove{c, ChipCode(LowestChip(s))});
    return moves;
}

TEST(SafeMoves, CountAgreesWithTheSolverMoveByMove) {
    // A puzzle with 777 cells, so that spare chips take part too.
    for (const PuzzleIdentity identity :
         {PuzzleIdentity{6, Difficulty::Easy, 5}, PuzzleIdentity{6, Difficulty::Medium, 2024}}) {
        const Puzzle p = MakePuzzle(identity);
        const std::vector<TMove> moves = Legal(p, 40);
        int expected = 0;
        for (const TMove m : moves) {
            TBoard board = p.board;
            TStock stock = p.stock;
            LayMove(board, stock, m);
            expected += SolvePosition(identity.type, board, stock).status == SolveStatus::Solved;
        }
        const SafeMoveCount count = CountSafeMoves(identity.type, p.board, p.stock, p.completion, moves);
        EXPECT_TRUE(count.complete);
        EXPECT_EQ(count.safe, expected) << identity.number;
        EXPECT_EQ(count.safe + count.unsafe, static_cast<int>(moves.size()));

        const SafeMoveCount stopped = CountSafeMoves(identity.type, p.board, p.stock, p.completion, moves,
                                                     [](int safe, int) { return safe >= 2; });
        if (expected >= 2) {
            EXPECT_FALSE(stopped.complete);
            EXPECT_EQ(stopped.safe, 2);
        }
    }
}

}  // namespace
}  // namespace kvadrilon
