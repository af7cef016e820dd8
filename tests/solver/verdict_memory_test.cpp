// The verdicts a game keeps: a position that adds chips to a dead one, one
// that the last completion still fits, and one seen before are answered
// without a search, and a random game with undo gets from the memory what a
// fresh solve says.
#include <gtest/gtest.h>

#include <random>

#include "completion_checker.h"
#include "model/move.h"
#include "model/rules.h"
#include "neighbourhood_types.h"
#include "solver/complete_boards.h"
#include "solver/verdict_memory.h"
#include "test_positions.h"

namespace kvadrilon::testing {
namespace {

// From a random game: no cell runs out of chips, the search proves it dead.
TestPosition DeadPosition() {
    return Laid({{0, 433}, {14, 231}, {24, 121}, {25, 222}, {35, 444}, {46, 123}, {59, 142}, {61, 221}});
}

TEST(VerdictMemory, ChipsAddedToADeadPositionAreDeadAtOnce) {
    VerdictMemory memory;
    TestPosition p = DeadPosition();
    ASSERT_FALSE(memory.Recall(NeighbourhoodType::Six, p.board, p.stock)) << "the position alone does not show it";
    ASSERT_EQ(memory.Solve(NeighbourhoodType::Six, p.board, p.stock).status, SolveStatus::Impossible);
    LayMove(p.board, p.stock, TMove{63, 113});
    LayMove(p.board, p.stock, TMove{62, 114});
    const auto known = memory.Recall(NeighbourhoodType::Six, p.board, p.stock);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->status, SolveStatus::Impossible);
    // Another type is another question.
    const TestPosition same = DeadPosition();
    EXPECT_FALSE(memory.Recall(NeighbourhoodType::Four, same.board, same.stock));
    // A NeutralCell leaves a chip in the stock: the rest need not fill the board.
    TestPosition neutral = DeadPosition();
    LayMove(neutral.board, neutral.stock, TMove{63, NeutralCell});
    EXPECT_FALSE(memory.Recall(NeighbourhoodType::Six, neutral.board, neutral.stock));
    // Lifting a chip of the dead position is a new question too.
    TestPosition fewer = DeadPosition();
    LiftMove(fewer.board, fewer.stock, 61);
    EXPECT_FALSE(memory.Recall(NeighbourhoodType::Six, fewer.board, fewer.stock));
}

TEST(VerdictMemory, WhatThePositionShowsByItselfIsAnsweredAtOnce) {
    VerdictMemory memory;
    // 1:1 lies between 111 and 122; the six other chips that fit both are laid far away.
    const TestPosition noChip =
        Laid({{8, 111}, {1, 122}, {26, 112}, {42, 121}, {4, 211}, {20, 212}, {36, 221}, {52, 222}});
    // 222 where no complete board of type 8 holds it.
    const TestPosition corner = Laid({{0, 222}});
    // 1:4 lies between 111, 133 and 322, and 1:6 between 133, 211 and 323:
    // each can take only 222, though neither runs out of chips by itself.
    const TestPosition oneChipForTwo = Laid({{2, 111}, {4, 133}, {11, 322}, {6, 211}, {13, 323}});
    for (const auto& [type, p] : {std::pair{NeighbourhoodType::Four, noChip},
                                  {NeighbourhoodType::Eight, corner},
                                  {NeighbourhoodType::Four, oneChipForTwo}}) {
        const auto known = memory.Recall(type, p.board, p.stock);
        ASSERT_TRUE(known) << type;
        EXPECT_EQ(known->status, SolveStatus::Impossible);
    }
}

TEST(VerdictMemory, MovesThatFollowTheLastCompletionAreSolvedAtOnce) {
    VerdictMemory memory;
    TestPosition p = Laid({{5, 423}, {18, 334}});
    const SolveResult first = memory.Solve(NeighbourhoodType::Six, p.board, p.stock);
    ASSERT_EQ(first.status, SolveStatus::Solved);
    for (int m = 0; m < 10; ++m) {
        const SolveMove move = first.moves[static_cast<std::size_t>(m)];
        LayMove(p.board, p.stock, TMove{move.cell, move.chip});
        const auto known = memory.Recall(NeighbourhoodType::Six, p.board, p.stock);
        ASSERT_TRUE(known) << m;
        ASSERT_EQ(known->status, SolveStatus::Solved);
        EXPECT_EQ(CompletionProblem(NeighbourhoodType::Six, p.board, p.stock, *known), "") << m;
        EXPECT_EQ(known->board, first.board);
    }
}

TEST(VerdictMemory, AMoveOffTheCompletionIsRepairedFromIt) {
    VerdictMemory memory;
    TestPosition p = Laid({{0, 111}});
    const SolveResult first = memory.Solve(NeighbourhoodType::Four, p.board, p.stock);
    ASSERT_EQ(first.status, SolveStatus::Solved);
    // Two open cells whose chips the completion could swap: laying the one
    // where the other lies leaves the position alive, off the completion.
    for (int a = 1; a < 64; ++a)
        for (int b = a + 1; b < 64; ++b) {
            TBoard swapped = first.board;
            std::swap(Cell(swapped, CellX(a), CellY(a)), Cell(swapped, CellX(b), CellY(b)));
            SolveResult check;
            check.status = SolveStatus::Solved;
            check.board = swapped;
            for (int c = 1; c < 64; ++c) check.moves.push_back({c, Cell(swapped, CellX(c), CellY(c))});
            if (CompletionProblem(NeighbourhoodType::Four, p.board, p.stock, check) != "") continue;
            TestPosition moved = p;
            LayMove(moved.board, moved.stock, TMove{b, Cell(first.board, CellX(a), CellY(a))});
            EXPECT_FALSE(memory.Recall(NeighbourhoodType::Four, moved.board, moved.stock));
            // No time for a search: only the repair can answer.
            SolveLimits limits;
            limits.knownBoards = false;
            limits.timeLimitSeconds = 1e-6;
            const SolveResult repaired = memory.Solve(NeighbourhoodType::Four, moved.board, moved.stock, limits);
            ASSERT_EQ(repaired.status, SolveStatus::Solved);
            EXPECT_EQ(CompletionProblem(NeighbourhoodType::Four, moved.board, moved.stock, repaired), "");
            return;
        }
    FAIL() << "no two chips of the completion can swap";
}

const char* Name(SolveStatus s) {
    return s == SolveStatus::Solved ? "Solved" : s == SolveStatus::Impossible ? "Impossible" : "Unknown";
}

// A random game that mostly follows the completions it is told, now and then
// lays a random chip that fits, and takes moves back; every position is asked
// of the memory and of a fresh solver, which must agree.
TEST(VerdictMemory, ARandomGameWithUndoAgreesWithFreshSolves) {
#ifdef KV_SANITIZED
    const int steps = 10;
#else
    const int steps = 24;
#endif
    std::mt19937_64 rng(2026);
    for (const NeighbourhoodType type : {NeighbourhoodType::Four, NeighbourhoodType::Six}) {
        VerdictMemory memory;
        TestPosition p;
        std::vector<TMove> history;
        int remembered = 0;
        for (int step = 0; step < steps; ++step) {
            const bool known = memory.Recall(type, p.board, p.stock).has_value();
            SolveLimits limits;
            limits.timeLimitSeconds = 5;
            const SolveResult incremental = memory.Solve(type, p.board, p.stock, limits);
            const SolveResult fresh = SolvePosition(type, p.board, p.stock, limits);
            remembered += known;
            if (incremental.status != SolveStatus::Unknown && fresh.status != SolveStatus::Unknown) {
                ASSERT_EQ(incremental.status, fresh.status) << type << " step " << step << " " << Name(fresh.status);
            }
            if (incremental.status == SolveStatus::Solved) {
                ASSERT_EQ(CompletionProblem(type, p.board, p.stock, incremental), "") << step;
            }
            const std::uint64_t roll = rng() % 8;
            if (!history.empty() && (roll == 0 || (roll < 3 && incremental.status == SolveStatus::Impossible))) {
                LiftMove(p.board, p.stock, history.back().Cell);
                history.pop_back();
                continue;
            }
            TMove move{};
            if (incremental.status == SolveStatus::Solved && roll < 6 && !incremental.moves.empty()) {
                const SolveMove& next = incremental.moves[rng() % incremental.moves.size()];
                move = TMove{next.cell, next.chip};
            } else {
                int options[64], n = 0;
                for (int c = 0; c < 64; ++c)
                    if (CandidateChips(type, p.stock, p.board, CellX(c), CellY(c)) != 0) options[n++] = c;
                if (n == 0) break;
                const int cell = options[rng() % n];
                TChipSet fits = CandidateChips(type, p.stock, p.board, CellX(cell), CellY(cell));
                for (int skip = static_cast<int>(rng() % ChipCount(fits)); skip > 0; --skip) fits &= fits - 1;
                move = TMove{cell, ChipCode(LowestChip(fits))};
            }
            LayMove(p.board, p.stock, move);
            history.push_back(move);
        }
#ifndef KV_SANITIZED
        // Under the sanitizers most searches run out of time and leave nothing to remember.
        EXPECT_GT(remembered, steps / 3) << type;
#endif
    }
}

VerdictMemory::Cells CellsOf(const TBoard& board) {
    VerdictMemory::Cells cells{};
    for (int q = 0; q < 64; ++q) cells[q] = Cell(board, CellX(q), CellY(q));
    return cells;
}

// An answer the memory gives from what it knows is kept for that very
// position, as a searched one is.
TEST(VerdictMemory, AnAnswerFromWhatItKnowsIsKeptForThatPosition) {
    VerdictMemory book;
    TestPosition wide = CompleteBoard(4);
    Lift(wide, {0, 1, 2, 9, 10});
    SolveResult completed;
    completed.status = SolveStatus::Solved;
    completed.board = CompleteBoard(4).board;
    book.Remember(NeighbourhoodType::Four, wide.board, wide.stock, completed);

    TestPosition narrower = wide;
    LayMove(narrower.board, narrower.stock, TMove{1, Cell(completed.board, CellX(1), CellY(1))});
    ASSERT_FALSE(book.Lookup(NeighbourhoodType::Four, CellsOf(narrower.board)));
    int searches = 0;
    const SolveResult answer = book.Solve(NeighbourhoodType::Four, narrower.board, narrower.stock, {},
                                          [&](NeighbourhoodType, const TBoard&, const TStock&, const SolveLimits&) {
                                              ++searches;
                                              return SolveResult{};
                                          });
    EXPECT_EQ(searches, 0) << "the completion known already fits";
    EXPECT_EQ(answer.status, SolveStatus::Solved);
    EXPECT_EQ(book.Lookup(NeighbourhoodType::Four, CellsOf(narrower.board)), SolveStatus::Solved);
}

}  // namespace
}  // namespace kvadrilon::testing
