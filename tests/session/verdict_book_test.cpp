// The game's book of proven verdicts: an answer it gives from what it knows
// is kept for that very position, as a searched one is.
#include <gtest/gtest.h>

#include "session/verdict_book.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

VerdictBook::Cells CellsOf(const TBoard& board) {
    VerdictBook::Cells cells{};
    for (int q = 0; q < 64; ++q) cells[q] = Cell(board, CellX(q), CellY(q));
    return cells;
}

TEST(VerdictBook, AnAnswerFromWhatItKnowsIsKeptForThatPosition) {
    VerdictBook book;
    TestPosition wide = CompleteBoard(4);
    Lift(wide, {0, 1, 2, 9, 10});
    SolveResult completed;
    completed.status = SolveStatus::Solved;
    completed.board = CompleteBoard(4).board;
    book.Remember(4, wide.board, wide.stock, completed);

    TestPosition narrower = wide;
    LayMove(narrower.board, narrower.stock, TMove{1, Cell(completed.board, CellX(1), CellY(1))});
    ASSERT_FALSE(book.Lookup(4, CellsOf(narrower.board)));
    int searches = 0;
    const SolveResult answer =
        book.Solve(4, narrower.board, narrower.stock, {}, [&](int, const TBoard&, const TStock&, const SolveLimits&) {
            ++searches;
            return SolveResult{};
        });
    EXPECT_EQ(searches, 0) << "the completion known already fits";
    EXPECT_EQ(answer.status, SolveStatus::Solved);
    EXPECT_EQ(book.Lookup(4, CellsOf(narrower.board)), SolveStatus::Solved);
}

}  // namespace
}  // namespace kvadrilon::testing
